#include "qvreference/Reference.h"
#include "platform/com/TypeLibrary.h"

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

TEST(Reference, ListsTheEnumerationsAndTheHostTable) {
    std::ostringstream text;
    writeReference(text);
    for (const char* part : {
             "- [Enumerations](#enumerations)\n",
             "### QVLayoutStyle\n\nFor `layoutStyle` of graphs",
             "| `Hierarchical` | 1 |\n| `Circular` | 2 |",
             "| `Current` | 255 |",
             "### QVPortStyle\n",
             "| `Right` | 3 |",
             "### QVFileResult\n",
             "| `CannotOpen` | 2 |\n| `WriteFailed` | 3 |",
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row, too long for one literal
             "| `host.saveAsBitmap(file [, width, height, selectionOnly, bitsPerPixel])` | a "
             "[QVExportResult](#qvexportresult) |",
             "| `host.listen(handlers)` |",
             "`afterEditText`",
             "| `newGraph` | method | (style: long ([QVLayoutStyle](#qvlayoutstyle))) → [QVGraph](#qvgraph) |",
             "| `gridType` | get, put | long ([QVGridTypeEnum](#qvgridtypeenum)) |",
         })
        EXPECT_THAT(text.str(), testing::HasSubstr(part));
}

TEST(Reference, ListsEveryEnumerationThatARowPassesAsANumber) {
    int enumerated = 0;
    for (const ComPtr<ITypeInfo>& typeInfo : typeLibraryInterfaces()) {
        for (const MemberInfo& member : typeInfo->members()) {
            std::vector<ValueType> types;
            for (const ParameterInfo& parameter : member.parameters)
                types.push_back(parameter.type);
            if (member.result)
                types.push_back(*member.result);
            for (const ValueType& type : types) {
                if (!type.enumeration)
                    continue;
                ++enumerated;
                EXPECT_TRUE(enumerationOfType(*type.enumeration))
                    << toUtf8(typeInfo->name()) << '.' << toUtf8(member.name) << ": " << type.enumeration->name();
            }
        }
    }
    EXPECT_GT(enumerated, 20);
}

} // namespace
} // namespace qv
