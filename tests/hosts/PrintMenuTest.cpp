/*
 * Prints the sample document to a PDF and reads the page count and the text back from the file.
 * The page options belong to the shown document's manager, so the document is shown before they
 * are set. A second print, into a folder that does not exist, must fail and say why.
 */
#include "display/print/QVEPrintHelper.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"
#include "qvedit/Sample.h"
#include "support/Programs.h"
#include "support/TemporaryFolder.h"

#include <QString>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PrintMenu, PrintsTheShownDiagramToPdfOverThePagesOfTheOptions) {
    const TemporaryFolder folder;
    MainWindow window;
    window.showDocument(*newSampleDocument(window.factory()));
    QVEPrintHelper& options = *window.manager().printHelper();
    options.numberOfPageColumns(2);
    options.numberOfPageRows(2);
    const std::filesystem::path file = folder.path() / "sample.pdf";
    QString problem;
    ASSERT_TRUE(printToPdf(window, QString::fromStdString(file.string()), problem)) << problem.toStdString();

    // Two columns by two rows make four pages.
    EXPECT_EQ(pdfPageCount(file), 4);
    const std::optional<std::string> text = pdfText(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Warehouse"), std::string::npos);
    EXPECT_NE(text->find("[ 1, 2 ] - L"), std::string::npos);
    // When the variable is set, it names an existing folder that receives a copy for viewing;
    // otherwise nothing is copied.
    if (const QString pictures = qEnvironmentVariable("QV_TEST_PICTURES"); !pictures.isEmpty())
        std::filesystem::copy_file(file, pictures.toStdString() + "/sample-2x2.pdf",
                                   std::filesystem::copy_options::overwrite_existing);

    EXPECT_FALSE(printToPdf(window, QString::fromStdString((folder.path() / "missing/sample.pdf").string()), problem));
    EXPECT_EQ(problem.toStdString(), "cannot write " + (folder.path() / "missing/sample.pdf").string());
}

} // namespace
} // namespace qv
