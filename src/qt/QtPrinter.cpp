/*
 * Paints documents through a `QPainter` on a paged Qt device: a printer, the pages of a preview or
 * a PDF held in memory. `startDoc` begins the painter and hands out one drawing context for the
 * whole document, `startPage` moves on from page to page, and `endDoc` and `abortDoc` both close
 * through `finishPainting`. The sheet is measured once, at construction, so the device's paper and
 * resolution must be settled by then.
 */
#include "qt/QtPrinter.h"

#include "platform/Files.h"
#include "platform/LogFont.h"
#include "qt/QtConversions.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace qv {
namespace {

SIZE toSize(const QSize& size) {
    return {size.width(), size.height()};
}

PrinterSheet sheetOf(const QPrinter& printer) {
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toAlignedRect();
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toAlignedRect();
    return {.pixelsPerInch = {printer.logicalDpiX(), printer.logicalDpiY()},
            .paperSize = toSize(paper.size()),
            .printableOffset = fromQt(printable.topLeft() - paper.topLeft()),
            .printableSize = toSize(printable.size())};
}

/// A whole sheet that a PDF viewer shows, all of it printable.
PrinterSheet sheetOf(const QPageSize& paper) {
    // Letter at 600 pixels per inch gives 5100 by 6600 pixels.
    const SIZE size = toSize(paper.sizePixels(PdfPrinter::kPixelsPerInch));
    return {.pixelsPerInch = {PdfPrinter::kPixelsPerInch, PdfPrinter::kPixelsPerInch},
            .paperSize = size,
            .printableOffset = {},
            .printableSize = size};
}

} // namespace

QtPrinter::QtPrinter(QPrinter& printer) : m_pPrinter(&printer), m_device(printer), m_sheet(sheetOf(printer)) {}

std::unique_ptr<QtPrinter> QtPrinter::forPreview(QPrinter& pages) {
    auto printer = std::make_unique<QtPrinter>(pages);
    const QScreen* const screen = QGuiApplication::primaryScreen();
    const double screenResolution = screen ? screen->logicalDotsPerInch() : screenPixelsPerInch;
    // With 600 pixels per inch on the page and 96 on the screen this is 6.25, so a line of 6
    // printer pixels counts as thin. `startDoc` hands the value to the context, so it must be set
    // before that.
    printer->m_thinnestVisibleLine = pages.logicalDpiX() / screenResolution;
    return printer;
}

// The delegated constructor keeps references to the printer object, which stays where it is when
// its ownership moves.
QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : QtPrinter(*printer) {
    m_pOwnedPrinter = std::move(printer);
}

QtPrinter::QtPrinter(QPagedPaintDevice& device, const PrinterSheet& sheet)
    : m_pPrinter(nullptr), m_device(device), m_sheet(sheet) {}

QtPrinter::~QtPrinter() {
    if (m_painter.isActive())
        abortDoc();
}

PrinterSheet QtPrinter::sheet() const {
    return m_sheet;
}

CDC* QtPrinter::startDoc(StringView title) {
    if (m_pPrinter)
        m_pPrinter->setDocName(toQt(title));
    if (!m_painter.begin(&m_device))
        return nullptr;
    m_isFirstPage = true;
    m_dc.emplace(m_painter, RECT::at({}, m_sheet.printableSize));
    m_dc->printerPage(m_sheet);
    m_dc->thinnestVisibleLine(m_thinnestVisibleLine);
    // The pointer leads into `m_dc` and is valid only until `finishPainting`.
    return &*m_dc;
}

bool QtPrinter::startPage() {
    // The device has its first page from the start.
    return std::exchange(m_isFirstPage, false) || m_device.newPage();
}

bool QtPrinter::endDoc() {
    return finishPainting();
}

void QtPrinter::abortDoc() {
    if (m_pPrinter)
        m_pPrinter->abort();
    finishPainting();
}

bool QtPrinter::finishPainting() {
    // The context refers to the painter, so it goes first. Without a document under way the
    // painter is inactive and the result is false.
    m_dc.reset();
    return m_painter.isActive() && m_painter.end();
}

std::unique_ptr<QtPrinter> QtPrinter::systemDefault() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QtPrinter>(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

std::unique_ptr<QtPrinter> QtPrinter::chosenInDialog(PRINTDLG& pages) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(pages.nMinPage, pages.nMaxPage);
    if (pages.pageNumbers)
        printer->setFromTo(pages.nFromPage, pages.nToPage);
    // Cancelling leaves `pages` as the caller filled it.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    pages.pageNumbers = printer->printRange() == QPrinter::PageRange;
    if (pages.pageNumbers) {
        pages.nFromPage = static_cast<WORD>(printer->fromPage());
        pages.nToPage = static_cast<WORD>(printer->toPage());
    }
    return std::make_unique<QtPrinter>(std::move(printer));
}

PdfOutput::PdfOutput(const QPageSize& paper, int pixelsPerInch) : writer(std::make_unique<QPdfWriter>(&bytes)) {
    bytes.open(QIODevice::WriteOnly);
    writer->setResolution(pixelsPerInch);
    // No margins, to agree with the sheet that `sheetOf` gives for a PDF: all of it printable.
    writer->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
}

PdfOutput::~PdfOutput() = default;

// `PdfOutput` is the first base, so the writer exists before `QtPrinter` refers to it, and still
// exists when `~QtPrinter` aborts an open document.
PdfPrinter::PdfPrinter(std::filesystem::path file, const QPageSize& paper)
    : PdfOutput(paper, kPixelsPerInch), QtPrinter(*writer, sheetOf(paper)), m_file(std::move(file)) {}

PdfPrinter::~PdfPrinter() = default;

CDC* PdfPrinter::startDoc(StringView title) {
    // The base class names only a `QPrinter`, so the writer gets its title here.
    writer->setTitle(toQt(title));
    return QtPrinter::startDoc(title);
}

bool PdfPrinter::endDoc() {
    // Ending the painter completes the PDF in the buffer, so the bytes are read only afterwards.
    if (!finishPainting())
        return false;
    const QByteArray& written = bytes.data();
    // A result of `writeWholeFile` that tests true counts as failure.
    return !writeWholeFile(m_file, std::string_view(written.constData(), static_cast<size_t>(written.size())));
}

QPageSize PdfPrinter::localPaper() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

} // namespace qv
