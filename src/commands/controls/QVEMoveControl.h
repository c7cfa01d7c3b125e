#pragma once

#include "commands/controls/QVECarriedObjects.h"

namespace qv {

/// The editor's move control. What it carries is invisible from the start to the end, and shows as feedback instead.
class QVEMoveControl : public QVMoveControl {
public:
    using QVMoveControl::QVMoveControl;
    ~QVEMoveControl() override;

    bool onStart(QVPoint point) override;
    bool onEnd(QVPoint point) override;
    bool onCancel() override;

    /// All that the last start has hidden.
    const QVObjectLists& carried() const { return m_carried.lists(); }
    /// `area` becomes what was drawn.
    void drawFeedback(QVEDrawInfo& drawInfo, QVRect& area) { m_carried.draw(*this, drawInfo, area); }

private:
    QVECarriedObjects m_carried;
};

} // namespace qv
