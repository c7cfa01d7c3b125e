#pragma once

#include "commands/controls/QVECarriedObjects.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"
#include "toolkit/controls/QVResizeControl.h"

namespace qv {

/// The editor's resize control. From the start to the end the object, and for a node its edges and labels, show as
/// feedback only; a node's view may adjust each size, and hears of each step; the cursor follows the handle as it acts.
/// It neither notifies nor redraws.
class QVEResizeControl : public QVResizeControl {
public:
    explicit QVEResizeControl(QVENode* node, QVTuple minimumSize = {}) : QVResizeControl(node, minimumSize) {}
    explicit QVEResizeControl(QVELabel* label, QVTuple minimumSize = {})
        : QVResizeControl(label ? &label->drawingLabel() : nullptr, minimumSize) {}
    /// Shows again what a resize under way has hidden.
    ~QVEResizeControl() override;

    /// The object is marked as being resized even when the start is refused, until the end or the cancel.
    bool onStart(QVPoint point, QVEResizeHandle handle, bool keepAspectRatio) override;
    bool onDrag(QVPoint point) override;
    bool onEnd(QVPoint point) override;
    bool onCancel() override;

    /// What the last start has hidden: the node, its edges and its labels, or the label.
    const QVObjectLists& carried() const { return m_carried.lists(); }
    /// `area` becomes what was drawn.
    void drawFeedback(QVEDrawInfo& drawInfo, QVRect& area) { m_carried.draw(graph(), drawInfo, area); }

private:
    QVENodeView* nodeView() const;
    /// Corrects the point of a node so that it gives a size that the node's view accepts. Answers the handle as it acts
    /// there, which is the mirrored one beyond the opposite side.
    QVEResizeHandle constrainPoint(QVPoint& point) const;
    void markResizing(bool on) const;
    void tellView() const;

    QVECarriedObjects m_carried;
};

} // namespace qv
