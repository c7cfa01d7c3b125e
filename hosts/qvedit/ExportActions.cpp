// Export in the File menu and Copy as Picture in the Edit menu, and the export that qvedit makes without a window.
// The file's ending chooses the form: a bitmap, a JPEG file, an enhanced metafile, an HTML page whose image map links
// the objects that have a URL or a tooltip, a PNG picture of what the window shows, or a PDF file printed as the print
// options say.

#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEGraph.h"
#include "platform/Files.h"
#include "qt/QtConversions.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>

namespace qv {
namespace {

// The plain JPEG export and the picture beside an HTML page both take this value, so the two come
// out alike.
constexpr short kJpegQuality = 90;
constexpr short kBitmapDepth = 24;
// Two semicolons part one filter from the next, as Qt expects. The first pattern in each pair of
// brackets is also the default ending in exportWithDialog, so the order there matters and formOf
// must know that ending: "JPEG (*.jpg *.jpeg)" gives ".jpg". A translation has to keep the
// patterns unchanged.
constexpr const char* kExportFilter =
    "Bitmap (*.bmp);;JPEG (*.jpg *.jpeg);;Enhanced metafile (*.emf);;HTML image map (*.html *.htm);;"
    "PNG, as the window shows it (*.png);;PDF, as printed (*.pdf)";

// A new form needs a case in formOf, exportPicture and exportAs, and a filter in kExportFilter;
// namesPictureForm follows from formOf.
enum class PictureForm { Unknown, Bitmap, Jpeg, Metafile, ImageMap, Png, Pdf };

// Looks only at what follows the last dot, whatever its case: "plan.v2.PNG" gives "png" and so
// Png, while "plan" and "plan.v2" give Unknown. The file is not opened and need not exist.
PictureForm formOf(const QString& path) {
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == "bmp")
        return PictureForm::Bitmap;
    if (ending == "jpg" || ending == "jpeg")
        return PictureForm::Jpeg;
    if (ending == "emf")
        return PictureForm::Metafile;
    if (ending == "html" || ending == "htm")
        return PictureForm::ImageMap;
    if (ending == "png")
        return PictureForm::Png;
    if (ending == "pdf")
        return PictureForm::Pdf;
    return PictureForm::Unknown;
}

// An empty answer stands for success, and exportPicture derives its return value from that, so a
// result that means failure must have words here.
QString explain(QVEExportResult result, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    switch (result) {
    case QVEExportResult::Written: return {};
    case QVEExportResult::NoPicture: return QObject::tr("There is no diagram to draw into %1.").arg(name);
    case QVEExportResult::NotWritten: return QObject::tr("The file %1 could not be written.").arg(name);
    case QVEExportResult::NothingSelected: return QObject::tr("Nothing is selected.");
    }
    return {};
}

/// A page around the image map, with the JPEG file beside it.
QVEExportResult writeImageMapPage(QVEGraphDisplay& display, const QString& path, double zoom) {
    const QFileInfo page(path);
    // Only the last ending is dropped, so "plan.v2.html" gets "plan.v2.jpg" in the same folder.
    const QString image = page.dir().filePath(page.completeBaseName() + ".jpg");
    String html;
    // The picture comes first because the same call fills html with the markup that the page
    // needs. When it fails, no page is written and its result is passed on.
    const QVEExportResult result = display.saveImageMap(fromQt(image), html, 0, 0, false, nullptr, kJpegQuality, u"",
                                                        u"", u"", true, nullptr, zoom);
    if (result != QVEExportResult::Written)
        return result;
    // The title comes from a file name, which may hold "&" or "<", so it is escaped; html is
    // markup already and goes in as it is. toStdString below yields UTF-8, which is what the
    // charset in the head declares.
    const QString text = "<!DOCTYPE html>\r\n<html>\r\n<head><meta charset=\"utf-8\"><title>" +
                         page.completeBaseName().toHtmlEscaped() + "</title></head>\r\n<body>\r\n" + toQt(html) +
                         "</body>\r\n</html>\r\n";
    return writeWholeFile(toPath(fromQt(path)), text.toStdString()) ? QVEExportResult::NotWritten
                                                                    : QVEExportResult::Written;
}

// Handles the forms that the display writes to a file. exportPicture deals with Png, Pdf and
// Unknown before it gets here; if one did arrive, nothing would be written and the answer would be
// NoPicture.
QVEExportResult exportAs(QVEGraphDisplay& display, const QString& path, PictureForm form, double zoom) {
    const String file = fromQt(path);
    switch (form) {
    case PictureForm::Bitmap:
        return display.saveAsBitmap(file, 0, 0, false, nullptr, kBitmapDepth, DibCompression::Rgb, nullptr, zoom);
    case PictureForm::Jpeg: return display.saveAsJPEG(file, 0, 0, false, nullptr, kJpegQuality, nullptr, nullptr, zoom);
    case PictureForm::Metafile:
        return display.saveAsEnhMetafile(file, 0, 0, false, false, nullptr, fromQt(QFileInfo(path).fileName()), nullptr,
                                         zoom);
    case PictureForm::ImageMap: return writeImageMapPage(display, path, zoom);
    case PictureForm::Png:
    case PictureForm::Pdf:
    case PictureForm::Unknown: break;
    }
    return QVEExportResult::NoPicture;
}

/// The window's menu of that title; a new one at the end when there is none.
QMenu& menuTitled(MainWindow& window, const QString& title) {
    // The whole title is compared, with its "&": "&File" finds the menu and "File" does not. A
    // caller must therefore pass the same translated text that the menu was made with.
    for (QAction* action : window.menuBar()->actions()) {
        if (action->menu() && action->text() == title)
            return *action->menu();
    }
    return *window.menuBar()->addMenu(title);
}

/// Before the menu's last separator, or at its end.
void insertBeforeLastSeparator(QMenu& menu, QAction* action) {
    const QList<QAction*> actions = menu.actions();
    // Walking backwards makes the first separator met the last one of the menu. In the File menu
    // that is the one above Quit.
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        if ((*it)->isSeparator()) {
            menu.insertAction(*it, action);
            return;
        }
    }
    menu.addAction(action);
}

