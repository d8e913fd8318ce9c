#pragma once

#include "platform/control.h"
#include "platform/design.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include <string>
#include <vector>

namespace platform::qt {

// A copy of what a drawn control shows, so that painting never reaches into the model.
struct Drawing
{
    ControlKind kind = ControlKind::Shape;
    uint32_t foreColor = 0, backColor = 0;
    bool transparent = true;
    int borderStyle = 0;
    int style = 0;
    int alignment = 0;
    bool enabled = true;
    bool falling = true; // a line from top left to bottom right, else from bottom left to top right
    std::string text;    // caption of a frame, plain text of a rich-text label
    std::vector<CharFormat> formats;
    std::vector<DrawOp> picture;
    std::string fontName;
    float fontSize = 8.25f;
    bool fontBold = false;
    double pixelsPerTwip = 1.0 / 15;

    bool operator==(const Drawing &other) const;
};

// Draws the elements of a picture, scaled from twips; texts in the named font.
void paintPicture(QPainter &painter, const std::vector<DrawOp> &picture, double pixelsPerTwip,
                  const std::string &fontName);

} // namespace platform::qt
