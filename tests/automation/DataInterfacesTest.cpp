/*
 * Checks how automation clients read data items and write properties through a data manager. The
 * first tests call the two interfaces by row number and by name on objects made on the spot, with
 * a minimal manager that records which writes reach its class. The last test makes the whole trip:
 * a host adds properties from its write event while a graph is saved, and a second manager loads
 * the file and hands the attributes back as items. Both events run through the same fixture, so it
 * can compare what it wrote with what it got back.
 */
#include "automation/DataInterfaces.h"
#include "display/DisplayFixture.h"
#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"
#include "support/Automation.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::HasSubstr;
using testing::Not;

// Clients compiled against the table call by position, so the order of rows is fixed. Rows count
// from 1: row 1 answers 1, the data type of an item that holds a LONG, and row 4 its value, 5.
TEST(DataInterface, HasItsRowsInTheirOrder) {
    const auto weight = makeRef<QVEData>(u"weight", LONG{5});
    auto& table = wrapperOf<QVCOM::QVData>(*weight);
    EXPECT_EQ(typeInfoOf(&table)->members().size(), 8U);
    LONG value = 0;
    EXPECT_EQ(callRow(&table, 1, &value), S_OK);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(callRow(&table, 4, &value), S_OK);
    EXPECT_EQ(value, 5);
    VARIANT_BOOL same = VARIANT_FALSE;
    Bstr upper(u"WEIGHT");
    // Names are compared without regard to case, so WEIGHT matches weight.
    EXPECT_EQ(callRow(&table, 3, static_cast<BSTR>(upper), &same), S_OK);
    EXPECT_EQ(same, VARIANT_TRUE);
    EXPECT_EQ(callRow(&table, 3, static_cast<BSTR>(upper), static_cast<VARIANT_BOOL*>(nullptr)), E_POINTER);
    EXPECT_EQ(textOf(getProperty(*weight, u"name").value), "weight");

    // A null name counts as an empty one: it does not match weight, but it matches an item whose
    // name is empty.
    EXPECT_EQ(textOf(callMethod(*weight, u"nameIs", {nullptr}).value), "False");
    EXPECT_EQ(textOf(callMethod(*makeRef<QVEData>(u"", 1.5), u"nameIs", {nullptr}).value), "True");
}

// A getter that does not suit the item's type succeeds with a zero or empty value and does not
// convert: the text 12 reads as integer 0, and the real 2.5 as integer 0, not 2.
TEST(DataInterface, ReadsAnItemOfAnyTypeThroughEveryGetter) {
    const struct {
        Ref<QVEData> item;
        const char* dataType;
        // Longs, flags and colors can all be read here. The color 0xFFFFFFFF comes out as -1,
        // because its 32 bits are read as a signed number.
        const char* integer;
        const char* real;
        const char* text;
        // True for the items whose integer reading is not 0, such as -7. The real 2.5 reads as
        // False, since its integer reading is 0.
        const char* flag;
        // Gives the same number as the integer getter in each of these rows.
        const char* color;
    } cases[] = {
        {makeRef<QVEData>(u"n", LONG{-7}), "1", "-7", "0", "", "True", "-7"},
        {makeRef<QVEData>(u"r", 2.5), "2", "0", "2.5", "", "False", "0"},
        {makeRef<QVEData>(u"s", u"12"), "3", "0", "0", "12", "False", "0"},
        {makeRef<QVEData>(u"b", true), "4", "1", "0", "", "True", "1"},
        {makeRef<QVEData>(u"c", COLORREF{0xFFFFFFFF}), "6", "-1", "0", "", "True", "-1"},
        {makeRef<QVEData>(u"f", static_cast<QVEFontHolder*>(nullptr)), "7", "0", "0", "", "False", "0"},
        {makeRef<QVEData>(u"none"), "0", "0", "0", "", "False", "0"},
    };
    for (const auto& [item, dataType, integer, real, text, flag, color] : cases) {
        const std::string name = toUtf8(item->name());
        EXPECT_EQ(textOf(getProperty(*item, u"dataType").value), dataType) << name;
        EXPECT_EQ(textOf(getProperty(*item, u"integerValue").value), integer) << name;
        EXPECT_EQ(textOf(getProperty(*item, u"realValue").value), real) << name;
        EXPECT_EQ(textOf(getProperty(*item, u"stringValue").value), text) << name;
        EXPECT_EQ(textOf(getProperty(*item, u"boolValue").value), flag) << name;
        EXPECT_EQ(textOf(getProperty(*item, u"colorValue").value), color) << name;
    }
}

