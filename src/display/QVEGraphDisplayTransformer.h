#pragma once

#include "display/QVE2DRangeModel.h"
#include "platform/CWnd.h"
#include "toolkit/util/Ref.h"

namespace qv {

class QVEGraphDisplay;
class QVETool;

/// Keeps a display's transform, buffer and scroll bars in step with its range model. Scrolling and zooming change only
/// the range model; everything else follows from this receiver's reaction.
class QVEGraphDisplayTransformer : public QVE2DRangeModel::Receiver {
public:
    explicit QVEGraphDisplayTransformer(QVEGraphDisplay& display);
    QVEGraphDisplayTransformer(const QVEGraphDisplayTransformer&) = delete;
    QVEGraphDisplayTransformer& operator=(const QVEGraphDisplayTransformer&) = delete;

    QVE2DRangeModel& rangeModel() const { return *m_pRangeModel; }
    const QVTransform& transform() const { return m_transform; }
    /// Pixels per world unit.
    double zoomLevel() const;

    /// Lets the pages follow a new client size; the zoom and the top-left corner stay.
    void resize(SIZE client);

    /// Move the page to a position of the scroll bar's thumb.
    void hThumb(int position);
    void vThumb(int position);

    /// Shows the ranges on a scroll bar, and shows or hides the bar itself where the preferences ask for that.
    void updateScrollBar(ScrollBar bar);
    void updateBothScrollBars();
    /// Whether the scroll bars follow each change.
    bool updateScrollBars() const { return m_updateScrollBars; }
    void updateScrollBars(bool on) { m_updateScrollBars = on; }

    /// Whether the host hears of each change, and may refuse it.
    bool fireEvents() const { return m_fireEvents; }
    void fireEvents(bool on) { m_fireEvents = on; }

    void receive(QVE2DRangeModelEvent* event) override;

private:
    bool hostRefuses(const QVE2DRangeModelEvent& proposal) const;
    void follow(QVERangeChangeKind kind);
    void followZoom();
    void followScroll();
    void extendTo(SIZE client);
    QVERangeModel axisOf(ScrollBar bar) const;
    void showOrHide(ScrollBar bar, const ScrollInfo& info);
    QVETool* currentTool() const;

    QVEGraphDisplay& m_display;
    Ref<QVE2DRangeModel> m_pRangeModel = makeRef<QVE2DRangeModel>();
    QVTransform m_transform;
    bool m_updateScrollBars = true;
    bool m_fireEvents = true;
};

} // namespace qv
