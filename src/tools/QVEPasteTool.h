#pragma once

#include "tools/QVETool.h"

#include <memory>

namespace qv {

class QVCutCopyPasteControl;
class QVEGraph;
class QVEMoveControl;
class QVEObject;
class QVGraphObject;
struct QVObjectLists;

/// Pastes the contents of a cut-copy-paste control where the user presses: into the node or edge under the pointer, or
/// into the innermost graph there. Its cursor tells whether the kind of place takes the paste; a press where the
/// contents would not keep within the nesting or the coordinates pastes nothing, and, as a place that the cursor
/// refuses, leaves the tool current and the selection as it was (`onPasteRefused`). The pasted objects follow the
/// pointer while the button is held; the release drops them, snaps them to the grid, makes them the selection unless
/// Shift or Control is held, and announces them with the paste command. A cancel before the release takes them away.
/// After one paste, or one cancel, the manager's default tool takes over; another paste needs another `init`.
class QVEPasteTool : public QVETool {
public:
    QVEPasteTool(QVCutCopyPasteControl* control, bool autoRelease);
    /// It needs a control before it gets any mouse input.
    explicit QVEPasteTool(bool autoRelease = true);
    ~QVEPasteTool() override;

    /// Takes a control, and readies the tool for another paste. A paste under way is cancelled first.
    void init(QVCutCopyPasteControl* control);
    QVCutCopyPasteControl* cutCopyPasteControl() const { return m_pControl.get(); }

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onLButtonDblClk(const QVEMouseEvent&) override {}
    void onMouseMove(const QVEMouseEvent& event) override;
    bool onCancel() override;
    void onPostScroll(int dx, int dy) override;
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override;

    /// After a press on a place that refuses the contents. For derived tools; this one does nothing.
    virtual void onPasteRefused() {}

private:
    bool isMoving() const;
    /// What is under the point: an object, or else the innermost graph; null when there is neither.
    QVGraphObject* targetAt(QVPoint point) const;
    bool accepts(QVPoint point) const;
    /// Gives up a paste under way and takes its objects away, without leaving the tool.
    void abandonPaste();
    void finish(bool remove);
    void clearPaste(bool remove);
    /// Takes the pasted objects away again.
    void removePasted();

    Ref<QVCutCopyPasteControl> m_pControl;
    Ref<QVEGraph> m_pTargetGraph;
    Ref<QVEObject> m_pTargetObject;
    Ref<QVEGraph> m_pPressGraph;
    Ref<QVEMoveControl> m_pMoveControl;
    std::unique_ptr<QVObjectLists> m_pPasted;
    bool m_pasteDone = false;
    /// Set while a cancel is under way; switching to the default tool cancels once more.
    bool m_cancelling = false;
};

} // namespace qv
