#pragma once

#include "platform/Types.h"
#include "toolkit/util/Ref.h"

#include <memory>

namespace qv {

class QVEGraphDisplay;
class QVEObject;
class QVEToolTip;
class QVEToolTipCtrl;
class QVEToolTipData;

/// Decides which tooltip a display shows: the hover tooltip when the view of the object under the pointer offers
/// content, and otherwise the standing one with the object's tooltip text.
class QVEDisplayToolTips {
public:
    explicit QVEDisplayToolTips(QVEGraphDisplay& display);
    QVEDisplayToolTips(const QVEDisplayToolTips&) = delete;
    QVEDisplayToolTips& operator=(const QVEDisplayToolTips&) = delete;
    ~QVEDisplayToolTips();

    QVEToolTipCtrl& control();
    /// Whether the preferences allow tooltips, and nobody has suspended them.
    bool isEnabled() const;
    void suspend(bool suspend);

    /// Any mouse message; all but a move end both tooltips.
    void onMouseMessage(UINT message);
    /// After a move, with what is under the pointer.
    void pointAt(POINT point, QVEObject* object);
    void onTimer(UINT id);

    bool isHoverShown() const { return m_pToolTip != nullptr; }
    void hideHover();
    /// Ends both tooltips and their timers.
    void leaveWindow();

private:
    void showText(const QVEObject* object);
    void awaitHover(POINT point, std::unique_ptr<QVEToolTipData> content);
    void showHover();
    bool toolDrawsFeedback() const;

    QVEGraphDisplay& m_display;
    std::unique_ptr<QVEToolTipCtrl> m_pToolTipCtrl;
    WeakRef<QVEObject> m_pLastToolTipObject;
    std::unique_ptr<QVEToolTipData> m_pToolTipData;
    std::unique_ptr<QVEToolTip> m_pToolTip;
    POINT m_hoverPoint{-1, -1}; ///< Of the last move.
    int m_toolTipSuspendCount = 0;
};

} // namespace qv
