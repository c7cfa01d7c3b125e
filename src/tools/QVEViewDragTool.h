#pragma once

#include "toolkit/util/QVTransform.h"
#include "tools/QVETool.h"

namespace qv {

/// The base of the tools that change the view, not the graph, while the left button is held. It remembers the view at
/// the press, so that the result depends only on where the pointer is now, and so that cancelling can restore it.
class QVEViewDragTool : public QVETool {
public:
    void onLButtonDown(const QVEMouseEvent& event) override;
    void onMouseMove(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    bool onCancel() override;

    double startCenterX() const { return m_startCenter.x; }
    void startCenterX(double x) { m_startCenter.x = x; }
    double startCenterY() const { return m_startCenter.y; }
    void startCenterY(double y) { m_startCenter.y = y; }
    double startZoom() const { return m_startZoom; }
    void startZoom(double zoom) { m_startZoom = zoom; }
    /// In client coordinates.
    POINT pressPoint() const { return m_pressPoint; }
    void pressPoint(POINT point) { m_pressPoint = point; }

protected:
    explicit QVEViewDragTool(bool autoRelease);

    /// Whether a drag may begin with this press.
    virtual bool begin(const QVEGraphDisplay& display, const QVEMouseEvent& press) = 0;
    virtual void drag(QVEGraphDisplay& display, POINT pointer) = 0;
    virtual void restoreView(QVEGraphDisplay& display);

private:
    void finish();

    bool m_tracking = false;
    POINT m_pressPoint;
    QVDTuple m_startCenter;
    double m_startZoom = 1;
};

} // namespace qv
