#pragma once

#include "views/QVEObjectView.h"

#include <array>

namespace qv {

class CWnd;
class QVDList;
class QVEConnector;
class QVEEdge;
class QVEFactory;
class QVEGraph;
class QVEGraphObject;
class QVELabel;
class QVENode;
class QVEQTree;

namespace QVCOM {
/// Any other value draws lines.
enum class QVGridTypeEnum : LONG { Lines = 1, Points = 2 };
} // namespace QVCOM

/// Draws a graph's background, its grid and its members, and finds the members under a point or in a rectangle.
///
/// Members are drawn in layers, each in the order of its list: nodes with their connectors, edges, intergraph edges,
/// graph labels, node labels, edge labels, intergraph edge labels. A point query answers what lies on top.
class QVEGraphView : public QVEObjectView {
public:
    explicit QVEGraphView(QVEFactory* factory, COLORREF backgroundColor = 0xFFFFFF);

    /// Copies all but the owner.
    QVEGraphView& operator=(const QVEGraphView& other);
    /// A copy, which becomes the view of `owner` unless that is null.
    virtual Ref<QVEGraphView> clone(QVEFactory* factory, QVEGraph* owner) const;

    QVEGraph* ownerGraph() const { return m_pOwner; }
    void ownerGraph(QVEGraph* graph) { m_pOwner = graph; }

    COLORREF backgroundColor() const { return m_backgroundColor; }
    /// A new colour has the graph redrawn. Answers the colour.
    COLORREF backgroundColor(COLORREF color);

    // The grid. Its settings show at the next paint, and are not saved.

    bool showGrid() const { return m_grid.showGrid; }
    void showGrid(bool on) { m_grid.showGrid = on; }
    QVCOM::QVGridTypeEnum gridType() const { return m_grid.gridType; }
    void gridType(QVCOM::QVGridTypeEnum type) { m_grid.gridType = type; }
    /// The spacing of the finest level, in world units. No grid is drawn unless it is positive.
    LONG gridSize() const { return m_grid.gridSize; }
    void gridSize(LONG size) { m_grid.gridSize = size; }
    /// Levels finer than this on the device are left out, and coarser ones take their place.
    LONG gridMinCellPixels() const { return m_grid.gridMinCellPixels; }
    void gridMinCellPixels(LONG pixels) { m_grid.gridMinCellPixels = pixels; }
    /// How many levels are drawn.
    LONG numSubGrids() const { return m_grid.numSubGrids; }
    void numSubGrids(LONG count) { m_grid.numSubGrids = count; }
    /// The factor from one level to the next. No grid is drawn unless it is at least 2.
    LONG cellsPerSubGrid() const { return m_grid.cellsPerSubGrid; }
    void cellsPerSubGrid(LONG count) { m_grid.cellsPerSubGrid = count; }
    /// The colours of the three levels, finest first.
    COLORREF lineGridColorA() const { return m_grid.lineColors[0]; }
    void lineGridColorA(COLORREF color) { m_grid.lineColors[0] = color; }
    COLORREF lineGridColorB() const { return m_grid.lineColors[1]; }
    void lineGridColorB(COLORREF color) { m_grid.lineColors[1] = color; }
    COLORREF lineGridColorC() const { return m_grid.lineColors[2]; }
    void lineGridColorC(COLORREF color) { m_grid.lineColors[2] = color; }
    COLORREF pointGridColorA() const { return m_grid.pointColors[0]; }
    void pointGridColorA(COLORREF color) { m_grid.pointColors[0] = color; }
    COLORREF pointGridColorB() const { return m_grid.pointColors[1]; }
    void pointGridColorB(COLORREF color) { m_grid.pointColors[1] = color; }
    COLORREF pointGridColorC() const { return m_grid.pointColors[2]; }
    void pointGridColorC(COLORREF color) { m_grid.pointColors[2] = color; }

    // The view protocol.

    void draw(QVEDrawInfo& drawInfo) override;
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    bool hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers) const override;
    bool intersects(const QVRect& /*rect*/, const QVEDrawingLayerInfo* /*layers*/) const override { return true; }
    void readProperty(const QVEData& data) override;
    void writeProperties(QVEDataManager& manager) const override;

    // Drawing.

    virtual void drawBackground(QVEDrawInfo& drawInfo);
    virtual void drawGrid(QVEDrawInfo& drawInfo);
    /// One level of the grid; level 0 is the finest that is drawn.
    void drawLineGrid(QVEDrawInfo& drawInfo, LONG spacing, LONG level) const;
    void drawPointGrid(QVEDrawInfo& drawInfo, LONG spacing, LONG level);
    /// A world length in whole pixels.
    static LONG transformGridSize(LONG length, double zoom) { return truncateToLong(length * zoom); }

