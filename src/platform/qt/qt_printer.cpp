#include "platform/qt/qt_printer.h"

#include "platform/qt/appearance.h"
#include "platform/runtime_error.h"

#include <QFontMetricsF>
#include <QPrinter>

namespace platform::qt {

namespace {

constexpr int kPrinterError = 482;

} // namespace

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer, std::string deviceName)
    : printer_(std::move(printer))
    , name_(std::move(deviceName))
{
}

QtPrinter::~QtPrinter()
{
    // A page left pending at the end of the program still goes out.
    if (painter_.isActive())
        painter_.end();
}

void QtPrinter::begin()
{
    if (painter_.isActive())
        return;
    if (!painter_.begin(printer_.get()))
        throw RuntimeError(kPrinterError, "Druckerfehler");
    // One mapping for the whole page: twips to device pixels at the printer's resolution.
    pixelsPerTwip_ = printer_->resolution() / 1440.0;
}

void QtPrinter::print(const std::string &text)
{
    begin();
    QFont font = paperFont(fontName_, fontSize_, bold_);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    QFontMetricsF metrics(font, printer_.get());
    // CurrentY is the top of the text.
    QPointF at(x_ * pixelsPerTwip_, y_ * pixelsPerTwip_ + metrics.ascent());
    painter_.drawText(at, displayText(text, fontName_));
    x_ = 0;
    y_ += static_cast<float>(metrics.height() / pixelsPerTwip_);
}

float QtPrinter::textWidth(const std::string &text) const
{
    // Measured on the printer itself, whether or not a page has been started; with the fonts of
    // the unscaled screen, so that a page comes out the same at every display scale.
    const QFont font = designFont(fontName_, fontSize_, bold_, false, 1);
    const QFontMetricsF metrics(font, printer_.get());
    const double pixelsPerTwip = printer_->resolution() / 1440.0;
    return static_cast<float>(metrics.horizontalAdvance(displayText(text, fontName_)) /
                              pixelsPerTwip);
}

void QtPrinter::endDoc()
{
    if (painter_.isActive())
        painter_.end();
}

} // namespace platform::qt
