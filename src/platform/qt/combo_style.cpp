#include "platform/qt/combo_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>

namespace platform::qt {

namespace {

class ComboStyle : public QProxyStyle
{
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        if (control != CC_ComboBox)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        // The style's frame of 1 pixel and a button 16 pixels wide inside it.
        constexpr int frame = 1;
        constexpr int button = 16;
        const QRect r = option->rect;
        switch (sub) {
        case SC_ComboBoxArrow:
            return QRect(r.right() - frame - button + 1, r.top() + frame, button,
                         r.height() - 2 * frame);
        case SC_ComboBoxEditField:
            return QRect(r.left() + frame, r.top() + frame, r.width() - 2 * frame - button,
                         r.height() - 2 * frame);
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }
};

} // namespace

QStyle *comboStyle()
{
    // Owned by the application, so that it goes with the application's own style.
    static QPointer<ComboStyle> style;
    if (!style) {
        style = new ComboStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace platform::qt
