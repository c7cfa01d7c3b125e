#pragma once

#include "platform/Printer.h"
#include "qt/QtPainterDC.h"

#include <QBuffer>
#include <QPainter>

#include <filesystem>
#include <optional>

class QPageSize;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace qv {

/// Prints on a Qt device with pages: a `QPrinter`, which may be a real printer or the pages of a print preview.
class QtPrinter : public Printer {
public:
    /// The device must outlive this printer.
    explicit QtPrinter(QPrinter& printer);
    /// Prints on the pages of a print preview, which shows them on the screen: lines thinner than a pixel of the
    /// screen are drawn one pixel wide there, so that the preview shows every line that the paper shows. The device
    /// must outlive this printer.
    static std::unique_ptr<QtPrinter> forPreview(QPrinter& pages);
    /// Takes the printer over.
    explicit QtPrinter(std::unique_ptr<QPrinter> printer);
    ~QtPrinter() override;

    PrinterSheet sheet() const override;
    CDC* startDoc(StringView title) override;
    bool startPage() override;
    bool endPage() override { return true; }
    bool endDoc() override;
    void abortDoc() override;

    /// The printer that the system takes unless told otherwise; null when it has none.
    static std::unique_ptr<QtPrinter> systemDefault();
    /// Shows the print dialog; null when the user cancels it.
    static std::unique_ptr<QtPrinter> chosenInDialog(PRINTDLG& pages);

protected:
    /// For a device that is no `QPrinter`.
    QtPrinter(QPagedPaintDevice& device, const PrinterSheet& sheet);

    /// Ends the painting; false when the device reports a failure.
    bool finishPainting();

private:
    std::unique_ptr<QPrinter> m_pOwnedPrinter;
    QPrinter* m_pPrinter;
    QPagedPaintDevice& m_device;
    PrinterSheet m_sheet;
    QPainter m_painter;
    std::optional<QtPainterDC> m_dc;
    bool m_isFirstPage = true;
    double m_thinnestVisibleLine = 0;
};

/// The bytes of a PDF document as they are written.
struct PdfOutput {
    explicit PdfOutput(const QPageSize& paper, int pixelsPerInch);
    ~PdfOutput();

    QBuffer bytes;
    std::unique_ptr<QPdfWriter> writer;
};

/// Prints into a PDF file, without a printer. The file is written only when the document ends well, and replaces an
/// earlier one whole.
class PdfPrinter final : private PdfOutput, public QtPrinter {
public:
    static constexpr int kPixelsPerInch = 600;

    PdfPrinter(std::filesystem::path file, const QPageSize& paper);
    ~PdfPrinter() override;

    CDC* startDoc(StringView title) override;
    bool endDoc() override;

    /// The paper of the user's country: Letter where inches are the measure, A4 elsewhere.
    static QPageSize localPaper();

private:
    std::filesystem::path m_file;
};

} // namespace qv
