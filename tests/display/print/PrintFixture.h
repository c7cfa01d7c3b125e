#pragma once

#include "display/DisplayFixture.h"
#include "display/QVEGraphDisplay.h"
#include "display/print/QVEPrintHelper.h"
#include "support/SheetPrinter.h"

namespace qv {

/// Forwards the four steps of a job to a print helper, as a host's view does, after showing it the display if there is
/// one.
class HelperView final : public CView {
public:
    HelperView(QVEPrintHelper& helper, QVEGraphDisplay* display, bool showPrintDialog)
        : m_helper(helper), m_pDisplay(display), m_showPrintDialog(showPrintDialog) {}

    bool onPreparePrinting(CPrintInfo& info) override {
        m_helper.setDisplay(m_pDisplay);
        return m_helper.onPreparePrinting(&info, this, m_showPrintDialog);
    }
    void onBeginPrinting(CDC& dc, CPrintInfo& info) override { m_helper.onBeginPrinting(&dc, &info); }
    void onPrint(CDC& dc, CPrintInfo& info) override { m_helper.onPrint(&dc, &info); }
    void onEndPrinting(CDC* dc, CPrintInfo& info) override { m_helper.onEndPrinting(dc, &info); }

private:
    QVEPrintHelper& m_helper;
    QVEGraphDisplay* m_pDisplay;
    bool m_showPrintDialog;
};

/// The diagram of the display fixture, printed on the sheets of a `SheetPrinter` that the desktop offers.
struct PrintFixture : DisplayFixture {
    PrintFixture() {
        desktop.makePrinter = [this] { return std::make_unique<SheetPrinter>(log, sheet, withPixels); };
    }

    PrintResult print(bool showPrintDialog = false, bool preview = false) {
        CPrintInfo info;
        info.m_bPreview = preview;
        HelperView view(helper, shownDisplay, showPrintDialog);
        const PrintResult result = view.printDocument(info);
        lastInfo = info.m_pd;
        return result;
    }

    /// Starts a job by hand and leaves it open, to look at its geometry.
    void begin() {
        helper.setDisplay(&display);
        jobDC = std::make_unique<SheetDC>(sheet, withPixels);
        helper.onBeginPrinting(jobDC.get(), &jobInfo);
    }

    LONG printerPixels(double screenPixels) const {
        return truncateToLong(screenPixels * sheet.pixelsPerInch.cx / screenPixelsPerInch);
    }

    /// What the view shows the helper before each job.
    QVEGraphDisplay* shownDisplay = &display;
    PrinterSheet sheet = SheetPrinter::kLetter;
    bool withPixels = false;
    PrintLog log;
    QVEPrintHelper& helper = *manager->printHelper();
    PRINTDLG lastInfo;
    std::unique_ptr<SheetDC> jobDC;
    CPrintInfo jobInfo;
};

} // namespace qv
