/*
 * Checks the option sets, called tailors, that graphs, nodes and edges hold for each layout style:
 * their values survive files and clones, they are made on request, a changed value reaches the
 * graph's saving state, and a referenced tailor outlives its object. Both helpers walk kStyles and
 * the options in the same order, so their nested vectors compare directly. The file tests read
 * back through a second manager of the same factory.
 */
#include "support/TemporaryFolder.h"
#include "toolkit/graph/DrawingFixture.h"
#include "toolkit/graph/QVDGraphFile.h"

namespace qv {
namespace {

constexpr std::array kStyles{QVELayoutStyle::Hierarchical, QVELayoutStyle::Circular, QVELayoutStyle::Symmetric,
                             QVELayoutStyle::Tree, QVELayoutStyle::Orthogonal};

/// Gives every option of every tailor of the object a value of its own, and answers them all, style by style.
template <class Object>
std::vector<std::vector<LONG>> fillTailors(Object& object, LONG seed) {
    std::vector<std::vector<LONG>> values;
    for (const QVELayoutStyle style : kStyles) {
        QVTailor* const tailor = object.tailor(style);
        EXPECT_EQ(tailor->layoutStyle(), style);
        EXPECT_EQ(tailor->owner(), &object);
        std::vector<LONG>& own = values.emplace_back();
        for (std::size_t i = 0; i < tailor->options().size(); ++i) {
            // The tests pass seeds of 1 or more, so no option keeps its initial value: with seed
            // 2, option 3 with an initial value of 10 gets 15. A lost value thus shows as a
            // difference.
            tailor->value(i, tailor->options()[i].initial + seed + static_cast<LONG>(i));
            own.push_back(tailor->value(i));
        }
    }
    return values;
}

template <class Object>
std::vector<std::vector<LONG>> tailorValues(Object& object) {
    std::vector<std::vector<LONG>> values;
    for (const QVELayoutStyle style : kStyles) {
        std::vector<LONG>& own = values.emplace_back();
        // Asking by style makes a missing tailor, so one that a file or clone dropped would report
        // initial values here, which differ from the filled ones.
        const QVTailor* const tailor = object.tailor(style);
        for (std::size_t i = 0; i < tailor->options().size(); ++i)
            own.push_back(tailor->value(i));
    }
    return values;
}

TEST(Tailors, EveryOptionSurvivesAFileAndACopy) {
    Drawing drawing;
    QVDNode* const a = drawing.node({});
    QVDNode* const b = drawing.node({100, 0});
    QVDEdge* const edge = drawing.edge(a, b);
    const auto graphValues = fillTailors(*drawing.graph, 1);
    const auto nodeValues = fillTailors(*a, 2);
    const auto edgeValues = fillTailors(*edge, 3);

    const TemporaryFolder folder;
    ASSERT_EQ(drawing.manager->writeFile(folder.file("tailors.qvg")), QVFileResult::Ok);
    const Ref<QVDGraphManager> manager = drawing.factory->newGraphManager();
    ASSERT_EQ(manager->readFile(folder.file("tailors.qvg"), *drawing.factory->newGrammar()), QVFileResult::Ok);
    QVDGraph& graph = *manager->currentGraph();
    EXPECT_EQ(tailorValues(graph), graphValues);
    // Only the node added first was filled, so this also relies on the file keeping the order of
    // nodes.
    EXPECT_EQ(tailorValues(*graph.nodes().first()), nodeValues);
    EXPECT_EQ(tailorValues(*graph.edges().first()), edgeValues);
    EXPECT_EQ(tailorValues(*a->clone()), nodeValues);
    EXPECT_EQ(tailorValues(*edge->clone()), edgeValues);
    EXPECT_EQ(tailorValues(*drawing.graph->clone()), graphValues);
}

TEST(Tailors, AreMadeOnlyWhenAskedForAndKeptThroughAFile) {
    Drawing drawing;
    QVDNode* const node = drawing.node({});
    // Reading through options gives the initial value without making a tailor, as the next check
    // confirms.
    EXPECT_EQ(node->options<QVCNodeTailor>().groupID(), 0);
    EXPECT_EQ(node->findTailor<QVCNodeTailor>(), nullptr);
    EXPECT_EQ(node->tailor(QVELayoutStyle::None), nullptr);
    EXPECT_EQ(node->tailor(QVELayoutStyle::Current), nullptr);

    // A tailor with nothing but initial values, or none at all, still counts for the graph.
    drawing.graph->tailor(QVELayoutStyle::Symmetric);
    drawing.graph->tailor(QVELayoutStyle::Tree);
    EXPECT_TRUE(drawing.graph->hasTailor(QVELayoutStyle::Symmetric));
    EXPECT_FALSE(drawing.graph->hasLayoutTailor());
    const TemporaryFolder folder;
    ASSERT_EQ(drawing.manager->writeFile(folder.file("made.qvg")), QVFileResult::Ok);
    const Ref<QVDGraphManager> manager = drawing.factory->newGraphManager();
    ASSERT_EQ(manager->readFile(folder.file("made.qvg"), *drawing.factory->newGrammar()), QVFileResult::Ok);
    const QVDGraph& graph = *manager->currentGraph();
    EXPECT_TRUE(graph.hasTailor(QVELayoutStyle::Symmetric));
    EXPECT_TRUE(graph.hasTailor(QVELayoutStyle::Tree));
    EXPECT_FALSE(graph.hasLayoutTailor());
    EXPECT_EQ(graph.nodes().first()->findTailor<QVCNodeTailor>(), nullptr);
}

TEST(Tailors, ANewValueMarksTheGraphAsChanged) {
    Drawing drawing;
    QVDNode* const node = drawing.node({});
    drawing.manager->setState(0);
    // Neither making the tailor nor writing false counts as a change, because the option is
    // already false; switching it to true does.
    node->tailor<QVSNodeTailor>().constrained(false);
    EXPECT_FALSE(drawing.graph->needsSaving());
    node->tailor<QVSNodeTailor>().constrained(true);
    EXPECT_TRUE(drawing.graph->needsSaving());
    drawing.graph->tailor<QVHGraphTailor>().prepare(5);
    EXPECT_EQ(drawing.graph->options<QVHGraphTailor>().numberOfLevels(), 5);
}

TEST(Tailors, OutliveTheirObjectWithoutAnOwner) {
    Drawing drawing;
    Ref<QVDNode> node = drawing.node({});
    const Ref<QVTailor> kept = node->tailor(QVELayoutStyle::Tree);
    drawing.graph->removeNode(node);
    // The node is out of the graph but still held by the local reference, so the owner remains.
    // Dropping that reference destroys the node, and the owner turns null instead of dangling.
    EXPECT_EQ(kept->owner(), node.get());
    node = nullptr;
    EXPECT_EQ(kept->owner(), nullptr);
    // Values can still be written and read when there is no owner left to tell.
    kept->value(0, 1);
    EXPECT_EQ(kept->value(0), 1);
    EXPECT_EQ(drawing.fault(), "");
}

} // namespace
} // namespace qv
