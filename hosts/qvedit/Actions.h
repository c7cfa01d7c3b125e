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
/// Print, Print Preview and Print Options, into the File menu.
void addPrintActions(MainWindow& window, QMenu& menu);
/// Prints the shown graph into a PDF file, as the print options say, without a printer; false, with a message on the
/// error stream, when it cannot.
bool printToPdf(MainWindow& window, const QString& path);

} // namespace qv
