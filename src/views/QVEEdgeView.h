#pragma once

#include "platform/Cursor.h"
#include "views/QVEObjectView.h"

#include <optional>
#include <vector>

namespace qv {

class CDC;
class QVEEdge;
class QVEFactory;
class QVPEdge;
class QVPNode;
class QVRoutePoints;
enum class QVEdgeEnd;

/// Draws an edge as its route with an arrowhead at the target end and, while it is selected, handles on its bends.
/// Tolerances are in pixels, which the edge's graph turns into world units.
class QVEEdgeView : public QVEObjectView {
public:
    using Polyline = std::vector<POINT>;

    explicit QVEEdgeView(QVEFactory* factory, LONG width = 1);

    /// Copies all but the owner.
    QVEEdgeView& operator=(const QVEEdgeView& other);
    /// A copy, which becomes the view of `owner` unless that is null.
    virtual Ref<QVEEdgeView> clone(QVEFactory* factory, QVEEdge* owner) const;

    QVEEdge* ownerEdge() const { return m_pOwner; }
    void ownerEdge(QVEEdge* edge);

    /// Both are in world units. A new value has the edge redrawn.
    LONG width() const { return m_width; }
    void width(LONG width);
    QVTuple arrowHeadSize() const { return m_arrowHeadSize; }
    void arrowHeadSize(QVTuple size);

    bool disableDragEdge() const { return flag(kDisableDragEdge); }
    void disableDragEdge(bool on) { flag(kDisableDragEdge, on); }
    bool disableReconnectEdge() const { return flag(kDisableReconnectEdge); }
    void disableReconnectEdge(bool on) { flag(kDisableReconnectEdge, on); }

    // The view protocol.

    void draw(QVEDrawInfo& drawInfo) override;
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    /// The pen's half, and the reach of the selection.
    LONG pixelReach() const override;
    bool hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers) const override;
    bool intersects(const QVRect& rect, const QVEDrawingLayerInfo* layers) const override;
    bool onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    bool onSetCursor(const QVESetCursorEvent& event) override;
    void readProperty(const QVEData& data) override;
    void writeProperties(QVEDataManager& manager) const override;
    /// The layout options, and then the properties of the base.
    void writeTailorProperties(QVEDataManager& manager) const;
    /// Draws a sample of the width with this index for an inspector.
    static void drawWidthChoice(CDC& dc, const RECT& rect, int index);

    // The route.

    /// The first one under the point, counted from the source end; null when there is none.
    virtual QVPEdge* segmentAt(const QVPoint& point) const;
    virtual QVPNode* bendAt(const QVPoint& point) const;
    /// Whether an end is nearer than `tolerance` world units on both axes. The source end is tried first.
    bool hitTestEnds(const QVPoint& point, bool& atSource, LONG tolerance) const;
    /// The end that a press at the point would pick up to reconnect it.
    std::optional<QVEdgeEnd> reconnectableEndAt(const QVPoint& point) const;
    /// The cursor that tells what a press at the point would do; nothing where it would do nothing.
    std::optional<Cursor> cursorAt(const QVPoint& point) const;
    /// The route's length in pixels; above both low-resolution thresholds while invisible objects are drawn.
    LONG deviceLength(const QVEDrawInfo& drawInfo) const;

    // Drawing, with the pen and the brush that `draw` has selected.

    void drawEdge(QVEDrawInfo& drawInfo);
    virtual void drawRoute(QVEDrawInfo& drawInfo);
    virtual void drawHandles(QVEDrawInfo& drawInfo);
    /// Called for both ends; this class draws at the target end only.
    virtual void drawArrowHead(QVEDrawInfo& drawInfo, QVPoint from, QVPoint tip, bool atTarget);
    /// The pieces of the route near the drawing surface. A piece that enters from outside starts a whole number of dash
    /// periods from the route's start, so that a dashed pen keeps its pattern.
    std::vector<Polyline> clippedDevicePolylines(const QVEDrawInfo& drawInfo) const;
    LONG arrowHeadOverhang(const QVRoutePoints& points) const;

    // Hooks that the edge calls, for derived views.

    virtual LONG reservedEdgeQuery() const { return 0; }
    virtual void preChange() {}
    virtual void postChange() {}

private:
    static constexpr std::uint32_t kDisableDragEdge = 1U << 2;
    static constexpr std::uint32_t kDisableReconnectEdge = 1U << 3;

    std::optional<std::size_t> segmentIndexAt(const QVPoint& point) const;
    int devicePenWidth(const QVEDrawInfo& drawInfo) const;
    void drawArrowHeadAt(QVEDrawInfo& drawInfo, QVEdgeEnd end);

    QVEEdge* m_pOwner = nullptr;
    LONG m_width;
    QVTuple m_arrowHeadSize{6, 8};
};

} // namespace qv
