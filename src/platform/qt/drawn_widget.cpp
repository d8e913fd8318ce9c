#include "platform/qt/drawn_widget.h"

#include "platform/qt/appearance.h"
#include "platform/qt/rich_text_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace platform::qt {

namespace {

// The border pixels of `outer`, one logical pixel wide, filled rather than stroked: at 125 % or
// 150 % a stroked pen can fall on the device pixel just outside the widget and be clipped away.
void outline(QPainter &painter, const QRect &outer, const QColor &colour)
{
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), 1), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom(), outer.width(), 1), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), 1, outer.height()), colour);
    painter.fillRect(QRect(outer.right(), outer.top(), 1, outer.height()), colour);
}

// What a one-pixel pen covers when it strokes `box`: one pixel more to the right and below.
QRect stroked(const QRect &box)
{
    return box.adjusted(0, 0, 1, 1);
}

} // namespace

DrawnWidget::DrawnWidget(QWidget *parent)
    : QWidget(parent)
{
}

void DrawnWidget::setDrawing(const Drawing &drawing)
{
    // The view hands over a fresh drawing on each content sync; without this test every one of
    // them would cause a repaint.
    if (drawing == drawing_)
        return;
    drawing_ = drawing;
    update();
}

void DrawnWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    switch (drawing_.kind) {
    case ControlKind::Line:
        paintLine(painter);
        break;
    case ControlKind::Shape:
        paintShape(painter);
        break;
    case ControlKind::Picture:
        paintPicture(painter);
        break;
    case ControlKind::Frame:
        paintFrame(painter);
        break;
    case ControlKind::RichLabel:
        paintBackground(painter);
        if (drawing_.borderStyle != 0)
            outline(painter, rect(), palette().color(QPalette::Dark));
        paintRichText(painter, rect().adjusted(1, 1, -1, -1), drawing_);
        break;
    default:
        break;
    }
}

void DrawnWidget::paintBackground(QPainter &painter)
{
    if (!drawing_.transparent)
        painter.fillRect(rect(), toQColor(drawing_.backColor));
}

void DrawnWidget::paintLine(QPainter &painter)
{
    // A level or upright line fills its widget, one logical pixel across (see outline()).
    if (width() == 1 || height() == 1) {
        painter.fillRect(rect(), toQColor(drawing_.foreColor));
        return;
    }
    painter.setPen(QPen(toQColor(drawing_.foreColor), 1));
    int right = width() - 1;
    int bottom = height() - 1;
    if (drawing_.falling)
        painter.drawLine(0, 0, right, bottom);
    else
        painter.drawLine(0, bottom, right, 0);
}

void DrawnWidget::paintShape(QPainter &painter)
{
    QRect box = rect().adjusted(0, 0, -1, -1);
    // Styles 1, 3 and 5 are the square forms of 0, 2 and 4, centred in the box.
    if (drawing_.style % 2 == 1) {
        int side = std::min(box.width(), box.height());
        box = QRect(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    painter.setPen(QPen(toQColor(drawing_.foreColor), 1));
    if (drawing_.transparent)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(toQColor(drawing_.backColor));
    // An antialiased pen is centred on the outline: half a pixel inwards keeps it inside the
    // widget, else small circles lose their top and left edge.
    const QRectF inner = QRectF(box).adjusted(0.5, 0.5, 0.5, 0.5);
    if (drawing_.style == 2 || drawing_.style == 3) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(inner);
    } else if (drawing_.style == 4 || drawing_.style == 5) {
        painter.setRenderHint(QPainter::Antialiasing);
        int radius = std::min(box.width(), box.height()) / 6;
        painter.drawRoundedRect(inner, radius, radius);
    } else {
        if (!drawing_.transparent)
            painter.fillRect(stroked(box), toQColor(drawing_.backColor));
        outline(painter, stroked(box), toQColor(drawing_.foreColor));
    }
}

void DrawnWidget::paintPicture(QPainter &painter)
{
    paintBackground(painter);
    qt::paintPicture(painter, drawing_.picture, drawing_.pixelsPerTwip, drawing_.fontName);
    if (drawing_.borderStyle != 0)
        outline(painter, rect(), palette().color(QPalette::Dark));
}

QRect DrawnWidget::captionBox() const
{
    QFont font = designFont(drawing_.fontName, drawing_.fontSize, drawing_.fontBold);
    QFontMetrics metrics(font, this);
    // As a label does: the caption moves down by the room its accented capitals need.
    int top = accentRoom(font, height() - metrics.height());
    return QRect(8, top, metrics.horizontalAdvance(displayText(drawing_.text)) + 4,
                 metrics.height());
}

void DrawnWidget::paintFrame(QPainter &painter)
{
    paintBackground(painter);
    QFont font = designFont(drawing_.fontName, drawing_.fontSize, drawing_.fontBold);
    QString caption = displayText(drawing_.text);
    QRect text = captionBox();
    QRect box = rect().adjusted(0, text.top() + text.height() / 2, -2, -2);
    // An etched line, as the frames of the old dialogs had.
    outline(painter, stroked(box), palette().color(QPalette::Dark));
    outline(painter, stroked(box.translated(1, 1)), palette().color(QPalette::Light));
    if (caption.isEmpty())
        return;
    QColor back =
        drawing_.transparent ? palette().color(QPalette::Window) : toQColor(drawing_.backColor);
    painter.fillRect(text, back);
    painter.setFont(font);
    painter.setPen(drawing_.enabled ? toQColor(drawing_.foreColor)
                                    : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption);
}

} // namespace platform::qt
