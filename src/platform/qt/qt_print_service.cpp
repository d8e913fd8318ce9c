/*
 * Keeps the one printer device the program prints on and decides when it is replaced. makeDevice
 * creates a device for a name, and use swaps it in after finishing the old one's page. The dialog
 * chooses a new device, while setDefaultPrinter only changes the name offered next. Once
 * printToPdf has set pdfPath_, the dialog is skipped and the device is the PDF file.
 */
#include "platform/qt/qt_print_service.h"

#include "platform/qt/main_window.h"
#include "platform/runtime_error.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::qt {

QtPrintService::QtPrintService()
    : default_(QPrinterInfo::defaultPrinterName().toStdString())
{
}

QtPrintService::~QtPrintService() = default;

void QtPrintService::printToPdf(const std::string &path)
{
    // The path has to be set first: makeDevice gives the PDF file only when pdfPath_ is not empty.
    pdfPath_ = path;
    default_ = kPdfDeviceName;
    use(makeDevice(default_));
}

std::unique_ptr<QPrinter> QtPrintService::makePdfPrinter() const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdfPath_));
    // A4 with the unprintable edge of an ordinary office printer.
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
    return printer;
}

std::unique_ptr<QtPrinter> QtPrintService::makeDevice(const std::string &name) const
{
    // Without a PDF path the name is treated like that of an ordinary printer.
    if (!pdfPath_.empty() && name == kPdfDeviceName)
        return std::make_unique<QtPrinter>(makePdfPrinter(), name);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // An empty name would switch the QPrinter to PDF output; left alone, it keeps the system's
    // default printer.
    if (!name.empty())
        printer->setPrinterName(QString::fromStdString(name));
    return std::make_unique<QtPrinter>(std::move(printer), name);
}

void QtPrintService::use(std::unique_ptr<QtPrinter> device)
{
    // A page still pending on the printer used so far goes out there first.
    if (device_)
        device_->endDoc();
    device_ = std::move(device);
}

// The device is made on first use. The reference holds only until use puts another device in its
// place.
PrinterDevice &QtPrintService::printer()
{
    if (!device_)
        device_ = makeDevice(default_);
    return *device_;
}

void QtPrintService::showPrintDialog()
{
    if (!pdfPath_.empty()) {
        // A PDF device already in use is kept, so a page begun on it is not ended here.
        if (!device_ || device_->deviceName() != kPdfDeviceName)
            use(makeDevice(kPdfDeviceName));
        default_ = kPdfDeviceName;
        return;
    }
    auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
    std::string offered = !default_.empty() ? default_ : (device_ ? device_->deviceName() : "");
    if (!offered.empty())
        chosen->setPrinterName(QString::fromStdString(offered));
    QWidget *parent = dialogOwner();
    QPrintDialog dialog(chosen.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Cancelling leaves by the exception before device_ or default_ is touched, so the earlier
    // printer stays in use.
    if (dialog.exec() != QDialog::Accepted)
        throw RuntimeError(RuntimeError::DialogCancelled, "Abbrechen gewählt");
    // Printing to a file can leave the printer name empty; the PDF name then stands for it.
    std::string name =
        chosen->outputFormat() == QPrinter::PdfFormat && chosen->printerName().isEmpty()
            ? std::string(kPdfDeviceName)
            : chosen->printerName().toStdString();
    // The chosen printer becomes the printout's printer and the default. A page still pending on
    // the same printer stays pending, so that the printout's first end of document sends it.
    if (!(device_ && device_->pending() && device_->deviceName() == name))
        use(std::make_unique<QtPrinter>(std::move(chosen), name));
    default_ = name;
}

void QtPrintService::setDefaultPrinter(const std::string &deviceName)
{
    // The device in use counts as known too, since its name need not be among the system's
    // printers, as with a PDF file chosen in the dialog. The system's list is asked last.
    bool known = (deviceName == kPdfDeviceName && !pdfPath_.empty()) ||
                 (device_ && device_->deviceName() == deviceName) ||
                 QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(deviceName));
    if (!known)
        throw RuntimeError(RuntimeError::InvalidCall, "Drucker " + deviceName + " nicht gefunden");
    // The current device is not exchanged; the name takes effect in the next dialog, or in
    // printer() while there is no device yet.
    default_ = deviceName;
}

} // namespace platform::qt
