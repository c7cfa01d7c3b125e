#pragma once

// The window's menus, one topic to a source file.

class QMenu;
class QString;

namespace qv {

class MainWindow;

/// Also adds the property panel.
void addFileActions(MainWindow& window);
/// Shows the file in place of the present document; false, with a message, when it cannot be read.
bool openDocument(MainWindow& window, const QString& path);
void addEditActions(MainWindow& window);
void addViewActions(MainWindow& window);
void addToolActions(MainWindow& window);
void addLayoutActions(MainWindow& window);
/// Export in the File menu, Copy as Bitmap and Copy as Metafile in the Edit menu.
void addExportActions(MainWindow& window);
/// Writes a picture of the shown graph, in the form that the file's ending names: .bmp, .jpg, .emf, .html (with a
/// JPEG file of the same name beside it), .png (what the window shows, as it shows it) or .pdf (printed as the print
/// options say). A zoom of 0 is the window's; the last two have their own. False, with the reason, when it cannot.
bool exportPicture(MainWindow& window, const QString& path, double zoom, QString& problem);
/// Whether `exportPicture` knows the form that the file's ending names.
bool namesPictureForm(const QString& path);
/// Print, Print Preview and Print Options, into the File menu.
void addPrintActions(MainWindow& window, QMenu& menu);
/// Prints the shown graph into a PDF file, as the print options say, without a printer; false, with the reason, when
/// it cannot.
bool printToPdf(MainWindow& window, const QString& path, QString& problem);

} // namespace qv
