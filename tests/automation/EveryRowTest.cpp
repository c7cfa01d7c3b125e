#include "automation/DataInterfaces.h"
#include "automation/DisplayInterfaces.h"
#include "automation/PrintHelperInterface.h"
#include "display/DisplayFixture.h"
#include "display/QVE2DRangeModel.h"
#include "display/print/QVEPrintHelper.h"
#include "model/data/QVEData.h"
#include "model/data/QVEFileDataManager.h"
#include "support/Automation.h"
#include "toolkit/util/oml/QVOMLFile.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// What a late-bound call passes for a parameter: Nothing or another class's object where an object goes, or else a
/// plausible value.
enum class Pass { Nothing, OtherClass, Plausible };

Variant argumentFor(const ValueType& type, Pass pass, IDispatch* stranger) {
    switch (type.vt) {
    case VT_DISPATCH:
    case VT_UNKNOWN: return pass == Pass::OtherClass ? Variant(stranger) : Variant(nullptr);
    case VT_BSTR: return pass == Pass::Nothing ? Variant(nullptr) : Variant(u"Text");
    case VT_BOOL: return pass != Pass::Nothing;
    case VT_R8: return pass == Pass::Plausible ? 2.5 : -1.0;
    default: return pass == Pass::Plausible ? 3 : -1;
    }
}

/// Calls every member of the object's interface by name, with each kind of argument, and answers the members whose
/// status was neither success nor an argument error. Counts the calls.
std::vector<std::string> callEveryMember(QVCounted& object, IDispatch* stranger, int& calls) {
    std::vector<std::string> faults;
    const ComPtr<ITypeInfo> typeInfo = typeInfoOf(object.pInterface());
    for (const MemberInfo& member : typeInfo->members()) {
        if (member.kind == MemberKind::Reserved || !member.firstName.empty())
            continue;
        for (const Pass pass : {Pass::Nothing, Pass::OtherClass, Pass::Plausible}) {
            std::vector<Variant> outValues(member.parameters.size());
            std::vector<Variant> arguments;
            for (std::size_t i = 0; i < member.parameters.size(); ++i) {
                const ValueType& type = member.parameters[i].type;
                arguments.push_back(type.byReference ? Variant::referenceTo(outValues[i])
                                                     : argumentFor(type, pass, stranger));
            }
            const LateResult result =
                invokeByName(*object.pInterface(), member.name, static_cast<WORD>(member.kind), arguments);
            ++calls;
            if (result.status != S_OK && result.status != E_INVALIDARG)
                faults.push_back(toUtf8(String(typeInfo->name()) + u"." + member.name));
        }
        // A client compiled against the table may pass null for a result.
        if (member.result && member.parameters.empty() &&
            callRow(object.pInterface(), member.row, static_cast<void*>(nullptr)) != E_POINTER)
            faults.push_back(toUtf8(String(typeInfo->name()) + u"." + member.name + u" without a result"));
    }
    return faults;
}

using EveryRow = DisplayFixture;

TEST_F(EveryRow, OfTheSettingsAndDataInterfacesTakesAnyArgument) {
    QVXPoint stranger;
    QVOMLFile file;
    const auto finished = makeRef<QVEFileDataManager>(file, nullptr);
    finished->close();
    const Ref<QVCounted> objects[] = {
        &display,
        preferences.drawingLayerInfo(),
        &display.rangeModel(),
        &preferences,
        manager->printHelper(),
        makeRef<QVEData>(u"weight", LONG{5}),
        makeRef<QVEData>(u"name", u"text"),
        finished,
    };
    int calls = 0;
    for (const Ref<QVCounted>& object : objects)
        EXPECT_EQ(callEveryMember(*object, stranger.pInterface(), calls), std::vector<std::string>{});
    EXPECT_GT(calls, 3 * (28 + 16 + 43 + 57 + 2 * 8 + 8) - 10);
    host.picture();
}

} // namespace
} // namespace qv
