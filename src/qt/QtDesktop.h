#pragma once

#include "platform/Desktop.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace qv {

/// Qt's pointer, keys and cursors as the desktop, which it is for as long as it lives.
///
/// It answers the state of the input as of the event that is being handled, not as of now: by the time a press is
/// handled, the pointer may already be elsewhere.
class QtDesktop final : public Desktop, private QObject {
public:
    QtDesktop();
    ~QtDesktop() override;

    POINT pointerPosition() const override;
    /// The widget that shows the cursors gets a mouse move, even when the pointer was there already.
    void pointerPosition(POINT position) override;
    /// The pointer itself stays free; the position that is answered for it does not.
    void confinePointer(std::optional<RECT> area) override { m_confinement = area; }
    bool isKeyDown(UINT key) const override;

    COLORREF systemColor(SystemColor color) const override;
    int scrollBarThickness(ScrollBar bar) const override;
    RECT monitorRect(POINT point) const override;

    bool hasDefaultPrinter() const override;
    std::unique_ptr<Printer> defaultPrinter() override;
    std::unique_ptr<Printer> choosePrinter(PRINTDLG& pages) override;

    /// The widget that gets the cursors from now on.
    void cursorWidget(QWidget* widget) { m_pCursorWidget = widget; }
    /// Nothing for a cursor that cannot be loaded.
    static std::optional<QCursor> load(const Cursor& cursor);

protected:
    void showCursor(const Cursor& cursor) override;
    /// Through Qt's desktop services, which hand the URL to the user's browser or mail program.
    bool launchURL(StringView url) override;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    Desktop* m_pPrevious;
    std::optional<QPoint> m_pointer; ///< Nothing while the pointer is outside the application's windows.
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
    std::optional<RECT> m_confinement;
    QPointer<QWidget> m_pCursorWidget;
    std::optional<Cursor> m_shownCursor;
    QPointer<QWidget> m_pShownOn;
    bool m_isWaiting = false;
};

} // namespace qv
