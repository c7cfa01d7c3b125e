#include "automation/AutomationFixture.h"
#include "automation/EdgeInterface.h"
#include "automation/GraphInterface.h"

namespace qv {
namespace {

using TailorRows = AutomationTest;

TEST_F(TailorRows, SetEachLayoutsOptionsByName) {
    static_assert(QVTailorRows::kRowCount == 2 && QVHNodeTailorRows::kRowCount == 20 &&
                  QVHEdgeTailorRows::kRowCount == 12);
    const auto option = [](QVTailor* tailor, std::size_t index) { return tailor->value(index); };
    const struct {
        QVCounted& object;
        const char16_t* getter;
        QVTailor* tailor;
        const char16_t* name;
        Variant value;
        std::size_t index;
        LONG stored;
    } cases[] = {
        {*graph, u"hTailor", graph->tailor(QVELayoutStyle::Hierarchical), u"usesPorts", false, 0, 0},
        {*left, u"hTailor", left->tailor(QVELayoutStyle::Hierarchical), u"sideOffset", 7, 8, 7},
        {*left, u"cTailor", left->tailor(QVELayoutStyle::Circular), u"groupID", 3, 0, 3},
        {*left, u"sTailor", left->tailor(QVELayoutStyle::Symmetric), u"constrained", true, 0, 1},
        {*left, u"tTailor", left->tailor(QVELayoutStyle::Tree), u"isRootNode", true, 1, 1},
        {*left, u"oTailor", left->tailor(QVELayoutStyle::Orthogonal), u"resizeStyle", 1, 0, 1},
        {*edge, u"hTailor", edge->tailor(QVELayoutStyle::Hierarchical), u"targetPortNumber", 2, 3, 2},
        {*edge, u"sTailor", edge->tailor(QVELayoutStyle::Symmetric), u"desiredEdgeLength", 90, 0, 90},
        {*edge, u"tTailor", edge->tailor(QVELayoutStyle::Tree), u"desiredTreeEdge", true, 0, 1},
    };
    for (const auto& [object, getter, tailor, name, value, index, stored] : cases) {
        const LateResult got = getProperty(object, getter);
        ASSERT_EQ(objectIn(got), tailor) << toUtf8(name);
        IDispatch& face = *got.value.pdispVal;
        EXPECT_EQ(invokeByName(face, name, DISPATCH_PROPERTYPUT, {value}).status, S_OK) << toUtf8(name);
        EXPECT_EQ(option(tailor, index), stored) << toUtf8(name);
        EXPECT_EQ(textOf(invokeByName(face, u"layoutStyle", DISPATCH_PROPERTYGET).value),
                  std::to_string(static_cast<LONG>(tailor->layoutStyle())));
    }

    // The options stand in their rows, after those of the object and the tailor.
    IDispatch* const tailor = getProperty(*left, u"hTailor").value.pdispVal;
    LONG ports = 0;
    EXPECT_EQ(callRow(tailor, 3, &ports), S_OK);
    EXPECT_EQ(ports, left->tailor(QVELayoutStyle::Hierarchical)->value(0));
}

} // namespace
} // namespace qv
