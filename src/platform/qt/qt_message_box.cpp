#include "platform/qt/qt_message_box.h"

#include "platform/qt/appearance.h"
#include "platform/qt/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QSpacerItem>

namespace platform::qt {

namespace {

// The old message boxes had plain buttons; the desktop theme's icons (an arrow on OK, discs on Ja
// and Nein) are not part of them.
void plainButtons(QMessageBox &box)
{
    for (QAbstractButton *button : box.buttons())
        button->setIcon(QIcon());
}

// Qt sizes a box for its text and buttons and counts little for its title, so a short message got
// a box whose title bar cut the title. The bar shows the title in bold beside the window's icon
// and up to three buttons, each about as wide as the bar is high.
void wideEnoughForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 8;
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 5 * bar;
    // A spacer across the whole box: Qt's own sizing then gives it at least this width.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

// The style is a sum of independent parts. 292 is 256 + 32 + 4: the 32 gives the question icon,
// the 4 gives Yes and No, and the 256 makes the second button, No, the default.
MessageBoxLayout messageBoxLayout(int style)
{
    MessageBoxLayout layout;
    switch (style & 0x70) {
    case 16:
        layout.icon = QMessageBox::Critical;
        break;
    case 32:
        layout.icon = QMessageBox::Question;
        break;
    case 48:
        layout.icon = QMessageBox::Warning;
        break;
    case 64:
        layout.icon = QMessageBox::Information;
        break;
    default:
        layout.icon = QMessageBox::NoIcon;
        break;
    }
    QMessageBox::StandardButton first = QMessageBox::Ok, second = QMessageBox::NoButton;
    switch (style & 0x0F) {
    case 1:
        first = QMessageBox::Ok;
        second = QMessageBox::Cancel;
        layout.escapeButton = QMessageBox::Cancel;
        break;
    case 3:
        layout.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        first = QMessageBox::Yes;
        second = QMessageBox::No;
        layout.escapeButton = QMessageBox::Cancel;
        break;
    case 4:
        first = QMessageBox::Yes;
        second = QMessageBox::No;
        break;
    // Every other value of the low four bits gives a single OK button, which Escape presses too.
    default:
        layout.escapeButton = QMessageBox::Ok;
        break;
    }
    // Three buttons do not fit into first and second, so case 3 has set its own.
    if ((style & 0x0F) != 3)
        layout.buttons = second == QMessageBox::NoButton ? QMessageBox::StandardButtons(first)
                                                         : (first | second);
    // 256: the second button is the default.
    layout.defaultButton =
        (style & 0x300) == 0x100 && second != QMessageBox::NoButton ? second : first;
    return layout;
}

int messageBoxAnswer(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return 6;
    case QMessageBox::No:
        return 7;
    case QMessageBox::Cancel:
        return 2;
    default:
        return 1;
    }
}

int QtMessageBox::show(const std::string &prompt, int style, const std::string &title)
{
    MessageBoxLayout layout = messageBoxLayout(style);
    QWidget *parent = dialogOwner();
    QMessageBox box(layout.icon,
                    title.empty() ? QStringLiteral("Ruvo") : QString::fromStdString(title),
                    displayText(prompt), layout.buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(layout.defaultButton);
    if (layout.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(layout.escapeButton);
    const std::pair<QMessageBox::StandardButton, const char *> texts[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Abbrechen"},
        {QMessageBox::Yes, "&Ja"},
        {QMessageBox::No, "&Nein"},
    };
    for (const auto &[button, text] : texts)
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromUtf8(text));
    plainButtons(box);
    wideEnoughForTitle(box);
    box.exec();
    auto *clicked = box.clickedButton();
    QMessageBox::StandardButton pressed =
        clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    if (pressed == QMessageBox::NoButton)
        pressed = layout.escapeButton != QMessageBox::NoButton ? layout.escapeButton
                                                               : layout.defaultButton;
    return messageBoxAnswer(pressed);
}

} // namespace platform::qt
