/*
 * Keeps the options of graphs, nodes and edges as plain arrays of numbers, one tailor per layout
 * style, made on demand. `QVTailorSet::make` picks the class from the owner's kind and the style;
 * the constructor fills the values from a constant table, and only then is the owner linked. From
 * there on, a changed value is reported to the owner, and in the hierarchical style the edge ends
 * are updated too. `copyFrom` writes the values directly and so skips both.
 */
#include "toolkit/graph/QVTailors.h"

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVEditBatch.h"

namespace qv {
namespace {

// Each table is in the order of its class's `Index`.
constexpr QVTailor::Option kHGraphOptions[] = {{u"usesPorts", 1}, {u"numberOfLevels"}};
// An option's position here must equal its enumerator, so both change together: index 4 is
// `actualLevelNumber` in each.
constexpr QVTailor::Option kHNodeOptions[] = {{u"leftPorts"},   {u"rightPorts"},         {u"topPorts"},
                                              {u"bottomPorts"}, {u"actualLevelNumber"},  {u"invertible"},
                                              {u"stretchable"}, {u"minStretchableSize"}, {u"sideOffset"}};
constexpr QVTailor::Option kHEdgeOptions[] = {
    {u"sourcePortStyle"}, {u"sourcePortNumber"}, {u"targetPortStyle"}, {u"targetPortNumber"}, {u"nonLeveling"}};
constexpr QVTailor::Option kCNodeOptions[] = {{u"groupID"}};
constexpr QVTailor::Option kSNodeOptions[] = {{u"constrained"}};
constexpr QVTailor::Option kSEdgeOptions[] = {{u"desiredEdgeLength"}};
constexpr QVTailor::Option kTNodeOptions[] = {{u"desiredRootNode"}, {u"isRootNode"}};
constexpr QVTailor::Option kTEdgeOptions[] = {{u"desiredTreeEdge"}, {u"isTreeEdge"}};
constexpr QVTailor::Option kONodeOptions[] = {{u"resizeStyle"}};

/// Makes the one of five tailor classes that is for the style.
template <class... Tailors>
Ref<QVTailor> makeOneOf(QVELayoutStyle style) {
    // Stays null if no class matches; the styles differ, so at most one assignment runs.
    Ref<QVTailor> tailor;
    ((Tailors::kStyle == style ? void(tailor = makeRef<Tailors>()) : void()), ...);
    return tailor;
}

Ref<QVTailor> makeTailor(QVObjectKind kind, QVELayoutStyle style) {
    if (kind == QVObjectKind::Node)
        return makeOneOf<QVHNodeTailor, QVCNodeTailor, QVSNodeTailor, QVTNodeTailor, QVONodeTailor>(style);
    if (kind == QVObjectKind::Edge)
        return makeOneOf<QVHEdgeTailor, QVCEdgeTailor, QVSEdgeTailor, QVTEdgeTailor, QVOEdgeTailor>(style);
    return makeOneOf<QVHGraphTailor, QVCGraphTailor, QVSGraphTailor, QVTGraphTailor, QVOGraphTailor>(style);
}

void followPorts(QVGraphObject& object) {
    // Needs a name to live until the function returns and span the updates of all edges.
    const QVEditBatch batch;
    if (object.kind() == QVObjectKind::Edge) {
        static_cast<QVDEdge&>(object).updateEnds();
    } else if (object.kind() == QVObjectKind::Node) {
        for (QVDEdge* edge : static_cast<QVDNode&>(object).edges())
            edge->updateEnds();
    }
}

} // namespace

// Keeps only a view of the table, which must therefore outlive the tailor.
QVTailor::QVTailor(QVELayoutStyle style, std::span<const Option> options) : m_style(style), m_options(options) {
    m_values.reserve(options.size());
    for (const Option& option : options)
        m_values.push_back(option.initial);
}

void QVTailor::value(std::size_t index, LONG newValue) {
    // The exchange stores the value even without an owner. Writing 3 over 0 goes on to notify;
    // writing 3 again stops here.
    if (std::exchange(m_values[index], newValue) == newValue || !m_pOwner)
        return;
    m_pOwner->aboutToChange();
    if (m_style == QVELayoutStyle::Hierarchical)
        followPorts(*m_pOwner);
}

QVHGraphTailor::QVHGraphTailor() : QVGraphTailor(kStyle, kHGraphOptions) {}
QVHNodeTailor::QVHNodeTailor() : QVNodeTailor(kStyle, kHNodeOptions) {}
QVHEdgeTailor::QVHEdgeTailor() : QVEdgeTailor(kStyle, kHEdgeOptions) {}
QVCNodeTailor::QVCNodeTailor() : QVNodeTailor(kStyle, kCNodeOptions) {}
QVSNodeTailor::QVSNodeTailor() : QVNodeTailor(kStyle, kSNodeOptions) {}
QVSEdgeTailor::QVSEdgeTailor() : QVEdgeTailor(kStyle, kSEdgeOptions) {}
QVTNodeTailor::QVTNodeTailor() : QVNodeTailor(kStyle, kTNodeOptions) {}
QVTEdgeTailor::QVTEdgeTailor() : QVEdgeTailor(kStyle, kTEdgeOptions) {}
QVONodeTailor::QVONodeTailor() : QVNodeTailor(kStyle, kONodeOptions) {}

// A tailor is reference-counted and may outlive its owner, so its back pointer is cleared; later
// writes then merely store.
QVTailorSet::~QVTailorSet() {
    for (const QVELayoutStyle style : kStyles) {
        if (QVTailor* const tailor = find(style))
            tailor->m_pOwner = nullptr;
    }
}

QVTailor* QVTailorSet::make(QVELayoutStyle style, QVGraphObject& owner) {
    // `slot` indexes without a check, so other codes must stop here.
    if (!isStyle(style))
        return nullptr;
    if (!m_pTailors)
        m_pTailors = std::make_unique<std::array<Ref<QVTailor>, kStyles.size()>>();
    Ref<QVTailor>& tailor = slot(style);
    if (!tailor) {
        tailor = makeTailor(owner.kind(), style);
        tailor->m_pOwner = &owner;
    }
    return tailor;
}

// Both objects must be of one kind, as values are matched by index. Where the source has no
// tailor, an existing one is reset, not removed: a `groupID` of 3 returns to 0.
void QVTailorSet::copyFrom(const QVTailorSet& source, QVGraphObject& owner) {
    for (const QVELayoutStyle style : kStyles) {
        const QVTailor* const model = source.find(style);
        QVTailor* const own = model ? make(style, owner) : find(style);
        for (std::size_t i = 0; own && i < own->m_values.size(); ++i)
            own->m_values[i] = model ? model->m_values[i] : own->m_options[i].initial;
    }
}

} // namespace qv