    /// Each draws the members of one layer that meet the rectangle. `draw` uses them while the graph has no quad tree.
    virtual void drawNodes(QVEDrawInfo& drawInfo, const QVRect& rect);
    virtual void drawEdges(QVEDrawInfo& drawInfo, const QVRect& rect);
    virtual void drawIntergraphEdges(QVEDrawInfo& drawInfo, const QVRect& rect);
    virtual void drawGraphLabels(QVEDrawInfo& drawInfo, const QVRect& rect);
    virtual void drawNodeLabels(QVEDrawInfo& drawInfo, const QVRect& rect);
    virtual void drawEdgeLabels(QVEDrawInfo& drawInfo, const QVRect& rect);
    virtual void drawIntergraphEdgeLabels(QVEDrawInfo& drawInfo, const QVRect& rect);
    /// Every layer that is switched on, for a rectangle that covers the graph.
    void drawWholeGraph(QVEDrawInfo& drawInfo, const QVRect& rect);
    /// Draws the listed drawing objects, blinking or not; any list may be null. `drawnArea` becomes their bounds.
    virtual void drawObjects(QVEDrawInfo& drawInfo, const QVDList* nodes, const QVDList* edges,
                             const QVDList* graphLabels, const QVDList* nodeLabels, const QVDList* edgeLabels,
                             const QVDList* connectors, QVRect& drawnArea);

    // Queries. Only layers that are switched on are searched; all of them when `layers` is null. With a display, the
    // resize handles of a selected member count as part of it.

    virtual QVENode* nodeAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                            QVEGraphDisplay* display) const;
    virtual QVEEdge* edgeAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                            QVEGraphDisplay* display) const;
    virtual QVELabel* labelAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                              QVEGraphDisplay* display) const;
    virtual QVEConnector* connectorAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                      QVEGraphDisplay* display) const;
    /// A label wins over a connector, that over an edge, and that over a node. The display remembers the answer.
    virtual QVEGraphObject* objectAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                     QVEGraphDisplay* display) const;
    /// The search behind `objectAt`, without the display's memory.
    QVEGraphObject* findObjectAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                 QVEGraphDisplay* display) const;
    static bool hitsLabelHandles(const QVPoint& point, const QVELabel* label, QVEGraphDisplay* display);
    /// Appends the drawing objects that meet the rectangle; when `recursive`, those of a nested graph before its node.
    virtual void collectObjectsInRect(const QVRect& rect, QVDList& found, const QVEDrawingLayerInfo* layers,
                                      bool recursive) const;

    // Hooks that the graph calls, for derived views.

    virtual void preChange() {}
    virtual void postChange() {}
    virtual void onGraphChanged() {}

    // Hooks for a host that takes drops. These answers refuse them: no drop effect, and "not handled".

    virtual DWORD onDragEnter(CWnd* /*window*/, IUnknown* /*data*/, DWORD /*keyFlags*/, POINT /*point*/) { return 0; }
    virtual DWORD onDragOver(CWnd* /*window*/, IUnknown* /*data*/, DWORD /*keyFlags*/, POINT /*point*/) { return 0; }
    virtual DWORD onDragScroll(CWnd* /*window*/, DWORD /*keyFlags*/, POINT /*point*/) { return 0; }
    virtual void onDragLeave(CWnd* /*window*/) {}
    virtual bool onDrop(CWnd* /*window*/, IUnknown* /*data*/, DWORD /*effect*/, POINT /*point*/) { return false; }
    virtual LONG onDropEx(CWnd* /*window*/, IUnknown* /*data*/, DWORD /*defaultEffect*/, DWORD /*allowedEffects*/,
                          POINT /*point*/) {
        return -1;
    }

private:
    struct Grid {
        bool showGrid = false;
        QVCOM::QVGridTypeEnum gridType = QVCOM::QVGridTypeEnum::Lines;
        LONG gridSize = 10;
        LONG gridMinCellPixels = 6;
        LONG numSubGrids = 3;
        LONG cellsPerSubGrid = 5;
        std::array<COLORREF, 3> lineColors{0xFFFFCC, 0xF5EB6D, 0x777C18};
        std::array<COLORREF, 3> pointColors{0x999999, 0xCCCC66, 0x999900};
    };

    QVEQTree* quadTree() const;
    void drawMembers(QVEDrawInfo& drawInfo);

    QVEGraph* m_pOwner = nullptr;
    COLORREF m_backgroundColor;
    Grid m_grid;
    /// Set by the first level of the point grid for the levels after it.
    bool m_largeGridPoints = false;
};

} // namespace qv
