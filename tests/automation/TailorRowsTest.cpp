/*
 * Sets the layout options of graph, node and edge tailors by name through their automation
 * interfaces and compares the result with the slots that QVTailor::value reads in C++. The first
 * test works from a table of chosen options with the expected slot and stored number. The second
 * walks the options that the tailors report and checks that a put changes one slot and leaves its
 * neighbours. Both fetch the tailor with a getter such as hTailor and share the objects of the
 * AutomationTest fixture.
 */
#include "automation/AutomationFixture.h"
#include "automation/EdgeInterface.h"
#include "automation/GraphInterface.h"

namespace qv {
namespace {

using TailorRows = AutomationTest;

TEST_F(TailorRows, SetEachLayoutsOptionsByName) {
    // Two rows come first and an option takes two more, its get and its put: 2 + 9 * 2 = 20 for a
    // node's hierarchical tailor and 2 + 5 * 2 = 12 for an edge's.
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
        // A true option is expected as 1 in its slot, not as the -1 of VARIANT_TRUE.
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
        // The getter must hand out the very tailor that C++ sees, or the slot check below would
        // look at another object.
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

TEST_F(TailorRows, SetEveryOptionByItsNameIntoItsOwnSlotAlone) {
    int options = 0;
    for (QVCounted* object : std::initializer_list<QVCounted*>{graph, left, edge}) {
        for (const char16_t* getter : {u"hTailor", u"cTailor", u"sTailor", u"tTailor", u"oTailor"}) {
            QVTailor* const tailor = dynamic_cast<QVTailor*>(objectIn(getProperty(*object, getter)));
            ASSERT_TRUE(tailor) << toUtf8(getter);
            IDispatch& face = *tailor->pInterface();
            std::size_t puts = 0;
            for (const MemberInfo& member : typeInfoOf(&face)->members())
                puts += member.kind == MemberKind::PropertyPut ? 1 : 0;
            EXPECT_EQ(puts, tailor->options().size()) << toUtf8(getter);

            for (std::size_t i = 0; i < tailor->options().size(); ++i) {
                const QVTailor::Option& option = tailor->options()[i];
                std::vector<LONG> expected;
                for (std::size_t j = 0; j < tailor->options().size(); ++j)
                    expected.push_back(tailor->value(j));
                // Flips the option between zero and non-zero, 0 to 1 and 7 to 0, so the put is a
                // real change whatever the slot held.
                expected[i] = tailor->value(i) == 0 ? 1 : 0;
                EXPECT_EQ(invokeByName(face, option.name, DISPATCH_PROPERTYPUT, {expected[i]}).status, S_OK)
                    << toUtf8(option.name);
                for (std::size_t j = 0; j < expected.size(); ++j)
                    EXPECT_EQ(tailor->value(j), expected[j]) << toUtf8(option.name) << " and " << j;
                ++options;
            }
        }
    }
    // The sum guards against loops that run over empty option lists: 24 options in total, where a
    // tailor without options adds nothing.
    EXPECT_EQ(options, 2 + 9 + 1 + 1 + 2 + 1 + 5 + 1 + 2);
}

} // namespace
} // namespace qv
