#pragma once

#include "commands/controls/QVECarriedObjects.h"
#include "toolkit/controls/QVTransferControl.h"

namespace qv {

/// The editor's transfer control. What it carries is invisible from the start to the end, and shows as feedback
/// instead, as with the editor's move control.
class QVETransferControl : public QVTransferControl {
public:
    using QVTransferControl::QVTransferControl;
    /// Shows again what a transfer under way has hidden.
    ~QVETransferControl() override;

    bool onStart(QVPoint point) override;
    bool onEnd(QVPoint point, QVGraphObject* target) override;
    /// Also shows the objects when no transfer was under way.
    bool onCancel() override;

    /// What the last start collected, as the editor's move control has it.
    const QVDEdgeDList& edges() const { return m_carried.lists().edges; }
    const QVEdgeLabelDList& edgeLabels() const { return m_carried.lists().edgeLabels; }
    const QVNodeLabelDList& nodeLabels() const { return m_carried.lists().nodeLabels; }
    /// All that the last start has hidden.
    const QVObjectLists& carried() const { return m_carried.lists(); }

    /// `area` becomes what was drawn.
    void drawFeedback(QVEDrawInfo& drawInfo, QVRect& area) { m_carried.draw(moveControl(), drawInfo, area); }

private:
    QVECarriedObjects m_carried;
};

} // namespace qv
