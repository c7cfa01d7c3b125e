#pragma once

#include "commands/controls/QVECarriedObjects.h"
#include "toolkit/controls/QVTransferControl.h"

namespace qv {

/// The editor's transfer control. What it carries is invisible from the start to the end, and shows as feedback
/// instead.
class QVETransferControl : public QVTransferControl {
public:
    using QVTransferControl::QVTransferControl;
    ~QVETransferControl() override;

    bool onStart(QVPoint point) override;
    bool onEnd(QVPoint point, QVGraphObject* target) override;
    bool onCancel() override;

    /// All that the last start has hidden.
    const QVObjectLists& carried() const { return m_carried.lists(); }
    /// `area` becomes what was drawn.
    void drawFeedback(QVEDrawInfo& drawInfo, QVRect& area) { m_carried.draw(moveControl(), drawInfo, area); }

private:
    QVECarriedObjects m_carried;
};

} // namespace qv
