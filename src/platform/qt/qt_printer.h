#pragma once

#include "platform/services.h"

#include <QPainter>

#include <memory>
#include <string>

class QPrinter;

namespace platform::qt {

// The page of a printout on a QPrinter: a real printer or a PDF file. Positions are twips from the
// top left of the printable area; the page starts with the first text and goes out at endDoc.
class QtPrinter : public PrinterDevice
{
public:
    QtPrinter(std::unique_ptr<QPrinter> printer, std::string deviceName);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter &) = delete;
    QtPrinter &operator=(const QtPrinter &) = delete;

    std::string deviceName() const override { return name_; }
    void setFontName(const std::string &name) override { fontName_ = name; }
    std::string fontName() const override { return fontName_; }
    void setFontSize(float points) override { fontSize_ = points; }
    float fontSize() const override { return fontSize_; }
    void setFontBold(bool bold) override { bold_ = bold; }
    bool fontBold() const override { return bold_; }
    void setCurrentX(float twips) override { x_ = twips; }
    float currentX() const override { return x_; }
    void setCurrentY(float twips) override { y_ = twips; }
    float currentY() const override { return y_; }
    void print(const std::string &text) override;
    float textWidth(const std::string &text) const override;
    void endDoc() override;

    // Whether a page has been started and not yet sent.
    bool pending() const { return painter_.isActive(); }
    QPrinter &qprinter() const { return *printer_; }

private:
    void begin();

    std::unique_ptr<QPrinter> printer_;
    std::string name_;
    QPainter painter_;
    double pixelsPerTwip_ = 1;
    std::string fontName_ = "Arial";
    float fontSize_ = 10;
    bool bold_ = false;
    float x_ = 0, y_ = 0;
};

} // namespace platform::qt
