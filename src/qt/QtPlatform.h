#pragma once

namespace qv {

class QtDesktop;

/// Makes Qt the library's backend until the application object ends: its fonts, its pointer and keys, its cursors,
/// its clipboard.
/// Call it once the `QApplication` exists and before anything is measured or drawn; further calls change nothing.
QtDesktop& installQtPlatform();

} // namespace qv
