#pragma once

// The window's menus, one topic to a source file.

namespace qv {

class MainWindow;

void addEditActions(MainWindow& window);
void addViewActions(MainWindow& window);
void addToolActions(MainWindow& window);
void addLayoutActions(MainWindow& window);

} // namespace qv
