/*
 * Gives access to the one current desktop and supplies the answers used when no other is installed
 * or a derived one overrides nothing. Those defaults need no screen: there is no printer, sizes
 * and colours are fixed, and warnings go to the standard error stream.
 */
#include "platform/Desktop.h"

#include "platform/DrawingTools.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Url.h"

#include <cstdio>

namespace qv {

namespace {

Desktop* pInstalledDesktop = nullptr;

} // namespace

Desktop& Desktop::current() {
    static Desktop unattended;
    return pInstalledDesktop ? *pInstalledDesktop : unattended;
}

// Takes no ownership, so the desktop must outlive its installation. The previous pointer is
// returned for the caller to put back; null brings back the built-in fallback.
Desktop* Desktop::install(Desktop* pDesktop) {
    return std::exchange(pInstalledDesktop, pDesktop);
}

std::unique_ptr<Printer> Desktop::defaultPrinter() {
    return nullptr;
}

std::unique_ptr<Printer> Desktop::choosePrinter(PRINTDLG& /*pages*/) {
    return nullptr;
}

bool Desktop::openURL(StringView url) {
    // The scheme is tested first, so `launchURL` is not reached for anything but web and mail
    // addresses.
    return isWebOrMailScheme(urlScheme(url)) && launchURL(normalizedUrl(url));
}

void Desktop::cursor(const Cursor& cursor) {
    m_cursor = cursor;
    showCursor(m_cursor);
}

COLORREF Desktop::systemColor(SystemColor color) const {
    constexpr COLORREF paleYellow = 0xE1FFFF;
    switch (color) {
    case SystemColor::Window: return whiteColor;
    case SystemColor::InfoBackground: return paleYellow;
    default: return blackColor;
    }
}

int Desktop::scrollBarThickness(ScrollBar) const {
    constexpr int usualThickness = 16;
    return usualThickness;
}

RECT Desktop::monitorRect(POINT) const {
    constexpr RECT usualMonitor{0, 0, 1920, 1080};
    return usualMonitor;
}

void Desktop::showWarning(StringView message) {
    std::fprintf(stderr, "%s\n", toUtf8(message).c_str());
}

bool Desktop::isOnNetworkDrive(const std::filesystem::path& file) const {
    return isOnNetworkFileSystem(file);
}

} // namespace qv
