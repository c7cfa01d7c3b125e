/*
 * Calls the lamp, rectangle and list interfaces in two ways, directly through the function table
 * and late by name through IDispatch, and expects the same behaviour from both. The fixture's lamp
 * is the object under test, table is its wrapper, and other and point serve as arguments. The
 * tests cover the conversion of values, the ownership of objects handed out, the order in which
 * arguments are judged, and what a failed call leaves untouched.
 */
#include "support/Automation.h"
#include "support/samples/SampleInterfaces.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class Rows : public testing::Test {
protected:
    DISPID idOf(const OLECHAR* name) {
        // The result of the lookup is dropped; a name that is not found leaves DISPID_UNKNOWN as
        // the answer.
        DISPID id = DISPID_UNKNOWN;
        table.GetIDsOfNames(IID_NULL, &name, 1, 0, &id);
        return id;
    }

    // Stands before lamp so that it is destroyed after it: a test may store this object as the
    // lamp's spare, and lamp must drop that reference first.
    Lamp other;
    QVXPoint point{{3, 4}};
    DeskLamp lamp;
    // Must follow lamp, since the wrapper is taken from the constructed object.
    QVCOM::SampleDeskLamp& table = wrapperOf<QVCOM::SampleDeskLamp>(lamp);
};

TEST_F(Rows, StandInTheTableInTheirOrder) {
    LONG number = 0;
    EXPECT_EQ(callRow(&table, 1, &number), S_OK);
    EXPECT_EQ(number, lamp.serialNumber());
    EXPECT_EQ(callRow(&table, 2, LONG{25}), S_OK);
    EXPECT_EQ(callRow(&table, 3, &number), S_OK);
    EXPECT_EQ(number, 25);
    EXPECT_EQ(callRow(&table, 4), E_NOTIMPL);
    EXPECT_EQ(callRow(&table, 5), E_NOTIMPL);
    // The rows of the derived interface follow those of its base, and the second of them sets
    // tilt.
    EXPECT_EQ(callRow(&table, SampleLampRows::kRowCount + 2, std::int16_t{7}), S_OK);
    EXPECT_EQ(lamp.tilt, 7);

    EXPECT_EQ(typeInfoOf(&table)->members().size(), std::size_t{SampleDeskLampRows::kRowCount});
    // Row 4 is reserved. Through the table it answers E_NOTIMPL, while by name it is unknown and
    // by number Invoke does not find it.
    EXPECT_EQ(idOf(u"reserved4"), DISPID_UNKNOWN);
    DISPPARAMS none;
    EXPECT_EQ(table.Invoke(4, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST_F(Rows, CarryPlainValuesByName) {
    const struct {
        StringView property;
        Variant given;
        const char* readBack;
    } cases[] = {
        {u"watts", u"40", "40"},       {u"name", u"Küche", "Küche"}, {u"lit", 1, "True"}, {u"voltage", 1.5, "1.5"},
        {u"color", 0xFFFFFFFFU, "-1"}, {u"socket", 2, "2"},          {u"tilt", -5, "-5"},
    };
    // Each value is converted to the type of its property and back. The text "40" becomes a
    // number, the 1 for lit becomes True, and the color 0xFFFFFFFF reads back as -1 because the
    // same 32 bits are then taken as signed.
    for (const auto& [property, given, readBack] : cases) {
        EXPECT_EQ(putProperty(lamp, property, given).status, S_OK) << toUtf8(property);
        EXPECT_EQ(textOf(getProperty(lamp, property).value), readBack);
    }
    EXPECT_EQ(lamp.color, 0xFFFFFFFF);
    EXPECT_EQ(lamp.socket, LampSocket::Bayonet);
    EXPECT_EQ(textOf(getProperty(lamp, u"power").value), "40");
}

TEST_F(Rows, TakeANullStringAndAnyNonZeroFlag) {
    lamp.name = u"old";
    Bstr name;
    // A null BSTR counts as an empty string, so it replaces "old". Reading gives an allocated
    // string of length 0 rather than null.
    table.put_name(nullptr);
    table.get_name(name.put());
    EXPECT_NE(static_cast<BSTR>(name), nullptr);
    EXPECT_EQ(SysStringLen(name), 0U);

    // VARIANT_TRUE is -1, so 1 is neither of the two standard flags and still switches the lamp
    // on.
    table.put_lit(static_cast<VARIANT_BOOL>(1));
    EXPECT_TRUE(lamp.isOn);
}

TEST_F(Rows, HandOutObjectsWithOneReference) {
    ComPtr<QVCOM::SampleDeskLamp> copy;
    table.copy(copy.put());
    EXPECT_EQ(fromInterface<DeskLamp>(copy)->referenceCount(), 1U);

    ComPtr<QVCOM::SampleLamp> spare;
    table.put_spare(copy);
    table.get_spare(spare.put());
    EXPECT_EQ(spare.get(), copy.get());
    // The three references are those of copy, spare and the lamp's own member.
    EXPECT_EQ(lamp.spare->referenceCount(), 3U);

    lamp.spare = &other;
    // The spare is now a plain Lamp. Asking for it as a desk lamp succeeds with null and does not
    // count as an error.
    EXPECT_EQ(table.get_spareDeskLamp(copy.put()), S_OK);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(other.referenceCount(), 2U);
}

TEST_F(Rows, PassValuesAsNewObjects) {
    putProperty(lamp, u"place", point.pInterface());
    const Variant place = getProperty(lamp, u"place").value;
    // Changes x in the object that was handed out. That object becomes (9, 4), while the lamp
    // keeps (3, 4), because the property gives a new object and not a view of the lamp's place.
    invokeByName(*place.pdispVal, u"x", DISPATCH_PROPERTYPUT, {9});

    EXPECT_EQ(*fromInterface<QVXPoint>(place.pdispVal), (QVPoint{9, 4}));
    EXPECT_EQ(lamp.place, (QVPoint{3, 4}));
}

TEST_F(Rows, ReportTheFirstFaultyArgumentAndChangeNothing) {
    QVDList untyped;
    const Variant nothing = nullptr;
    const Variant aLamp = other.pInterface();
    const Variant aPoint = point.pInterface();
    const Variant aList = untyped.pInterface();
    // The arguments are from, others and at. Null is judged before type: in the second case from
    // has the wrong type, yet the report is about at, which is Nothing. Among wrong types the
    // first argument is named, as the third case shows with three faulty ones. Nothing is allowed
    // for others, and the last case passes these checks and fails in the lamp itself.
    const struct {
        std::vector<Variant> arguments;
        HRESULT status;
        const char* description;
    } cases[] = {
        {{nothing, nothing, nothing}, E_INVALIDARG, "Argument from must not be Nothing."},
        {{aPoint, aList, nothing}, E_INVALIDARG, "Argument at must not be Nothing."},
        {{aPoint, aList, aLamp}, E_INVALIDARG, "Argument from is not of the required type"},
        {{aLamp, aList, aLamp}, E_INVALIDARG, "Argument others is not of the required type"},
        {{aLamp, nothing, createAutomationFont().get()}, E_INVALIDARG, "Argument at is not of the required type"},
        {{&table, nothing, aPoint}, E_FAIL, "A lamp cannot feed itself."},
    };
    for (const auto& [arguments, status, description] : cases) {
        const LateResult result = callMethod(lamp, u"wire", arguments);
        EXPECT_EQ(result.status, status);
        EXPECT_EQ(toUtf8(result.description), description);
        EXPECT_EQ(toUtf8(result.source), "lamps");
    }
    EXPECT_EQ(lamp.place, QVPoint());
    EXPECT_EQ(textOf(callMethod(lamp, u"wire", {aLamp, nothing, aPoint}).value), "120");
}

TEST_F(Rows, JudgeObjectsByTheTypeOfTheirParameter) {
    QVTypedDList<DeskLamp> deskLamps{&lamp};
    QVDList untyped;
    EXPECT_EQ(textOf(callMethod(lamp, u"isDeskLamp", {other.pInterface()}).value), "False");
    EXPECT_EQ(textOf(callMethod(lamp, u"isDeskLamp", {&table}).value), "True");
    EXPECT_EQ(textOf(callMethod(lamp, u"countOf", {deskLamps.pInterface()}).value), "1");
    // A list without an item type is refused even though it is empty: the type of the list
    // decides, not its contents.
    EXPECT_EQ(callMethod(lamp, u"countOf", {untyped.pInterface()}).status, E_INVALIDARG);
    EXPECT_EQ(toUtf8(putProperty(lamp, u"font", &table).description), "Argument font is not of the required type");
}

TEST_F(Rows, LeaveOutValuesAloneOnAFailure) {
    // An arbitrary start value that shows whether a failed call wrote to its result.
    LONG value = 77;
    EXPECT_EQ(table.wire(&table, nullptr, &wrapperOf<QVCOM::QVXPoint>(point), &value), E_FAIL);
    EXPECT_EQ(takeErrorText(), "lamps: A lamp cannot feed itself.");
    // The first pointer is valid and the second is null. Both must be checked before either is
    // written, or value would change here.
    EXPECT_EQ(table.getFoot(&value, nullptr), E_POINTER);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(table.get_ID(nullptr), E_POINTER);
    EXPECT_EQ(takeErrorText(), "qvlumxu6ut55.dll: Argument result must not be a null pointer.");
}

TEST_F(Rows, WriteThroughReferencesByName) {
    lamp.place = {5, 6};
    LONG x = 0;
    Variant y;
    Variant toX;
    // A reference to a LONG, so that the call writes into x itself. The other argument refers to a
    // whole Variant, which takes on the type of the result.
    toX.vt = VT_BYREF | VT_I4;
    toX.byref = &x;
    EXPECT_EQ(callMethod(lamp, u"getFoot", {toX, Variant::referenceTo(y)}).status, S_OK);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(textOf(y), "6");

    EXPECT_EQ(callMethod(lamp, u"press", {true, toX}).status, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(callMethod(lamp, u"press", {true, false}).status, S_OK);
}

TEST_F(Rows, RefuseACallByNameThatDoesNotFit) {
    EXPECT_EQ(getProperty(lamp, u"lumen").status, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(putProperty(lamp, u"ID", 1).status, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(callMethod(lamp, u"press", {true}).status, DISP_E_BADPARAMCOUNT);
    // The value does not fit the 16 bits of tilt, which end at 32767.
    EXPECT_EQ(putProperty(lamp, u"tilt", 40000).status, DISP_E_OVERFLOW);

    const LateResult mismatch = callMethod(lamp, u"wire", {&table, 1, nullptr});
    EXPECT_EQ(mismatch.status, DISP_E_TYPEMISMATCH);
    // The number 1 stands where wire takes a list, and it is the second argument.
    EXPECT_EQ(mismatch.faultyArgument, 2U);
}

TEST_F(Rows, ClearOldErrorInformationOnlyForAValidInvoke) {
    DISPPARAMS none;
    const auto readWatts = [&](const IID& iid) {
        // Plants an old error before each call. Invoke demands IID_NULL as its interface argument;
        // a call refused for that reason leaves the old error in place, while a valid one clears
        // it.
        SetErrorInfo(0, createErrorInfo(u"earlier", u"error"));
        return table.Invoke(idOf(u"watts"), iid, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr);
    };
    EXPECT_EQ(readWatts(IID_IDispatch), DISP_E_UNKNOWNINTERFACE);
    EXPECT_EQ(takeErrorText(), "earlier: error");
    EXPECT_EQ(readWatts(IID_NULL), S_OK);
    EXPECT_EQ(takeErrorText(), "");
}

TEST(Interfaces, AnswerAlikeThroughTheTableAndByName) {
    QVObject object;
    LONG id = 0;
    ASSERT_EQ(wrapperOf<QVCOM::QVObject>(object).get_ID(&id), S_OK);
    EXPECT_EQ(textOf(getProperty(object, u"id").value), std::to_string(id));

    DeskLamp lamp;
    auto& table = wrapperOf<QVCOM::SampleDeskLamp>(lamp);
    EXPECT_EQ(table.put_tilt(12), S_OK);
    EXPECT_EQ(textOf(getProperty(lamp, u"Tilt").value), "12");
    EXPECT_EQ(putProperty(lamp, u"WATTS", 75).status, S_OK);
    LONG watts = 0;
    EXPECT_EQ(table.get_watts(&watts), S_OK);
    EXPECT_EQ(watts, 75);
}

TEST(UtilityInterfaces, ARectangleTakesNamedArguments) {
    QVXRect rect;
    const OLECHAR* const names[] = {u"setBounds", u"TOP", u"right"};
    DISPID ids[3];
    ASSERT_EQ(rect.pInterface()->GetIDsOfNames(IID_NULL, names, 3, 0, ids), S_OK);
    // DISPPARAMS lists the named arguments first and the others after them in reverse. The two
    // names give top 40 and right 30; of the rest, 1 comes first and becomes left, and 2 becomes
    // bottom.
    std::vector<Variant> values{40, 30, 2, 1};
    DISPPARAMS arguments{values.data(), ids + 1, 4, 2};
    const auto invoke = [&] {
        return rect.pInterface()->Invoke(ids[0], IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr);
    };

    EXPECT_EQ(invoke(), S_OK);
    EXPECT_EQ(rect, (QVRect{1, 40, 30, 2}));
    // Names top twice, so that right gets no value.
    ids[2] = ids[1];
    EXPECT_EQ(invoke(), DISP_E_PARAMNOTFOUND);
}

TEST(UtilityInterfaces, AListGivesItsItemsWhateverHappensBetweenTheCalls) {
    LampList list;
    for (int i = 0; i < 9; ++i)
        list.add(makeRef<Lamp>());
    const auto expectItems = [&](std::initializer_list<LONG> indices) {
        for (const LONG index : indices)
            EXPECT_EQ(fromInterface<Lamp>(callMethod(list, u"item", {index}).value.pdispVal), list.at(index)) << index;
    };

    // Goes forward, jumps to the end and back, and steps past it: with nine items, index 10 has
    // none, and neither has 0, as counting starts at one.
    expectItems({0, 1, 2, 3, 9, 8, 10, 4, 5});
    list.remove(list.at(5));
    // A position remembered from before the removal would now give a wrong item. The insertion and
    // the assignment below put the same question to a shifted list and to one with new contents.
    expectItems({5, 4});
    list.insertBefore(list.firstCell(), makeRef<Lamp>());
    expectItems({4, 5});
    list = LampList(list);
    expectItems({5});
}

TEST(UtilityInterfaces, AListTakesOnlyItsKindAndNothingWhenReadOnly) {
    Lamp lamp;
    QVXPoint point;
    LampList list;
    EXPECT_EQ(callMethod(list, u"append", {lamp.pInterface()}).status, S_OK);
    EXPECT_EQ(callMethod(list, u"append", {point.pInterface()}).status, E_INVALIDARG);
    list.readOnly(true);
    EXPECT_EQ(callMethod(list, u"append", {lamp.pInterface()}).status, E_FAIL);
    EXPECT_EQ(textOf(getProperty(list, u"count").value), "1");
}

} // namespace
} // namespace qv
