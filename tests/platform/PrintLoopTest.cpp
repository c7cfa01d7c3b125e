/*
 * Runs whole print jobs through CView::printDocument against a scripted desktop and a printer that
 * records into a log. CountingView writes down the order of the callbacks, the desktop decides
 * what the print dialog and the printer lookup yield, and the log tells how many sheets and
 * documents came out. Together they show which steps run when a job succeeds, is cancelled or
 * fails.
 */
#include "platform/Printer.h"
#include "support/ScriptedDesktop.h"
#include "support/SheetPrinter.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// A view of a given number of pages that writes down the steps of each job.
class CountingView final : public CView {
public:
    explicit CountingView(WORD pages) : m_pages(pages) {}

    bool onPreparePrinting(CPrintInfo& info) override {
        steps += "prepare ";
        return doPreparePrinting(info);
    }
    void onBeginPrinting(CDC& /*dc*/, CPrintInfo& info) override {
        steps += "begin ";
        // The page count is set only here, after the dialog, so a range chosen earlier is cut to
        // it: pages 2 to 9 of 5 print as 2 to 5.
        info.m_pd.nMaxPage = m_pages;
    }
    void onPrint(CDC& dc, CPrintInfo& info) override {
        steps += std::to_string(info.m_nCurPage) + " ";
        dc.textOut({}, toString(info.m_nCurPage));
    }
    // The surface is null when the printer refused the job, since none was begun to draw on.
    void onEndPrinting(CDC* dc, CPrintInfo& /*info*/) override { steps += dc ? "end" : "end without a surface"; }

    std::string steps;

private:
    WORD m_pages;
};

struct PrintLoop : testing::Test {
    PrintLoop() {
        // A new printer is made for each job, and all of them write to the same log.
        desktop.makePrinter = [this] { return std::make_unique<SheetPrinter>(log, SheetPrinter::kLetter); };
    }

    PrintResult print(CountingView& view, bool preview = false) {
        CPrintInfo info;
        info.m_bPreview = preview;
        return view.printDocument(info);
    }

    ScriptedDesktop desktop;
    PrintLog log;
};

TEST_F(PrintLoop, PrintsThePagesThatTheUserChose) {
    CountingView view(5);
    EXPECT_EQ(print(view), PrintResult::Printed);
    EXPECT_EQ(view.steps, "prepare begin 1 2 3 4 5 end");
    EXPECT_EQ(log.sheets.size(), 5U);
    EXPECT_EQ(log.endedDocuments, 1);
    EXPECT_EQ(log.title, u"Quorvane");
    ASSERT_EQ(desktop.printDialogs.size(), 1U);

    desktop.chosenPages = {{2, 9}};
    CountingView range(5);
    EXPECT_EQ(print(range), PrintResult::Printed);
    EXPECT_EQ(range.steps, "prepare begin 2 3 4 5 end");
}

TEST_F(PrintLoop, TakesTheDefaultPrinterForAPreview) {
    CountingView view(2);
    // A preview runs the same loop and its sheets reach the printer; what it skips is the dialog.
    EXPECT_EQ(print(view, true), PrintResult::Printed);
    EXPECT_TRUE(desktop.printDialogs.empty());
    EXPECT_EQ(log.sheets.size(), 2U);
}

TEST_F(PrintLoop, EndsEveryJobThatBeganAndReportsHowItWent) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        WORD pages;
        PrintResult result;
        std::string steps;
        // A document that was begun but failed, or got no page, is aborted and not ended. With 0
        // pages the job still passes through begin and end.
        int abortedDocuments;
    } cases[] = {
        {"cancelled", [this] { desktop.cancelsPrintDialog = true; }, 3, PrintResult::Cancelled, "prepare ", 0},
        {"no printer", [this] { desktop.makePrinter = nullptr; }, 3, PrintResult::Cancelled, "prepare ", 0},
        {"refused", [this] { log.refusesJob = true; }, 3, PrintResult::Failed, "prepare end without a surface", 0},
        {"failing", [this] { log.failsOnSheet = 1; }, 3, PrintResult::Failed, "prepare begin 1 end", 1},
        {"empty", [] {}, 0, PrintResult::NothingPrinted, "prepare begin end", 1},
    };
    for (const auto& [what, arrange, pages, result, steps, abortedDocuments] : cases) {
        arrange();
        CountingView view(pages);
        EXPECT_EQ(print(view), result) << what;
        EXPECT_EQ(view.steps, steps) << what;
        EXPECT_EQ(log.abortedDocuments, abortedDocuments) << what;
        EXPECT_EQ(log.endedDocuments, 0) << what;
        // The cases share one fixture, so whatever arrange changed is put back. Clearing the log
        // also clears refusesJob and failsOnSheet, which would otherwise spoil the next case.
        desktop.cancelsPrintDialog = false;
        desktop.makePrinter = [this] { return std::make_unique<SheetPrinter>(log, SheetPrinter::kLetter); };
        log = {};
    }
}

} // namespace
} // namespace qv