/// Of all data managers, answers only for the writes that every one must have.
struct LeastDataManager : QVEDataManager {
    void writeLong(StringView name, LONG, StringId, LONG, LONG) override { written.emplace_back(name); }
    void writeDouble(StringView name, double, StringId, double, double) override { written.emplace_back(name); }
    void writeString(StringView name, StringView, StringId, bool) override { written.emplace_back(name); }
    // The names in the order in which the writes arrived; values and limits are not kept.
    std::vector<String> written;
};

TEST(DataManagerInterface, LeavesTheWritesToTheManagersClass) {
    const auto manager = makeRef<LeastDataManager>();
    auto& table = wrapperOf<QVCOM::QVDataManager>(*manager);
    EXPECT_EQ(typeInfoOf(&table)->members().size(), 8U);
    // Starts out true, so that the first false below is seen to come from the call.
    VARIANT_BOOL answer = VARIANT_TRUE;
    EXPECT_EQ(callRow(&table, 3, LONG{12}, &answer), S_OK);
    EXPECT_EQ(answer, VARIANT_FALSE);
    EXPECT_EQ(callRow(&table, 1, &answer), S_OK);
    EXPECT_EQ(answer, VARIANT_FALSE);
    void* asFileWriter = nullptr;
    // Asking for the file manager's interface gives the same pointer as the table itself, with a
    // reference added, which is released below.
    ASSERT_EQ(table.QueryInterface(guidFromName("QVFileDataManager"), &asFileWriter), S_OK);
    EXPECT_EQ(static_cast<IDispatch*>(asFileWriter), static_cast<IDispatch*>(&table));
    static_cast<IDispatch*>(asFileWriter)->Release();

    const Variant no = false;
    const Variant yes = true;
    // The last argument picks the way a write takes. With false, the integer, real and string
    // calls reach the three overrides, as a, c and e do. With true they do not, and neither of the
    // calls for a flag or a color does here; all the same, each call returns S_OK.
    EXPECT_EQ(callMethod(*manager, u"integerProperty", {u"a", 1, 0, 9, 2, no}).status, S_OK);
    EXPECT_EQ(callMethod(*manager, u"integerProperty", {u"b", 1, 0, 0, 0, yes}).status, S_OK);
    EXPECT_EQ(callMethod(*manager, u"realProperty", {u"c", 1.5, 0, 0.0, 1.0, no}).status, S_OK);
    EXPECT_EQ(callMethod(*manager, u"realProperty", {u"d", 1.5, 0, 0.0, 1.0, yes}).status, S_OK);
    EXPECT_EQ(callMethod(*manager, u"stringProperty", {u"e", u"x", 0, yes, no}).status, S_OK);
    EXPECT_EQ(callMethod(*manager, u"stringProperty", {u"f", nullptr, 0, yes, yes}).status, S_OK);
    EXPECT_EQ(callMethod(*manager, u"boolProperty", {u"g", yes, 0, no}).status, S_OK);
    EXPECT_EQ(callMethod(*manager, u"colorProperty", {u"h", -1, 0, yes}).status, S_OK);
    EXPECT_EQ(manager->written, (std::vector<String>{u"a", u"c", u"e"}));
}

