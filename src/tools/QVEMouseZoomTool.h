#pragma once

#include "tools/QVEViewDragTool.h"

namespace qv {

/// Zooms in as the pointer is dragged down, and out as it is dragged up. What was under the press stays in its place.
class QVEMouseZoomTool : public QVEViewDragTool {
public:
    explicit QVEMouseZoomTool(bool autoRelease = true);

    void pressWorldPoint(QVPoint point) { m_pressWorldPoint = point; }

protected:
    bool begin(const QVEGraphDisplay& display, const QVEMouseEvent& press) override;
    void drag(QVEGraphDisplay& display, POINT pointer) override;
    void restoreView(QVEGraphDisplay& display) override;

private:
    QVPoint m_pressWorldPoint;
};

} // namespace qv
