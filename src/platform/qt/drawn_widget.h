#pragma once

#include "platform/qt/drawing.h"

#include <QWidget>

namespace platform::qt {

// Paints the controls that are pictures rather than widgets: lines, shapes, pictures, rich-text
// labels and frames.
class DrawnWidget : public QWidget
{
public:
    explicit DrawnWidget(QWidget *parent);
    void setDrawing(const Drawing &drawing);
    const Drawing &drawing() const { return drawing_; }
    // Where a frame sets its caption: in a gap of its line, from 8 pixels on.
    QRect captionBox() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintLine(QPainter &painter);
    void paintShape(QPainter &painter);
    void paintPicture(QPainter &painter);
    void paintFrame(QPainter &painter);
    void paintBackground(QPainter &painter);

    Drawing drawing_;
};

} // namespace platform::qt
