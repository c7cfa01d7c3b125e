#pragma once

#include "commands/controls/QVECarriedObjects.h"
#include "toolkit/controls/QVResizeControl.h"

namespace qv {

/// The editor's resize control. The object and what hangs on it show as feedback only; a node's view may adjust each
/// size, and hears of each step; the cursor follows the handle. It neither notifies nor redraws.
class QVEResizeControl : public QVResizeControl {
public:
    explicit QVEResizeControl(QVENode* node, QVSize minimumSize = {}) : QVResizeControl(node, minimumSize) {}
    explicit QVEResizeControl(QVELabel* label, QVSize minimumSize = {})
        : QVResizeControl(label ? &label->drawingLabel() : nullptr, minimumSize) {}
    ~QVEResizeControl() override;

    bool onStart(QVPoint point, QVEResizeHandle handle, bool keepAspectRatio) override;
    bool onDrag(QVPoint point) override;
    bool onEnd(QVPoint point) override;
    bool onCancel() override;

    /// `area` becomes what was drawn.
    void drawFeedback(QVEDrawInfo& drawInfo, QVRect& area) { m_carried.draw(graph(), drawInfo, area); }

private:
    QVENodeView* nodeView() const;
    /// Corrects the point so that it gives a size that the node's view accepts. Answers the handle as it acts there,
    /// which is another one beyond the opposite side.
    QVEResizeHandle constrainPoint(QVPoint& point) const;
    void markResizing(bool on) const;
    void tellView() const;

    QVECarriedObjects m_carried;
};

} // namespace qv
