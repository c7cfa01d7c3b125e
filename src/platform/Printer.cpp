/*
 * Runs a print job: finds a device, opens a document, has the view draw each chosen page, and then
 * hands the document over or drops it. Once preparation has succeeded and there is a printer,
 * `onEndPrinting` is called on each way out, so a view can release there what it set up for the
 * job.
 */
#include "platform/Printer.h"

#include "platform/Desktop.h"

namespace qv {

bool CView::doPreparePrinting(CPrintInfo& info) {
    if (!info.printer) {
        Desktop& desktop = Desktop::current();
        info.printer = info.m_bPreview || info.m_bDirect ? desktop.defaultPrinter() : desktop.choosePrinter(info.m_pd);
    }
    return info.printer != nullptr;
}

PrintResult CView::printDocument(CPrintInfo& info) {
    if (!onPreparePrinting(info))
        return PrintResult::Cancelled;
    if (!info.printer)
        return PrintResult::Failed;
    Printer& printer = *info.printer;
    CDC* const dc = printer.startDoc(printTitle());
    if (!dc) {
        onEndPrinting(nullptr, info);
        return PrintResult::Failed;
    }

    onBeginPrinting(*dc, info);
    bool failed = false;
    bool printedAny = false;
    // The range is read only now, when the view knows its pages.
    const UINT last = info.toPage();
    // The counter is wider than the 16-bit page numbers, so it can pass a last page of 0xFFFF and
    // end the loop.
    for (info.m_nCurPage = info.fromPage(); info.m_nCurPage <= last && info.m_bContinuePrinting; ++info.m_nCurPage) {
        if (!printer.startPage()) {
            failed = true;
            break;
        }
        onPrint(*dc, info);
        printedAny = true;
        if (!printer.endPage()) {
            failed = true;
            break;
        }
    }
    // Choosing pages 7 to 7 of 5 gives the range 7 to 5: no sheet is drawn, and the document is
    // dropped without counting as a failure.
    if (printedAny && !failed)
        failed = !printer.endDoc();
    else
        printer.abortDoc();
    onEndPrinting(dc, info);
    return failed ? PrintResult::Failed : printedAny ? PrintResult::Printed : PrintResult::NothingPrinted;
}

} // namespace qv
