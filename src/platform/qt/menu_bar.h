#pragma once

#include <QMenuBar>

namespace platform::qt {

// The main window's menu bar. Armed from the keyboard, its current caption is drawn highlighted
// whatever the style does with a caption whose menu is not open, so the user sees where the keys
// go; F10 arms and disarms it as Alt does.
class MenuBar : public QMenuBar
{
public:
    explicit MenuBar(QWidget *parent);

    // The keys go to the menu bar, or back to the control that had them.
    void toggleArmed();
    // Armed from the keyboard, no menu open.
    bool armed() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace platform::qt
