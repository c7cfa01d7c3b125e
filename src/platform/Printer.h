#pragma once

// Print jobs: the device that a job goes to, the framework's record of a job, and the view that prints through the
// framework's print loop.

#include "platform/CDC.h"

#include <memory>

namespace qv {

/// Where a print job goes: a printer, a file, or the pages of a preview. A job starts a document, draws its sheets one
/// after another on the surface that it got, and then ends the document or abandons it.
class Printer {
public:
    Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    virtual ~Printer() = default;

    /// The sheet that every page is printed on.
    virtual PrinterSheet sheet() const = 0;
    /// The surface of the job, a printer's page that lasts until the document ends; null when the device refuses the
    /// job.
    virtual CDC* startDoc(StringView title) = 0;
    /// Between them the surface shows one sheet. False when the device fails.
    virtual bool startPage() = 0;
    virtual bool endPage() = 0;
    /// Hands the document to the device; false when that fails.
    virtual bool endDoc() = 0;
    /// Drops the document, of which nothing comes out.
    virtual void abortDoc() = 0;
};

/// The page range of the print dialog, in the 16 bits that it has. Pages count from 1.
struct PRINTDLG {
    WORD nFromPage = 1;
    WORD nToPage = 0xFFFF;
    WORD nMinPage = 1;
    /// 0xFFFF until the view knows how many pages there are.
    WORD nMaxPage = 0xFFFF;
    /// Whether the user chose the pages from `nFromPage` to `nToPage` rather than all of them.
    bool pageNumbers = false;
};

/// What the framework's print loop knows of one job. The view that prints reads and changes it.
struct CPrintInfo {
    /// The print dialog's page range.
    PRINTDLG m_pd;
    /// A job for the default printer, without a dialog.
    bool m_bDirect = false;
    /// The pages go to a preview rather than to paper.
    bool m_bPreview = false;
    /// The view clears it to end the job after the present page.
    bool m_bContinuePrinting = true;
    /// The page being printed, counting from 1.
    UINT m_nCurPage = 1;
    /// How many pages a preview shows at once; 0 leaves it to the preview.
    UINT m_nNumPreviewPages = 0;
    /// The device of the job, once `CView::doPreparePrinting` has found one; a host may give one beforehand.
    std::unique_ptr<Printer> printer;

    UINT fromPage() const { return m_pd.pageNumbers ? m_pd.nFromPage : m_pd.nMinPage; }
    UINT toPage() const { return m_pd.pageNumbers ? std::min(m_pd.nToPage, m_pd.nMaxPage) : m_pd.nMaxPage; }
};

/// How a print job ended.
enum class PrintResult {
    Printed,
    /// The view stopped it before it began, as when the user cancels the print dialog.
    Cancelled,
    /// There was nothing to print, so no document was made.
    NothingPrinted,
    /// There is no printer, or the device failed.
    Failed,
};

/// A view that prints: a host derives from it and implements the four steps of a job, which `printDocument` runs.
class CView {
public:
    CView() = default;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;
    virtual ~CView() = default;

    /// Sets up the job: the page range, and the device through `doPreparePrinting`, whose answer it passes on. False
    /// ends the job before it starts.
    virtual bool onPreparePrinting(CPrintInfo& info) = 0;
    /// The job has a surface, on which no sheet has started yet. The view may learn the page count only now.
    virtual void onBeginPrinting(CDC& /*dc*/, CPrintInfo& /*info*/) {}
    /// Draws the sheet `info.m_nCurPage`.
    virtual void onPrint(CDC& dc, CPrintInfo& info) = 0;
    /// The job is over, also when it failed or printed nothing. `dc` is null when the device refused the job.
    virtual void onEndPrinting(CDC* /*dc*/, CPrintInfo& /*info*/) {}
    /// The name of the document for the device.
    virtual String printTitle() const { return u"Quorvane"; }

    /// Finds the device of the job, unless the info has one already: for a preview or a direct job the desktop's
    /// default printer, otherwise the one that the user picks in the print dialog, which also chooses the pages. False
    /// when the user cancels or there is no printer.
    bool doPreparePrinting(CPrintInfo& info);

    /// Runs a whole job: prepare, begin, every sheet of the chosen range while the view wants more, end. A job that
    /// prints no sheet makes no document.
    PrintResult printDocument(CPrintInfo& info);
};

} // namespace qv
