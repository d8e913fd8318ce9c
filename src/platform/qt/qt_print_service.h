#pragma once

#include "platform/qt/qt_printer.h"
#include "platform/services.h"

#include <memory>
#include <string>

class QPrinter;

namespace platform::qt {

// Printing on the system's printers through the print dialog, or into a PDF file.
class QtPrintService : public PrintService
{
public:
    QtPrintService();
    ~QtPrintService() override;

    // From now on every printout goes into this PDF file (the last one written wins), and the
    // print dialog is not shown: for tests and for looking at a page without paper.
    void printToPdf(const std::string &path);
    static constexpr const char *kPdfDeviceName = "PDF";

    PrinterDevice &printer() override;
    void showPrintDialog() override;
    // Qt cannot make a printer the system's default; the name is remembered and the next print
    // dialog offers that printer.
    void setDefaultPrinter(const std::string &deviceName) override;
    const std::string &defaultPrinterName() const { return default_; }

private:
    std::unique_ptr<QtPrinter> makeDevice(const std::string &name) const;
    std::unique_ptr<QPrinter> makePdfPrinter() const;
    void use(std::unique_ptr<QtPrinter> device);

    std::unique_ptr<QtPrinter> device_;
    std::string default_;
    std::string pdfPath_;
};

} // namespace platform::qt
