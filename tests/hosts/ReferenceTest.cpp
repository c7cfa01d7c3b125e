/*
 * Writes the whole reference to a string and looks for pieces of its Markdown, then checks the
 * type library behind it for numbers that should name an enumeration. The last test walks the
 * members of the interfaces, has numbersOf list their numbers under the names that the reference
 * shows, and accepts a number without an enumeration only if its name is in kPlainNumbers. A new
 * plain number in an interface therefore needs an entry there.
 */
#include "qvreference/Reference.h"
#include "platform/com/TypeLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

TEST(Reference, DescribesEveryKindOfRow) {
    std::ostringstream text;
    writeReference(text);
    // A piece may span several lines and must be found as it stands, so it also fixes the order of
    // neighbouring rows and the line breaks between them.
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
    // Enumeration rows are matched together with their values, so a renumbered entry such as
    // `Circular` with anything but 2 makes the test fail.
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
             "portStyle: long ([QVPortStyle](#qvportstyle)) *by reference*) |",
         })
        EXPECT_THAT(text.str(), testing::HasSubstr(part));
}

/// The rows, parameters and results that are plain numbers: coordinates, sizes, counts, colours, times, ids and
/// handles, a host's own data and the flags that a host defines. Any other number stands for one of several named
/// values, and its row names their enumeration.
const std::set<std::string, std::less<>> kPlainNumbers{
    "actualLevelNumber",
    "addView",
    "arrowHeadLowResolutionDeviceThreshold",
    "backgroundColor",
    "blinkInterval",
    "blinkSequences",
    "borderColor",
    "borderSize",
    "borderWidth",
    "bottom",
    "bottomPorts",
    "captionColor",
    "cellsPerSubGrid",
    "Charset",
    "color",
    "colorValue",
    "count",
    "cropMarkColor",
    "cursorAppHandle",
    "degree",
    "desiredEdgeLength",
    "dx",
    "dy",
    "edgeLowResolutionDeviceThreshold",
    "edgeNavigationInterval",
    "endX",
    "endY",
    "flag",
    "getViewID",
    "getViewIndex",
    "gridMinCellPixels",
    "gridSize",
    "groupID",
    "height",
    "id",
    "ID",
    "index",
    "integerValue",
    "left",
    "leftPorts",
    "lineGridColorA",
    "lineGridColorB",
    "lineGridColorC",
    "max",
    "maxWidth",
    "min",
    "minStretchableSize",
    "mouseDownCursorAppHandle",
    "mouseDownOverTargetCursorAppHandle",
    "multiEdgeSpacing",
    "nameColor",
    "nodeLowResolutionDeviceThreshold",
    "numberOfBends",
    "numberOfLevels",
    "numberOfPageColumns",
    "numberOfPageRows",
    "numberOfViews",
    "numSubGrids",
    "pageNumberColor",
    "perMilDistanceFromSource",
    "perMilX",
    "perMilY",
    "pointGridColorA",
    "pointGridColorB",
    "pointGridColorC",
    "portNumber",
    "right",
    "rightPorts",
    "selectedColor",
    "sideOffset",
    "sourcePortNumber",
    "startX",
    "startY",
    "targetPortNumber",
    "top",
    "topPorts",
    "userData",
    "userField",
    "value",
    "viewIndex",
    "Weight",
    "width",
    "x",
    "y",
};

bool isNumber(const ValueType& type) {
    // Covers the 32-bit and 16-bit signed integers. Other types, such as strings, interfaces and
    // floating point values, are not numbers in this sense.
    return type.vt == VT_I4 || type.vt == VT_I2;
}

/// Each number that the rows pass or answer, by the name under which the reference shows it: a property's, a
/// parameter's, or a method's for what it answers.
std::vector<std::pair<std::string, ValueType>> numbersOf(const MemberInfo& member) {
    std::vector<std::pair<std::string, ValueType>> numbers;
    // A method's parameters go by their own names, while those of a property go by the name of the
    // property, since that is what its row shows. So `getFoot` gives x and y, but putting `watts`
    // gives "watts".
    const bool isMethod = member.kind == MemberKind::Method;
    for (const ParameterInfo& parameter : member.parameters)
        numbers.emplace_back(toUtf8(isMethod ? parameter.name : member.name), parameter.type);
    // What a member answers goes by the member's name. For `wire`, whose parameters are objects
    // and a point, the long that it returns is the one number left, listed as "wire".
    if (member.result)
        numbers.emplace_back(toUtf8(member.name), *member.result);
    // The filter comes last, so that parameters and results are collected alike and sorted out in
    // one place.
    std::erase_if(numbers, [](const auto& number) { return !isNumber(number.second); });
    return numbers;
}

TEST(Reference, ListsEveryEnumerationThatARowPassesAsANumber) {
    int enumerated = 0;
    for (const ComPtr<ITypeInfo>& typeInfo : typeLibraryInterfaces()) {
        // The tests' own interfaces pass what they like.
        if (toUtf8(typeInfo->name()).starts_with("Sample"))
            continue;
        for (const MemberInfo& member : typeInfo->members()) {
            for (const auto& [name, type] : numbersOf(member)) {
                // Names the place in a failure message, for example "QVGraph.newGraph: style" for
                // the parameter of that method.
                const std::string row = toUtf8(typeInfo->name()) + '.' + toUtf8(member.name) + ": " + name;
                if (!type.enumeration) {
                    // The name is matched whole and by case, which is why the set holds both "id"
                    // and "ID". An entry applies to any interface that uses the name, so a general
                    // one such as "value" lets many rows through.
                    EXPECT_TRUE(kPlainNumbers.contains(name)) << row << " is a plain number";
                    continue;
                }
                ++enumerated;
                // It is not enough that the type points to an enumeration: the lookup by that type
                // must find it as well.
                EXPECT_TRUE(enumerationOfType(*type.enumeration)) << row << ": " << type.enumeration->name();
            }
        }
    }
    // The loops above would also pass if no number named an enumeration, or if there were no
    // interfaces to walk. The lower bound rules that out.
    EXPECT_GT(enumerated, 20);
}

} // namespace
} // namespace qv
