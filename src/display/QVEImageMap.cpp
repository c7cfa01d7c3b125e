/*
 * Writes the area elements of a client-side image map as text appended to the caller's string.
 * buildAreas makes one AreaWriter, whose walk goes from a graph to its edges, nodes and labels
 * and, through a node's child graph, back into itself. An object that passes hasArea is turned
 * into a shape in picture coordinates, and area() alone writes the element with its tooltip and
 * link. The order of the walk is the stacking order of the map, so moving a step changes which
 * object answers a click. newMapName shares nothing with the walk.
 */
#include "display/QVEImageMap.h"

#include "display/QVEDrawingLayerInfo.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"
#include "views/QVEEdgeView.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace qv {
namespace {

/// Nearly round ellipses become circles.
constexpr LONG kRoundTolerance = 3;
/// Added to an edge's width for the band that can be clicked.
constexpr LONG kEdgeBandMargin = 5;

String numbers(std::initializer_list<LONG> values) {
    String text;
    for (const LONG value : values) {
        // Testing the text instead of an index works because a number adds at least one character;
        // {3, 4, 5} gives "3,4,5" with no comma at the end.
        if (!text.empty())
            text += u',';
        text += toString(value);
    }
    return text;
}

// Keeps references to the transform, the layers and the output, and a view of the attributes, so
// it must not outlive the arguments of buildAreas.
class AreaWriter {
public:
    AreaWriter(const QVTransform& transform, const QVEDrawingLayerInfo& layers, String& html, StringView areaAttributes,
               bool completeUrl)
        : m_transform(transform), m_layers(layers), m_html(html), m_attributes(areaAttributes),
          m_completeUrl(completeUrl) {}

    void graph(const QVEGraph& graph) {
        const bool showsIntergraph = m_layers.showIntergraphEdges() || m_layers.showIntergraphEdgeLabels();
        if (showsIntergraph) {
            // The loop variable hides the method of the same name, hence the explicit this.
            for (QVDEdge* edge : graph.intergraphEdges())
                this->edge(*editorPart(edge), m_layers.showIntergraphEdges(), m_layers.showIntergraphEdgeLabels());
        }
        if (m_layers.showEdges() || m_layers.showEdgeLabels()) {
            for (QVDEdge* edge : graph.edges())
                this->edge(*editorPart(edge), m_layers.showEdges(), m_layers.showEdgeLabels());
        }
        if (m_layers.showNodes() || m_layers.showNodeLabels()) {
            for (QVDNode* node : graph.nodes())
                this->node(*editorPart(node));
        }
        if (m_layers.showGraphLabels()) {
            for (QVGraphLabel* label : graph.labels())
                rectArea(*editorPart(label));
        }
        // The graph's own rectangle lies behind its members and must come last, or it would take
        // their clicks. No layer switch governs it.
        rectArea(graph);
    }

private:
    void edge(const QVEEdge& edge, bool showsEdge, bool showsLabels) {
        if (showsLabels) {
            for (QVEdgeLabel* label : edge.labels())
                rectArea(*editorPart(label));
        }
        if (showsEdge && hasArea(edge))
            edgeAreas(edge);
    }

    void node(const QVENode& node) {
        if (m_layers.showNodeLabels()) {
            for (QVNodeLabel* label : node.labels())
                rectArea(*editorPart(label));
        }
        // With nodes switched off, connectors and child graphs are left out too, but the node
        // labels above have already been written.
        if (!m_layers.showNodes())
            return;
        if (m_layers.showConnectors()) {
            for (QVConnector* connector : node.connectors())
                rectArea(*editorPart(connector));
        }
        // The contents of a child graph go before the node that holds them, since the node's area
        // would otherwise cover them.
        if (const QVEGraph* child = editorPart(node.childGraph()))
            graph(*child);
        if (hasArea(node))
            nodeArea(node);
    }

    // A tooltip alone is enough for an area, which then carries nohref. An object with neither
    // gets none and leaves the click to a later area.
    static bool hasArea(const QVEObject& object) { return !object.toolTipText().empty() || !object.url().empty(); }

    template <class Object>
    void rectArea(const Object& object) {
        if (hasArea(object))
            area(object, u"rect", rectNumbers(m_transform.transformSize(object.bounds())));
    }

    static String rectNumbers(const RECT& rect) { return numbers({rect.left, rect.top, rect.right, rect.bottom}); }

    void nodeArea(const QVENode& node) {
        const RECT box = m_transform.transformSize(node.box());
        const POINT center = box.center();
        const QVShape& shape = node.shape();
        // Image maps have no ellipse shape. A box of 40 by 43 becomes a circle of radius 20; one
        // of 40 by 44 falls through to its bounding rectangle.
        if (shape.kind() == QVShapeKind::Ellipse && std::abs(box.width() - box.height()) <= kRoundTolerance) {
            area(node, u"circ", numbers({center.x, center.y, box.width() / 2}));
        } else if (shape.kind() == QVShapeKind::Polygon && !shape.points().empty()) {
            String corners;
            for (const QVPoint point : shape.points()) {
                if (!corners.empty())
                    corners += u',';
                // Shape points are relative to the centre, with 1000 for half the box and y
                // pointing up. For a centre of (100, 50) and a box of 80 by 60, the point (1000,
                // 1000) becomes (140, 20). The product is formed in 64 bits and clamped
                // afterwards.
                corners += numbers({saturate(center.x + std::int64_t{box.width()} * point.x / 2000),
                                    saturate(center.y - std::int64_t{box.height()} * point.y / 2000)});
            }
            area(node, u"poly", corners);
        } else {
            area(node, u"rect", rectNumbers(box));
        }
    }

