#pragma once

// The window's menus, one topic to a source file.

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

} // namespace qv