// Leaving the file dialog without a name ends the export silently. A name such as "plan.v2"
// already has an ending, so none is added, and exportPicture refuses it with a message.
void exportWithDialog(MainWindow& window) {
    QString filter;
    QString path =
        QFileDialog::getSaveFileName(&window, QObject::tr("Export"), {}, QObject::tr(kExportFilter), &filter);
    if (path.isEmpty())
        return;
    // Without an ending, the first of the chosen filter's: "Bitmap (*.bmp)" gives ".bmp".
    if (QFileInfo(path).suffix().isEmpty())
        path += filter.mid(filter.indexOf("*.") + 1).section(' ', 0, 0).remove(')');
    QString problem;
    // The 0 asks for the window's own zoom.
    if (!exportPicture(window, path, 0, problem))
        QMessageBox::warning(&window, QObject::tr("Quorvane"), problem);
}

void copyAsPicture(MainWindow& window, bool asMetafile) {
    // The selection, when there is one.
    const bool selectionOnly = window.graph().hasSelectedObjects(QVDepth::Nested);
    if (window.display().copyToClipboard(0, 0, selectionOnly, nullptr, asMetafile, false) != QVEClipboardResult::Copied)
        QMessageBox::warning(&window, QObject::tr("Quorvane"), QObject::tr("The picture could not be copied."));
}

} // namespace

bool namesPictureForm(const QString& path) {
    return formOf(path) != PictureForm::Unknown;
}

// Clears or fills problem on each path and returns whether it is empty, so a caller may show the
// text as soon as the answer is false. PNG and PDF are finished inside the switch, because they do
// not go through exportAs and take no zoom.
bool exportPicture(MainWindow& window, const QString& path, double zoom, QString& problem) {
    switch (formOf(path)) {
    case PictureForm::Unknown:
        problem = QObject::tr("The ending of %1 names no picture format: use .bmp, .jpg, .emf, .html, .png or .pdf.")
                      .arg(QFileInfo(path).fileName());
        return false;
    case PictureForm::Png:
        // Grabs the viewport alone at its present size, so what is scrolled out of view is left
        // out. QPixmap picks the PNG format from the file's ending, which formOf has already
        // recognised.
        problem =
            window.graphWidget().viewport()->grab().save(path) ? QString() : explain(QVEExportResult::NotWritten, path);
        return problem.isEmpty();
    case PictureForm::Pdf: return printToPdf(window, path, problem);
    case PictureForm::Bitmap:
    case PictureForm::Jpeg:
    case PictureForm::Metafile:
    case PictureForm::ImageMap: break;
    }
    problem = explain(exportAs(window.display(), path, formOf(path), zoom), path);
    return problem.isEmpty();
}

// Call this after addFileActions and addEditActions. Called earlier, menuTitled would find neither
// menu and make its own, and addFileActions, which adds its menu without looking for one, would
// then put a second File menu in the bar.
void addExportActions(MainWindow& window) {
    QMenu& file = menuTitled(window, QObject::tr("&File"));
    auto* const exporting = new QAction(QObject::tr("&Export..."), &file);
    QObject::connect(exporting, &QAction::triggered, &window, [&window] { exportWithDialog(window); });
    insertBeforeLastSeparator(file, exporting);

    QMenu& edit = menuTitled(window, QObject::tr("&Edit"));
    edit.addSeparator();
    edit.addAction(QObject::tr("Copy as &Bitmap"), &window, [&window] { copyAsPicture(window, false); });
    edit.addAction(QObject::tr("Copy as &Metafile"), &window, [&window] { copyAsPicture(window, true); });
}

} // namespace qv
