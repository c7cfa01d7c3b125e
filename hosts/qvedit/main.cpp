#include "model/InitEditorDLL.h"
#include "platform/qt/QtPlatform.h"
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
                         ".jpg, .emf, .html (with a JPEG file beside it) or .png.",
                         "OUT"});
    arguments.addPositionalArgument("file", "A graph file or model file to open instead of the sample.");
    arguments.process(application);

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

    if (!files.isEmpty() && !qv::openDocument(window, files[0]))
        return EXIT_FAILURE;
    const QString out = arguments.value("export");
    if (QFileInfo(out).suffix().compare("pdf", Qt::CaseInsensitive) == 0)
        return qv::printToPdf(window, out) ? EXIT_SUCCESS : EXIT_FAILURE;
    window.show();

    if (QFileInfo(out).suffix().compare("png", Qt::CaseInsensitive) == 0) {
        // What the window shows, as it shows it.
        if (window.graphWidget().viewport()->grab().save(out))
            return EXIT_SUCCESS;
        std::cerr << "qvedit: cannot write " << qPrintable(out) << '\n';
        return EXIT_FAILURE;
    }
    // The whole diagram at its own size.
    QString problem;
    if (qv::exportPicture(window, out, 1, problem))
        return EXIT_SUCCESS;
    std::cerr << "qvedit: " << qPrintable(problem) << '\n';
    return EXIT_FAILURE;
}
