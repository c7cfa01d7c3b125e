#pragma once

#include "toolkit/util/Ref.h"
#include "tools/QVETool.h"

namespace qv {

class QVEGraph;
class QVEGraphObject;
class QVEObject;

/// What the select tool's last left press found.
enum class QVEPressState {
    ShiftOnSelected = 0,   ///< A selected object, with Shift.
    ControlOnSelected = 1, ///< A selected object, with Control: the release deselects it.
    OnSelected = 2,        ///< A selected object: the release leaves it alone selected.
    NewlySelected = 3,     ///< An object that the press selected.
    Idle = 4,              ///< No press, or one that no drag may follow.
};

/// The editor's tool for selecting and moving objects with the mouse.
///
/// The object under a press, a right press or a double click may hand out a tool of its own first. Otherwise a click
/// selects the object, with Shift or Control adding it, and a click on empty space starts a band that selects what it
/// touches. A press that moves further than the drag tolerance hands the gesture to the drag tool, or with Control to
/// the transfer tool. Alt at the release of a click on an object starts walking along its edges.
class QVESelectTool : public QVETool {
public:
    /// Pixels, which a press must move beyond to become a drag.
    static constexpr double kDefaultDragTolerance = 4.0;

    explicit QVESelectTool(bool autoRelease = true, bool disableMarqueeSelection = false, bool disableDrag = false,
                           bool disableTransfer = false);
    ~QVESelectTool() override;

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onRButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onLButtonDblClk(const QVEMouseEvent& event) override;
    void onMouseMove(const QVEMouseEvent& event) override;
    bool onSetCursor(const QVESetCursorEvent& event) override;

    /// How far, in pixels, the pointer must move with the button down before the press becomes a drag.
    double dragTolerance() const { return m_dragTolerance; }
    void dragTolerance(double pixels) { m_dragTolerance = pixels; }
    /// In client coordinates.
    POINT pressPoint() const { return m_pressPoint; }
    void pressPoint(POINT point) { m_pressPoint = point; }
    QVEPressState pressState() const { return m_pressState; }
    /// What the last left press hit, while it is still in a graph; else null.
    QVEGraphObject* pressedObject() const;

    bool disableMarqueeSelection() const { return m_disableMarqueeSelection; }
    void disableMarqueeSelection(bool on) { m_disableMarqueeSelection = on; }
    bool disableDrag() const { return m_disableDrag; }
    void disableDrag(bool on) { m_disableDrag = on; }
    bool disableTransfer() const { return m_disableTransfer; }
    void disableTransfer(bool on) { m_disableTransfer = on; }

private:
    /// Lets the object under a press, or the graph there, act on it; true when it has taken the press.
    bool offerPress(QVEObject& target, const QVEMouseEvent& event);
    void pressOnEmptySpace(const QVEMouseEvent& event);
    void pressOnObject(QVEGraphObject& object, UINT keyFlags);
    void startDrag(const QVEMouseEvent& event);
    void startEdgeNavigation(const QVEMouseEvent& release);
    void forgetPress();

    QVEPressState m_pressState = QVEPressState::Idle;
    POINT m_pressPoint;
    Ref<QVEGraphObject> m_pPressedObject;
    WeakRef<QVEGraph> m_pPressedGraph;
    double m_dragTolerance = kDefaultDragTolerance;
    bool m_disableMarqueeSelection;
    bool m_disableDrag;
    bool m_disableTransfer;
};

} // namespace qv
