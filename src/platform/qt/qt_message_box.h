#pragma once

#include "platform/services.h"

#include <QMessageBox>

namespace platform::qt {

// How a message style looks: the icon, the buttons and the one pressed by Enter.
struct MessageBoxLayout
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

MessageBoxLayout messageBoxLayout(int style);
// The program's answer for the button pressed: 1 OK, 2 Cancel, 6 Yes, 7 No.
int messageBoxAnswer(QMessageBox::StandardButton button);

class QtMessageBox : public MessageBoxService
{
public:
    int show(const std::string &prompt, int style, const std::string &title) override;
};

} // namespace platform::qt
