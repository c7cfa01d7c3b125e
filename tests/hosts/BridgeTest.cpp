/*
 * Runs short Lua scripts against a sample lamp object and checks both sides of the bridge: the
 * script's asserts see what Lua receives, and the expectations after it see what reached the C++
 * object. An uncaught script error comes back as text, so an empty result means that every assert
 * held. The tests cover properties, methods with out values, object identity, errors, garbage
 * collection and files. Script and test share the one lamp, so changes made by either are seen by
 * the other.
 */
#include "platform/com/ComObject.h"
#include "qvscript/Interpreter.h"
#include "support/TemporaryFolder.h"
#include "support/samples/SampleInterfaces.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

using testing::StartsWith;

class Bridge : public testing::Test {
protected:
    Bridge() { interpreter.expose("lamp", lamp->pInterface()); }

    /// The message of the script's uncaught error, if any.
    std::string run(const std::string& script) { return interpreter.runText(script).value_or(""); }

    // Declared before the interpreter: the constructor needs it to expose, and members are
    // destroyed in reverse, so the interpreter goes first.
    Ref<DeskLamp> lamp = makeRef<DeskLamp>();
    Interpreter interpreter;
};

// Names are matched without regard to case. The colour 0xFFFFFFFF reads back as -1, the same 32
// bits with a sign, and 12.0 becomes an integer because it has no fraction.
TEST_F(Bridge, SetsAndReadsProperties) {
    EXPECT_EQ(run(R"(
        lamp.name, lamp.LIT, lamp.voltage, lamp.color, lamp.tilt = "Küche", true, 1.5, 0xFFFFFFFF, 12.0
        assert(lamp.name == "Küche" and lamp.lit == true and lamp.voltage == 1.5 and lamp.color == -1)
        assert(math.type(lamp.tilt) == "integer" and lamp.spare == nil)
        local font = lamp.font
        font.size = font.size + 0.5
        lamp.font = font)"),
              "");
    EXPECT_EQ(lamp->name, u"Küche");
    EXPECT_EQ(lamp->tilt, 12);
    // CY counts ten-thousandths, so 105000 is 10.5, the former size of 10 plus the half.
    EXPECT_EQ(lamp->font.size, CY{105000});
}

// Out values become results in order, here x and y. A call without a result must return nothing at
// all, which select("#") tells apart from nil: nil would count as 1.
TEST_F(Bridge, CallsMethodsAndAnswersTheirOutValues) {
    lamp->place = {5, 6};
    EXPECT_EQ(run(R"(
        local x, y = lamp:getPlace()
        assert(x == 5 and y == 6)
        assert(lamp:press(false) == false and lamp:press(true) == true and lamp:press(false, true) == true)
        assert(lamp:wire(lamp:copy(), nil, lamp.place) == 120)
        lamp.spare = lamp:copy()
        local list = lamp:withSpare()
        assert(select("#", list:append(lamp)) == 0 and list.count == 3))"),
              "");
}

TEST_F(Bridge, GivesOneObjectOneValue) {
    const ComPtr<IUnknown> token = makeComObject<ComObject<IUnknown>>();
    interpreter.expose("token", token);
    // The same lamp, handed over through another of its interfaces. It must give the value that
    // Lua already has, since rawequal and table keys go by raw identity and ignore metamethods.
    interpreter.expose("root", &wrapperOf<QVCOM::QVObject>(*lamp));
    EXPECT_EQ(run(R"(
        assert(rawequal(root, lamp) and tostring(root):find("SampleDeskLamp"))
        lamp.userObject = token
        assert(({[token] = true})[lamp.userObject])
        assert(not pcall(function() return token.name end)))"),
              "");
}

TEST_F(Bridge, RaisesAFailedCallWithItsSourceAndDescription) {
    // Caught with pcall, the error is an object with fields, not text. The status is the standard
    // code for an invalid argument.
    EXPECT_EQ(run(R"(
        local ok, failure = pcall(lamp.wire, lamp, nil, nil, nil)
        assert(failure.source == "lamps" and failure.status == 0x80070057)
        assert(failure.description == "Argument from must not be Nothing."))"),
              "");

    // The part before the message tells who refused: "lamps" for the object's own error,
    // "qvscript" for a call that the bridge turned down, such as 1 << 40, which fits a Lua integer
    // but not the property.
    const std::pair<const char*, const char*> cases[] = {
        {"lamp:wire(lamp, nil, lamp.place)", "lamps: A lamp cannot feed itself."},
        {"print(lamp.lumen)", "qvscript: SampleDeskLamp.lumen does not exist."},
        {"lamp.ID = 1", "qvscript: SampleDeskLamp.ID cannot be set."},
        {"lamp:wire(lamp)", "qvscript: SampleDeskLamp.wire takes 3 argument(s)."},
        {"lamp:getPlace(1, 2, 3)", "qvscript: SampleDeskLamp.getPlace takes 2 argument(s)."},
        {"lamp:wire(lamp, 'x', nil)", "qvscript: SampleDeskLamp.wire got the wrong type for others."},
        {"lamp.watts = nil", "qvscript: SampleDeskLamp.watts got the wrong type for value."},
        {"lamp.watts = 1 << 40", "qvscript: SampleDeskLamp.watts got a number out of range for value."},
        {"lamp.name = {}", "qvscript: A table cannot be passed."},
        {"lamp.isDeskLamp(lamp:copy())", "qvscript: Call isDeskLamp with ':', not with '.'."},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(run(std::string("\n") + script), StartsWith(std::string("script:2: ") + message + "\n"));
}

TEST_F(Bridge, LetsTheCollectorReleaseInAnyOrder) {
    ASSERT_EQ(run("lamp.spare = lamp:copy(); spare = lamp.spare"), "");
    const WeakRef<Lamp> spare = lamp->spare.get();
    const WeakRef<Lamp> first = lamp.get();
    // Leaves the script as the owner, so that the collector decides when the lamp goes. The weak
    // references watch without keeping anything alive.
    lamp.reset();

    EXPECT_EQ(run("lamp = nil; collectgarbage(); assert(spare.watts == 60)"), "");
    // The lamp is gone, while its former spare lives on through the script's own variable.
    EXPECT_EQ(first, nullptr);

    // The younger value is finalised first, and the older one's finaliser still reaches it.
    EXPECT_EQ(run(R"(
        local older = setmetatable({}, {__gc = function(self) _, late = pcall(function() return self.copy.watts end) end})
        older.copy = spare:copy()
        older, spare = nil, nil
        collectgarbage()
        assert(late.description == "The object has been released."))"),
              "");
    EXPECT_EQ(spare, nullptr);
}

TEST_F(Bridge, RunsAFileWithItsArguments) {
    const TemporaryFolder folder;
    const std::string path =
        toUtf8(folder.write("name.lua", "lamp.name = arg[2] .. select('#', ...)\nerror('stop')\n"));
    const std::string arguments[] = {"a", "b"};

    EXPECT_THAT(interpreter.runFile(path, arguments).value_or(""), testing::HasSubstr(".lua:2: stop"));
    EXPECT_EQ(lamp->name, u"b2");
    // No file has this name, which is reported as a message in the same way as a script error.
    EXPECT_THAT(interpreter.runFile(path + "x").value_or(""), StartsWith("cannot open"));
}

} // namespace
} // namespace qv
