/*
 * Stands in for the desktop on top of Qt. An event filter on the application notes pointer,
 * buttons and modifiers before the receiver handles an event, and the queries answer from these
 * notes, so a handler sees the state that belongs to its event. Cursors are looked up as files,
 * resources or system shapes and set on one chosen widget, while the wait cursor overrides the
 * whole application. Printers, colours and screens are passed on from Qt.
 */
#include "qt/QtDesktop.h"

#include "platform/Url.h"
#include "qt/QtConversions.h"
#include "qt/QtPrinter.h"
#include "res/Cursors.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QUrl>
#include <QtEndian>

namespace qv {
namespace {

// The tracking cursors share the shapes of the sizing ones. An id without a case gives nothing,
// which lets load() go on to the editor's own cursors.
std::optional<QCursor> systemCursor(int id) {
    switch (static_cast<SystemCursor>(id)) {
    case SystemCursor::Arrow: return Qt::ArrowCursor;
    case SystemCursor::Wait: return Qt::WaitCursor;
    case SystemCursor::TrackNWSE:
    case SystemCursor::SizeNWSE: return Qt::SizeFDiagCursor;
    case SystemCursor::TrackNESW:
    case SystemCursor::SizeNESW: return Qt::SizeBDiagCursor;
    case SystemCursor::TrackWE:
    case SystemCursor::SizeWE: return Qt::SizeHorCursor;
    case SystemCursor::TrackNS:
    case SystemCursor::SizeNS: return Qt::SizeVerCursor;
    case SystemCursor::SizeAll:
    case SystemCursor::TrackFourWay: return Qt::SizeAllCursor;
    }
    return std::nullopt;
}

// Draws the cursor from rows of text: '#' is black, '.' is white and other characters stay
// transparent. The picture is 32 pixels square; shorter rows leave the rest transparent, and what
// lies beyond is cut off.
std::optional<QCursor> resourceCursor(const CursorResources& resources, int id) {
    const auto found = resources.find(id);
    if (found == resources.end())
        return std::nullopt;
    constexpr int side = 32;
    const CursorPicture& picture = found->second;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < std::min<int>(side, picture.rows.size()); ++y) {
        for (int x = 0; x < std::min<int>(side, picture.rows[y].size()); ++x) {
            if (const char mark = picture.rows[y][x]; mark == '#' || mark == '.')
                image.setPixelColor(x, y, mark == '#' ? Qt::black : Qt::white);
        }
    }
    return QCursor(QPixmap::fromImage(image), picture.hotSpot.x, picture.hotSpot.y);
}

/// A .cur file names its hot spot in its first entry; any other picture has it at the centre.
QPoint hotSpotOf(const QString& fileName) {
    constexpr int cursorFileType = 2;
    // Seven little-endian words: three of file header, two with the first entry's size and colour
    // bytes, then the hot spot's x and y in words 5 and 6. If the file cannot be opened they stay
    // zero, the type check fails, and -1, -1 makes Qt use the centre.
    quint16_le words[7] = {};
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        file.read(reinterpret_cast<char*>(words), sizeof words);
    return words[0] == 0 && words[1] == cursorFileType ? QPoint(words[5], words[6]) : QPoint(-1, -1);
}

std::optional<QCursor> fileCursor(const QString& fileName) {
    const QPixmap picture(fileName);
    if (picture.isNull())
        return std::nullopt;
    const QPoint hotSpot = hotSpotOf(fileName);
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

// For other keys the result has no bits, so setting or clearing it in the filter changes nothing.
Qt::KeyboardModifier modifierOf(int key) {
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

} // namespace

// The application object must exist by now, since the filter is installed on it. The desktop that
// was replaced is kept for the destructor to put back, so nested desktops must be destroyed in
// reverse order.
QtDesktop::QtDesktop() : m_pPrevious(install(this)) {
    QCoreApplication::instance()->installEventFilter(this);
}

QtDesktop::~QtDesktop() {
    install(m_pPrevious);
}

POINT QtDesktop::pointerPosition() const {
    // Without a noted position, as after the pointer has left a widget, Qt is asked for the
    // current one.
    const POINT position = fromQt(m_pointer ? *m_pointer : QCursor::pos());
    // An empty area holds no pixel and would give clamp a lower bound above its upper one.
    if (!m_confinement || m_confinement->isEmpty())
        return position;
    // Right and bottom lie just outside the area: with left 0 and right 100, a pointer at x 130 is
    // answered as 99.
    return {std::clamp(position.x, m_confinement->left, m_confinement->right - 1),
            std::clamp(position.y, m_confinement->top, m_confinement->bottom - 1)};
}

void QtDesktop::pointerPosition(POINT position) {
    const QPoint global = toQt(position);
    if (position != pointerPosition())
        QCursor::setPos(global);
    // Noted at once, so that pointerPosition() answers the new place before the posted move
    // arrives.
    m_pointer = global;
    if (m_pCursorWidget) {
        // Posted rather than sent, so the widget handles the move after the current handler
        // returns. Qt's queue owns the event. It carries the noted buttons and modifiers, so a
        // drag goes on as a drag.
        QCoreApplication::postEvent(m_pCursorWidget,
                                    new QMouseEvent(QEvent::MouseMove, m_pCursorWidget->mapFromGlobal(global), global,
                                                    Qt::NoButton, m_buttons, m_modifiers));
    }
}

bool QtDesktop::isKeyDown(UINT key) const {
    switch (key) {
    case VK_LBUTTON: return m_buttons.testFlag(Qt::LeftButton);
    case VK_RBUTTON: return m_buttons.testFlag(Qt::RightButton);
    case VK_MBUTTON: return m_buttons.testFlag(Qt::MiddleButton);
    case VK_SHIFT: return m_modifiers.testFlag(Qt::ShiftModifier);
    case VK_CONTROL: return m_modifiers.testFlag(Qt::ControlModifier);
    case VK_MENU: return m_modifiers.testFlag(Qt::AltModifier);
    default: return false;
    }
}

COLORREF QtDesktop::systemColor(SystemColor color) const {
    switch (color) {
    case SystemColor::Window: return fromQt(QApplication::palette().color(QPalette::Base));
    case SystemColor::WindowText: return fromQt(QApplication::palette().color(QPalette::Text));
    case SystemColor::InfoBackground: return fromQt(QToolTip::palette().color(QPalette::ToolTipBase));
    case SystemColor::InfoText: return fromQt(QToolTip::palette().color(QPalette::ToolTipText));
    }
    return Desktop::systemColor(color);
}

int QtDesktop::scrollBarThickness(ScrollBar) const {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

RECT QtDesktop::monitorRect(POINT point) const {
    const QScreen* screen = QGuiApplication::screenAt(toQt(point));
    // A point that lies on no screen gets the primary one; the base class answers when there is no
    // screen at all.
    screen = screen ? screen : QGuiApplication::primaryScreen();
    return screen ? fromQt(screen->geometry()) : Desktop::monitorRect(point);
}

std::optional<QCursor> QtDesktop::load(const Cursor& cursor) {
    // A cursor without a positive id is named by its file.
    if (cursor.id <= 0)
        return fileCursor(toQt(cursor.fileName));
    // Keeps the low 16 bits of the id: 65537 is looked up as 1.
    const int id = static_cast<WORD>(cursor.id);
    // The cursor's own resources come first, or the system's shapes if it has none; the editor's
    // cursors are the fallback for both.
    const std::optional<QCursor> first = cursor.resources ? resourceCursor(*cursor.resources, id) : systemCursor(id);
    return first ? first : resourceCursor(editorCursors(), id);
}

/// The wait cursor shows over the whole application.
void QtDesktop::showCursor(const Cursor& cursor) {
    const bool waits = cursor == Cursor(SystemCursor::Wait);
    // Qt stacks override cursors, so one is set or restored only when the waiting state changes.
    // Repeated wait cursors would otherwise need as many restores.
    if (std::exchange(m_isWaiting, waits) != waits)
        waits ? QGuiApplication::setOverrideCursor(Qt::WaitCursor) : QGuiApplication::restoreOverrideCursor();
    // The same cursor must still be set again when another widget has become the cursor widget.
    if (waits || !m_pCursorWidget || (cursor == m_shownCursor && m_pShownOn == m_pCursorWidget))
        return;
    // Remembered before loading, so a cursor that cannot be loaded is not tried again on each
    // call; the widget then keeps its previous shape.
    m_shownCursor = cursor;
    m_pShownOn = m_pCursorWidget;
    if (const std::optional<QCursor> shape = load(cursor))
        m_pCursorWidget->setCursor(*shape);
}

/// Qt's reading of the URL must name the scheme that was checked, or the URL is refused.
bool QtDesktop::launchURL(StringView url) {
    const QUrl target(toQt(url));
    return target.isValid() && isWebOrMailScheme(fromQt(target.scheme())) && QDesktopServices::openUrl(target);
}

bool QtDesktop::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: {
        // Mouse and wheel events share this base class, which holds position, buttons and
        // modifiers.
        const auto& pointerEvent = static_cast<const QSinglePointEvent&>(*event);
        m_pointer = pointerEvent.globalPosition().toPoint();
        // For a press this includes the button that went down, for a release it no longer has the
        // one that came up.
        m_buttons = pointerEvent.buttons();
        m_modifiers = pointerEvent.modifiers();
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
        m_modifiers = keyEvent.modifiers();
        // The key of the event itself is set by its direction: pressing Shift turns Shift on and
        // releasing it turns it off, whatever modifiers Qt reported.
        m_modifiers.setFlag(modifierOf(keyEvent.key()), event->type() == QEvent::KeyPress);
        break;
    }
    case QEvent::Leave:
        // While a button is held, the widget that was pressed goes on getting the moves of the
        // drag, so the position is kept.
        if (!m_buttons)
            m_pointer.reset();
        break;
    default: break;
    }
    // The filter only watches; returning true would keep the event from its receiver.
    return false;
}

bool QtDesktop::hasDefaultPrinter() const {
    return !QPrinterInfo::defaultPrinterName().isEmpty();
}

std::unique_ptr<Printer> QtDesktop::defaultPrinter() {
    return QtPrinter::systemDefault();
}

std::unique_ptr<Printer> QtDesktop::choosePrinter(PRINTDLG& pages) {
    return QtPrinter::chosenInDialog(pages);
}

} // namespace qv
