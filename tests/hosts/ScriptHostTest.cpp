#include "qvscript/Interpreter.h"
#include "qvscript/Provisions.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

/// The message of the script's uncaught error, if any.
std::string runProvided(const std::string& script) {
    Interpreter interpreter;
    provide(interpreter);
    return interpreter.runText(script).value_or("");
}

TEST(ScriptHost, ProvidesAFactoryAManagerAListAndAFont) {
    EXPECT_EQ(runProvided(R"(
        local rect = factory:newRect(1, 10, 5, 2)
        assert(rect.left == 1 and rect.top == 10 and rect.right == 5 and rect.bottom == 2)
        local points = factory:newPointList()
        points:append(factory:newPoint(3, 4))
        assert(points.count == 1 and points:item(1).y == 4 and points:item(2) == nil)
        assert(connectorList.count == 0 and font.name ~= "")
        assert(graphManager:save(nil) ~= 0)
        factory, graphManager = nil, nil
        collectgarbage())"),
              "");
}

TEST(ScriptHost, ReportsTheSourceAndDescriptionOfAFailedCall) {
    EXPECT_THAT(
        runProvided("factory:newCommand('Quorvane.NoSuchFactory#QVAddNodeCmd')"),
        testing::StartsWith("script:1: qvlumxu6ed55.dll: Unable to load the extension factory referenced in the string "
                            "\"Quorvane.NoSuchFactory#QVAddNodeCmd\"."));
}

} // namespace
} // namespace qv
