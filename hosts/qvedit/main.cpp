/*
 * Opens a diagram, the sample or the file named on the command line, and either runs the editor on
 * it or, with `--export`, writes a picture and ends. The application object comes first, then the
 * set-up of platform and library, then the window. The sample is shown before a file is opened, so
 * the window has a document from the start.
 */
#include "model/InitEditorDLL.h"
#include "platform/TextEngine.h"
#include "qt/QtPlatform.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"
#include "qvedit/Sample.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <iostream>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    qv::installQtPlatform();
    qv::InitEditorDLL();

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Shows and edits diagrams.");
    arguments.addHelpOption();
    arguments.addOption({"export",
                         "Write a picture of the diagram, and open no window. The ending of OUT names the form: .bmp, "
                         ".jpg, .emf, .html (with a JPEG file beside it), .pdf (printed as the print options say) or "
                         ".png (as the window shows it).",
                         "OUT"});
    arguments.addPositionalArgument("file", "A graph file or model file to open instead of the sample.");
    // For `--help` or an unknown option this prints a text and ends the program itself.
    arguments.process(application);
    if (arguments.positionalArguments().size() > 1) {
        std::cerr << "qvedit: one file at most\n" << qPrintable(arguments.helpText());
        return EXIT_FAILURE;
    }

    qv::MainWindow window;
    window.showDocument(*qv::newSampleDocument(window.factory()));
    const QStringList files = arguments.positionalArguments();
    if (!arguments.isSet("export")) {
        // A file that cannot be read is reported in the window, which then shows the sample.
        window.show();
        if (!files.isEmpty())
            qv::openDocument(window, files[0]);
        return QApplication::exec();
    }

    const QString out = arguments.value("export");
    const QString ending = QFileInfo(out).suffix().toLower();
    // Checked before the file is opened, so a wrong ending ends the run early.
    if (!qv::namesPictureForm(out)) {
        std::cerr << "qvedit: the ending of " << qPrintable(QFileInfo(out).fileName())
                  << " names no form: use .bmp, .jpg, .emf, .html, .pdf or .png\n";
        return EXIT_FAILURE;
    }
    // Unlike in the editor, a file that fails to open ends the run, so the sample is not exported
    // in its place.
    if (!files.isEmpty() && !qv::openDocument(window, files[0]))
        return EXIT_FAILURE;
    // Printing needs no window.
    if (ending != "pdf")
        window.show();
    // Only a warning: the export goes on without glyphs.
    if (!qv::TextEngine::current().drawsGlyphs())
        std::cerr << "qvedit: " << qv::TextEngine::kNoFontsWarning << '\n';
    QString problem;
    if (qv::exportPicture(window, out, 1, problem))
        return EXIT_SUCCESS;
    std::cerr << "qvedit: " << qPrintable(problem) << '\n';
    return EXIT_FAILURE;
}
