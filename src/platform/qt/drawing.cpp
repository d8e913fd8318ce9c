/*
 * Decides whether two snapshots of a drawn control look alike and paints the elements of a
 * picture. DrawnWidget relies on the comparison to skip repaints, and calls paintPicture from its
 * own paint event with the snapshot it holds.
 */
#include "platform/qt/drawing.h"

#include "platform/qt/appearance.h"

#include <QFontMetricsF>

namespace platform::qt {

namespace {

// A field of DrawOp left out here could change without a repaint, since setDrawing drops a drawing
// that compares equal.
bool sameOp(const DrawOp &a, const DrawOp &b)
{
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h &&
           a.color == b.color && a.filled == b.filled && a.text == b.text &&
           a.fontSize == b.fontSize && a.bold == b.bold;
}

} // namespace

bool Drawing::operator==(const Drawing &o) const
{
    // The sizes must match before the loop, which indexes both vectors with one counter.
    if (picture.size() != o.picture.size())
        return false;
    for (std::size_t i = 0; i < picture.size(); ++i)
        if (!sameOp(picture[i], o.picture[i]))
            return false;
    return kind == o.kind && foreColor == o.foreColor && backColor == o.backColor &&
           transparent == o.transparent && borderStyle == o.borderStyle && style == o.style &&
           alignment == o.alignment && enabled == o.enabled && falling == o.falling &&
           text == o.text && formats == o.formats && fontName == o.fontName &&
           fontSize == o.fontSize && fontBold == o.fontBold && pixelsPerTwip == o.pixelsPerTwip;
}

void paintPicture(QPainter &painter, const std::vector<DrawOp> &picture, double pixelsPerTwip,
                  const std::string &fontName)
{
    const double scale = pixelsPerTwip;
    for (const DrawOp &op : picture) {
        QColor color = toQColor(op.color);
        // At 1/15 pixel per twip, an element at x 150 with width 300 starts at pixel 10 and is 20
        // pixels wide.
        QRectF box(op.x * scale, op.y * scale, op.w * scale, op.h * scale);
        switch (op.kind) {
        case DrawOp::Kind::Rect:
        case DrawOp::Kind::Ellipse:
            // Pen and brush are both set for each element, because the painter would otherwise
            // keep those of the one before.
            painter.setPen(op.filled ? QPen(Qt::NoPen) : QPen(color, 1));
            painter.setBrush(op.filled ? QBrush(color) : QBrush(Qt::NoBrush));
            painter.setRenderHint(QPainter::Antialiasing, op.kind == DrawOp::Kind::Ellipse);
            if (op.kind == DrawOp::Kind::Rect)
                painter.drawRect(box);
            else
                painter.drawEllipse(box);
            break;
        case DrawOp::Kind::Line:
            painter.setPen(QPen(color, 1));
            // Width and height are the offset to the end point, so negative values draw leftwards
            // or upwards.
            painter.drawLine(box.topLeft(), box.bottomRight());
            break;
        case DrawOp::Kind::Text: {
            QFont font = designFont(fontName, op.fontSize, op.bold);
            painter.setFont(font);
            painter.setPen(color);
            QFontMetricsF metrics(font, painter.device());
            // drawText takes the baseline here, while the element's y is the top of the text; the
            // ascent makes up the difference.
            painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()),
                             QString::fromStdString(op.text));
            break;
        }
        }
    }
}

} // namespace platform::qt
