#pragma once

#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/events/QVECommandEvent.h"
#include "model/events/QVEGraphManagerView.h"
#include "model/objects/EditorObjects.h"
#include "platform/TextEngine.h"
#include "support/Canvas.h"
#include "support/Printers.h"
#include "views/QVEConnectorView.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

#include <gmock/gmock.h>

namespace qv {

constexpr COLORREF kNodeGray = 0xC0C0C0;
constexpr COLORREF kSelectionBlue = 0xFF9900;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00C000;
constexpr COLORREF kCyan = 0xFFFF00;

/// Counts the requests to redraw that a graph manager sends from now on.
struct RedrawCounter : QVEGraphManagerView {
    explicit RedrawCounter(QVEGraphManager& manager) { manager.attachReceiver(this); }
    void receive(QVECommandEvent* event) override { count += dynamic_cast<QVERedrawRectEvent*>(event) ? 1 : 0; }

    int count = 0;
};

/// Counts the texts that the fonts are asked to measure while it lives, and leaves the work to the engine in use.
class MeasureCounter : TextEngine {
public:
    MeasureCounter() { install(this); }
    ~MeasureCounter() override { install(&m_engine); }

    int count = 0;

private:
    FontMetrics metrics(const LOGFONTW& font) override { return m_engine.metrics(font); }
    int advance(const LOGFONTW& font, StringView text) override {
        ++count;
        return m_engine.advance(font, text);
    }
    TextMask rasterize(const LOGFONTW& font, StringView text, const RECT& wanted) override {
        return m_engine.rasterize(font, text, wanted);
    }

    TextEngine& m_engine = current();
};

/// Lines of one letter each, every one a letter of its own that is shaped whole, so that each line is measured anew.
inline String distinctLines(int count) {
    constexpr char16_t kFirstIdeograph = 0x4E00;
    String text;
    for (int i = 0; i < count; ++i)
        text.append({static_cast<char16_t>(kFirstIdeograph + i), u'\n'});
    return text;
}

/// An empty graph, and a canvas that shows the world's origin at the pixel (100, 100).
class ViewTest : public testing::Test {
protected:
    ViewTest() { zoomTo(1); }

    void zoomTo(double zoom, QVDTuple origin = {100, 100}) {
        transform = QVTransform({}, {1, -1}, origin, {zoom, zoom});
        graph->deviceScale(1 / zoom);
    }

    QVEDrawInfo drawInfo(QVEDrawTarget target = QVEDrawTarget::Screen) {
        return {nullptr, canvas.dc, transform, layers, canvas.bitmap.rect(), target};
    }

    void paint(QVEDrawTarget target = QVEDrawTarget::Screen) { paint(canvas.bitmap, target); }
    void paint(CBitmap& bitmap, QVEDrawTarget target = QVEDrawTarget::Screen, POINT origin = {}) {
        RasterDC dc(bitmap, origin);
        QVEDrawInfo info(nullptr, dc, transform, layers, dc.bounds(), target);
        graph->draw(info);
    }

    COLORREF colorAt(QVPoint world) const {
        const POINT pixel = transform.devicePoint(world);
        return canvas.at(pixel.x, pixel.y);
    }

    QVENode* addNode(QVPoint center, QVTuple size = {40, 40}, StringView name = {}) {
        QVENode* node = graph->newNode(center, size);
        node->name(name);
        return node;
    }

    /// An edge with exactly this route, between invisible nodes of no size.
    QVEEdge* addEdge(const std::vector<QVPoint>& route) {
        QVEEdge* edge = graph->newEdge(addNode(route.front(), {}), addNode(route.back(), {}));
        edge->setBends(std::span(route).subspan(1, route.size() - 2));
        editorPart(edge->sourceNode())->visible(false);
        editorPart(edge->targetNode())->visible(false);
        return edge;
    }

    /// Gives a label a fixed box and a colour.
    template <class Label>
    static Label* placed(Label* label, const QVRect& box, COLORREF color = kGreen) {
        label->labelView()->fitToNameMode(QVCOM::QVNameFitModeEnum::NoFit);
        label->labelView()->backgroundColor(color);
        label->setTextRect(box);
        return label;
    }

    /// Enough nodes, far away, for the graph to get a quad tree.
    void growQuadTree() {
        for (LONG i = 0; !graph->qTree() && i < 5000; ++i)
            addNode({5000 + 50 * (i % 40), 5000 + 50 * (i / 40)});
        ASSERT_TRUE(graph->qTree());
    }

    Ref<QVEFactory> factory = makeRef<QVEFactory>();
    Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::None);
    QVEGraph* graph = manager->currentGraph();
    QVEDrawingLayerInfo layers;
    QVTransform transform;
    Canvas canvas{200, 200};
};

} // namespace qv