/// A host that adds properties of its own to each view that is written, through automation, and keeps the last data
/// manager; and that reads them back, as items, when the file is loaded.
struct AutomatedHost : DisplayFixture {
    void onWriteUserAttributes(QVEObjectView&, QVEDataManager& writer) override {
        // Takes a counted reference, so the writer can still be called after the save. Each
        // further view that is written replaces it.
        kept = queryInterface<QVCOM::QVDataManager>(writer.pInterface());
        EXPECT_EQ(textOf(getProperty(writer, u"isWritingFile").value), "True");
        EXPECT_EQ(textOf(getProperty(writer, u"isWritingInspector").value), "False");
        callMethod(writer, u"boolProperty", {u"flag2", true, 0, false});
        // The color is passed as an unsigned number, and the file must show 4294967295 for it, not
        // -1.
        callMethod(writer, u"colorProperty", {u"tint", 0xFFFFFFFFU, 0, true});
        callMethod(writer, u"integerProperty", {u"weight", 5, 3020, 10, 1, true});
        callMethod(writer, u"stringProperty", {u"note", u"kept", 0, true, false});
    }

    bool onReadUserAttribute(QVEObjectView&, QVEData& attribute) override {
        // The property was written as note, so finding it as NOTE relies on nameIs ignoring case.
        // Other attributes are answered with false.
        const Variant isNote = callMethod(attribute, u"nameIs", {u"NOTE"}).value;
        if (textOf(isNote) == "True")
            notes.push_back(textOf(getProperty(attribute, u"stringValue").value));
        return textOf(isNote) == "True";
    }

    TemporaryFolder folder;
    ComPtr<QVCOM::QVDataManager> kept;
    std::vector<std::string> notes;
};

TEST_F(AutomatedHost, WritesItsPropertiesIntoTheFileAndReadsThemBack) {
    // Events have to reach this host before the save, because the four properties are added from
    // one of them.
    listen();
    ASSERT_EQ(manager->save(folder.file("notes.qvg")), QVFileResult::Ok);
    const std::string text = folder.read("notes.qvg");
    // Flags and colors carry a suffix after their name in the file, __b and __c, while integers
    // and strings have none.
    EXPECT_THAT(text, HasSubstr("flag2__b: 1"));
    EXPECT_THAT(text, HasSubstr("tint__c: 4294967295"));
    EXPECT_THAT(text, HasSubstr("weight: 5"));
    EXPECT_THAT(text, HasSubstr("note: \"kept\""));

    // The file is finished: a manager kept past its event writes nowhere.
    ASSERT_NE(kept, nullptr);
    Bstr late(u"late");
    // A client cannot tell from the status that the writer is finished: the calls return S_OK and
    // the text late must not turn up in the file.
    EXPECT_EQ(kept->integerProperty(late, 1, 0, 0, 0, VARIANT_FALSE), S_OK);
    EXPECT_EQ(kept->boolProperty(late, VARIANT_TRUE, 0, VARIANT_TRUE), S_OK);
    EXPECT_THAT(manager->save(folder.file("again.qvg")), QVFileResult::Ok);
    EXPECT_THAT(folder.read("notes.qvg"), Not(HasSubstr("late")));

    const Ref<QVEGraphManager> reader = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    ScriptedHost readingHost(desktop, *reader);
    // The second display reports to this fixture too, so onReadUserAttribute can fill `notes`.
    // This has to be set up before the load, during which the attributes are read.
    readingHost.display->eventSink(this);
    readingHost.display->suppressEvents(false);
    ASSERT_EQ(reader->load(folder.file("notes.qvg")), QVFileResult::Ok);
    EXPECT_FALSE(notes.empty());
    // One note comes back for each view that offered its attributes, so the test fixes no number,
    // but requires at least one and the same text in each.
    EXPECT_EQ(notes, std::vector<std::string>(notes.size(), "kept"));
}

} // namespace
} // namespace qv