    /// A band around each segment of the route; a segment of no length has none.
    void edgeAreas(const QVEEdge& edge) {
        const QVEEdgeView* view = edge.edgeView();
        const LONG width = view ? view->width() : 1;
        // An edge of width 1 at scale 1 gets (1 + 5) / 2 = 3 pixels on either side of its line.
        const double halfWidth = (width + kEdgeBandMargin) * m_transform.horizontalScale() / 2;
        const QVRoutePoints route = edge.points();
        for (std::size_t i = 0; i + 1 < route.size(); ++i) {
            const POINT a = m_transform.devicePoint(route[i]);
            const POINT b = m_transform.devicePoint(route[i + 1]);
            const double dx = static_cast<double>(b.x) - a.x;
            const double dy = static_cast<double>(b.y) - a.y;
            const double length = std::hypot(dx, dy);
            if (length == 0)
                continue;
            // The offset at right angles to the segment. From (0, 0) to (10, 0) with a half width
            // of 3 it is (0, -3), and the corners run (10, 3), (10, -3), (0, -3), (0, 3). Keep
            // that order: swapping two corners would make the outline cross itself.
            const POINT n{roundToLong(halfWidth * dy / length), roundToLong(-halfWidth * dx / length)};
            area(edge, u"poly",
                 numbers({saturatedDifference(b.x, n.x), saturatedDifference(b.y, n.y), saturatedSum(b.x, n.x),
                          saturatedSum(b.y, n.y), saturatedSum(a.x, n.x), saturatedSum(a.y, n.y),
                          saturatedDifference(a.x, n.x), saturatedDifference(a.y, n.y)}));
        }
    }

    /// Empty for an object without a URL, and for one whose URL may not be followed.
    String linkOf(const QVEObject& object) const {
        const String& url = object.url();
        if (url.empty())
            return {};
        // The check comes after completion so that it judges the very string that is written into
        // href.
        String link = m_completeUrl ? completedUrl(url) : url;
        return isFollowableUrl(link) ? link : String();
    }

    void area(const QVEObject& object, StringView shape, StringView coordinates) {
        m_html += u"\t<area";
        if (const String& tip = object.toolTipText(); !tip.empty()) {
            const String text = htmlEscaped(tip);
            m_html += u" alt=\"" + text + u"\" title=\"" + text + u'"';
        }
        if (const String link = linkOf(object); !link.empty())
            m_html += u" href=\"" + htmlEscaped(link) + u'"';
        else
            m_html += u" nohref";
        if (!m_attributes.empty()) {
            m_html += u' ';
            m_html += m_attributes;
        }
        m_html += u" shape=\"";
        m_html += shape;
        m_html += u"\" coords=\"";
        m_html += coordinates;
        m_html += u"\">\r\n";
    }

    const QVTransform& m_transform;
    const QVEDrawingLayerInfo& m_layers;
    String& m_html;
    StringView m_attributes;
    bool m_completeUrl;
};

} // namespace

// Replaces character by character and never rescans its output, so the ampersand of a new entity
// stays as it is. Text that is already escaped is escaped again: "&lt;" becomes "&amp;lt;".
String htmlEscaped(StringView text) {
    String escaped;
    escaped.reserve(text.size());
    for (const char16_t character : text) {
        switch (character) {
        case u'&': escaped += u"&amp;"; break;
        case u'<': escaped += u"&lt;"; break;
        case u'>': escaped += u"&gt;"; break;
        case u'"': escaped += u"&quot;"; break;
        case u'\'': escaped += u"&#39;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

void buildAreas(const QVEGraph& graph, const QVTransform& transform, const QVEDrawingLayerInfo& layers, String& html,
                StringView areaAttributes, bool completeUrl) {
    AreaWriter(transform, layers, html, areaAttributes, completeUrl).graph(graph);
}

String newMapName() {
    std::random_device source;
    // The distribution yields unsigned because the standard does not allow character types here;
    // its range keeps each draw within one byte.
    std::uniform_int_distribution<unsigned> byte(0, 255);
    const auto next = [&] { return byte(source); };
    const unsigned long data1 = static_cast<unsigned long>(next()) << 24 | next() << 16 | next() << 8 | next();
    const unsigned data2 = next() << 8 | next();
    const unsigned data3 = next() << 8 | next();
    unsigned data4[8];
    for (unsigned& value : data4)
        value = next();
    char text[100]; // as much as the format could make of any numbers
    std::snprintf(text, sizeof text, "%.8lX-%.4X-%.4X-%.2X%.2X-%.2X%.2X%.2X%.2X%.2X%.2X", data1, data2, data3, data4[0],
                  data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return fromUtf8(text);
}

} // namespace qv
