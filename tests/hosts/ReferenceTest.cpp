#include "qvreference/Reference.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace qv {
namespace {

TEST(Reference, DescribesEveryKindOfRow) {
    std::ostringstream text;
    writeReference(text);
    for (const char* line : {
             "Bases: [SampleLamp](#samplelamp), [QVObject](#qvobject), IDispatch.\n\nIt adds no rows.",
             "|---|\n| 2-3 | `watts` | put, get | long |\n| 4-5 | | reserved | |\n| 6-7 | `name` | get, put | string |",
             "| `userObject` | get, put | IUnknown |",
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row, too long for one literal
             "| `wire` | method | (from: [SampleLamp](#samplelamp) *required*, others: [QVDList](#qvdlist), "
             "at: [QVXPoint](#qvxpoint) *required*) → long |",
             "| `getFoot` (same as `getPlace`) | method | (x: long *by reference*, y: long *by reference*) |",
         })
        EXPECT_THAT(text.str(), testing::HasSubstr(line));
}

} // namespace
} // namespace qv
