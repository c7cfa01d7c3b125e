/*
 * Exports and copies the sample document of a real MainWindow, then reads the results back with
 * other means: QImage, the metafile class, an external converter and a PDF page count. The fixture
 * shares one folder, one window and one problem text among the steps of a test, and exportTo and
 * image resolve names against that folder. Menu entries are found by their text, and the modal
 * file dialog is handled by a timer set before it opens.
 */
#include "model/objects/QVENode.h"
#include "platform/metafile/CEnhMetaFile.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"
#include "qvedit/Sample.h"
#include "support/Programs.h"
#include "support/ScriptedClipboard.h"
#include "support/TemporaryFolder.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QString>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The text is compared whole, with the ampersand that marks the shortcut letter, so "Export..."
// does not find "&Export...". The first match is returned, and null when there is none.
QAction* findAction(const MainWindow& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

struct ExportActions : testing::Test {
    ExportActions() { window.showDocument(*newSampleDocument(window.factory())); }

    bool exportTo(std::string_view name) {
        // Cleared before each export, so that a message left by an earlier failure is not taken
        // for one of this call.
        problem.clear();
        return exportPicture(window, QString::fromStdString((folder.path() / name).string()), 1, problem);
    }
    QImage image(std::string_view name) const {
        // QImage gives a null image when the file is missing or cannot be decoded, which is what
        // the isNull checks look for.
        return QImage(QString::fromStdString((folder.path() / name).string()));
    }

    TemporaryFolder folder;
    MainWindow window;
    QString problem;
};

TEST_F(ExportActions, WriteTheFormThatTheEndingNames) {
    // The names cover an ending in capitals and the longer spelling of the JPEG one.
    for (const char* name : {"sample.bmp", "sample.JPG", "photo.jpeg"}) {
        ASSERT_TRUE(exportTo(name)) << name << ": " << problem.toStdString();
        EXPECT_FALSE(image(name).isNull()) << name;
    }
    // JPEG loses detail, so the two pictures can be compared by size but not pixel by pixel.
    EXPECT_EQ(image("sample.bmp").size(), image("sample.JPG").size());

    ASSERT_TRUE(exportTo("sample.emf")) << problem.toStdString();
    const HENHMETAFILE metafile = CEnhMetaFile::fromBytes(folder.read("sample.emf"));
    ASSERT_TRUE(metafile);
    // The length is passed because the text holds null characters, and a constructor without it
    // would stop at the first. The count is 17 characters, a null, the 10 of "sample.emf" and a
    // final null: 29.
    EXPECT_EQ(metafile->description(), String(u"Quorvane Software\0sample.emf\0", 29));
    // Another program finds the diagram's shapes and texts in it.
    const std::optional<std::string> svg =
        outputOf("emf2svg-conv", {"-i", (folder.path() / "sample.emf").string(), "-o", "/dev/stdout"});
    ASSERT_TRUE(svg) << "emf2svg-conv (Debian package emf2svg) is needed";
    for (const char* part : {"<ellipse", "<rect", "Warehouse", "Order from the supplier"})
        EXPECT_THAT(*svg, HasSubstr(part));

    ASSERT_TRUE(exportTo("page.html")) << problem.toStdString();
    EXPECT_THAT(folder.read("page.html"), StartsWith("<!DOCTYPE html>"));
    // The HTML export leaves two files: the page, and a picture named after it that the page
    // refers to without a folder.
    EXPECT_THAT(folder.read("page.html"), HasSubstr("src=\"page.jpg\""));
    EXPECT_FALSE(image("page.jpg").isNull());

    // What the window shows, and what the print options print.
    window.show();
    ASSERT_TRUE(exportTo("window.png")) << problem.toStdString();
    EXPECT_EQ(image("window.png").size(), window.graphWidget().viewport()->size());
    ASSERT_TRUE(exportTo("printed.pdf")) << problem.toStdString();
    EXPECT_EQ(pdfPageCount(folder.path() / "printed.pdf"), 1);
}

TEST_F(ExportActions, TheDialogOffersEveryFormThatTheCommandLineWrites) {
    QStringList filters;
    // The timer has to be set before the action is triggered, since a modal dialog holds up the
    // trigger call until it is closed. The timer fires in the dialog's own event loop, takes the
    // filters and rejects the dialog, so no file is chosen.
    QTimer::singleShot(0, [&filters] {
        if (auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filters = dialog->nameFilters();
            dialog->reject();
        }
    });
    QAction* const exporting = findAction(window, "&Export...");
    ASSERT_TRUE(exporting);
    exporting->trigger();

    std::set<std::string> endings;
    for (const QString& filter : filters) {
        // Takes what follows the last opening bracket. A filter such as "Picture (*.jpg *.jpeg)"
        // leaves "*.jpg *.jpeg", which is then split at the spaces.
        const QString patterns = filter.section('(', -1).remove(')');
        for (const QString& pattern : patterns.split(' ', Qt::SkipEmptyParts)) {
            // For "*.jpg", mid(1) gives ".jpg" and so the file name "a.jpg", while mid(2) below
            // gives the bare "jpg" for the set.
            EXPECT_TRUE(namesPictureForm("a" + pattern.mid(1))) << pattern.toStdString();
            endings.insert(pattern.mid(2).toStdString());
        }
    }
    for (const char* ending : {"bmp", "jpg", "emf", "html", "png", "pdf"})
        EXPECT_TRUE(endings.contains(ending)) << ending;
}

TEST_F(ExportActions, SayWhyTheyCannotWrite) {
    // Here the ending itself is refused, and the message lists the usable ones. In the later cases
    // the ending is good and the folder does not exist.
    EXPECT_FALSE(exportTo("sample.tiff"));
    EXPECT_THAT(problem.toStdString(), HasSubstr(".bmp, .jpg, .emf, .html, .png or .pdf"));
    EXPECT_FALSE(exportTo("missing/sample.bmp"));
    EXPECT_THAT(problem.toStdString(), HasSubstr("sample.bmp could not be written"));
    EXPECT_FALSE(exportTo("missing/page.html"));
    EXPECT_THAT(problem.toStdString(), HasSubstr("page.html could not be written"));
}

TEST_F(ExportActions, CopyTheDiagramOrItsSelectionFromTheEditMenu) {
    const auto find = [&](const QString& text) { return findAction(window, text); };
    const auto trigger = [&](const QString& text) {
        // The result tells whether the entry exists, so the assertions below fail on a missing
        // entry instead of calling through null.
        QAction* action = find(text);
        if (action)
            action->trigger();
        return action != nullptr;
    };
    EXPECT_TRUE(find("&Export..."));
    ScriptedClipboard clipboard;
    ASSERT_TRUE(trigger("Copy as &Metafile"));
    EXPECT_TRUE(clipboard.metafile);
    // With one node selected, the copied bitmap must be narrower than the bounds of the whole
    // graph, which shows that the selection alone was copied.
    window.manager().select(editorPart(*window.graph().nodes().begin()), true);
    ASSERT_TRUE(trigger("Copy as &Bitmap"));
    ASSERT_TRUE(clipboard.bitmap);
    EXPECT_LT(clipboard.bitmap->width(), window.graph().bounds().width());
}

} // namespace
} // namespace qv
