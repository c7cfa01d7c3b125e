/*
 * Checks that the automation wrappers answer bad arguments with the right status and error text,
 * and that the objects behind them stay as they were. The objects are made first, then reached
 * through their COM interfaces; a table of faulty calls runs in order, and the state is compared
 * at the end.
 */
#include "automation/DataInterfaces.h"
#include "automation/DisplayInterfaces.h"
#include "automation/PrintHelperInterface.h"
#include "display/QVE2DRangeModel.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/print/QVEPrintHelper.h"
#include "model/data/QVEData.h"
#include "model/data/QVEFileDataManager.h"
#include "support/Automation.h"
#include "toolkit/util/oml/QVOMLFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

TEST(DisplayAndPrintingInterfaces, RefuseFaultyArgumentsAndChangeNothing) {
    const auto preferences = makeRef<QVEDisplayPreferences>();
    const auto range = makeRef<QVE2DRangeModel>();
    const auto helper = makeRef<QVEPrintHelper>();
    const auto item = makeRef<QVEData>(u"item", LONG{3});
    // Declared before the writer that is built on it, so it is destroyed after it.
    QVOMLFile file;
    const auto writer = makeRef<QVEFileDataManager>(file, nullptr);
    auto& settings = wrapperOf<QVCOM::QVDisplayPreferences>(*preferences);
    auto& layers = wrapperOf<QVCOM::QVDrawingLayerInfo>(*preferences->drawingLayerInfo());
    auto& scroll = wrapperOf<QVCOM::QVRangeModel>(*range);
    auto& printing = wrapperOf<QVCOM::QVPrintHelper>(*helper);
    auto& data = wrapperOf<QVCOM::QVData>(*item);
    auto& properties = wrapperOf<QVCOM::QVDataManager>(*writer);
    // A valid object of the wrong type, for the case that passes a point where a rectangle is
    // required.
    QVXPoint point;
    LONG number = 0;

    // The calls are stored as functions and run later, one by one, so that each error text can be
    // read before the next call. In getMargins only the second pointer is null, so the message has
    // to name top and not just the first argument.
    const struct {
        const char* call;
        std::function<HRESULT()> make;
        HRESULT status;
        const char* description;
    } cases[] = {
        {"printLogicalRect(Nothing)", [&] { return printing.printLogicalRect(nullptr); }, E_INVALIDARG,
         "Argument logicalPrintRect must not be Nothing."},
        {"printLogicalRect(a point)",
         [&] { return printing.printLogicalRect(reinterpret_cast<QVCOM::QVXRect*>(point.pInterface())); }, E_INVALIDARG,
         "Argument logicalPrintRect is not of the required type"},
        {"getMargins", [&] { return printing.getMargins(&number, nullptr, &number, &number); }, E_POINTER,
         "Argument top must not be a null pointer."},
        {"get_captionFont", [&] { return printing.get_captionFont(nullptr); }, E_POINTER,
         "Argument result must not be a null pointer."},
        {"get_drawingLayerInfo", [&] { return settings.get_drawingLayerInfo(nullptr); }, E_POINTER,
         "Argument result must not be a null pointer."},
        {"get_selectedColor", [&] { return settings.get_selectedColor(nullptr); }, E_POINTER,
         "Argument result must not be a null pointer."},
        {"get_showNodes", [&] { return layers.get_showNodes(nullptr); }, E_POINTER,
         "Argument result must not be a null pointer."},
        {"get_yPageMin", [&] { return scroll.get_yPageMin(nullptr); }, E_POINTER,
         "Argument result must not be a null pointer."},
        {"get_stringValue", [&] { return data.get_stringValue(nullptr); }, E_POINTER,
         "Argument result must not be a null pointer."},
        {"nameIs", [&] { return data.nameIs(nullptr, nullptr); }, E_POINTER,
         "Argument result must not be a null pointer."},
        {"relevantProperty", [&] { return properties.relevantProperty(0, nullptr); }, E_POINTER,
         "Argument result must not be a null pointer."},
    };
    // The status comes first because evaluating it makes the call, and takeErrorText then fetches
    // the text that this call left. The text is compared in full, with the module name in front.
    for (const auto& [call, make, status, description] : cases) {
        EXPECT_EQ(make(), status) << call;
        EXPECT_EQ(takeErrorText(), std::string("qvlumxu6ed55.dll: ") + description) << call;
    }
    // The refused calls must have left no trace: there is still no print rectangle, and the four
    // margins are still 500.
    EXPECT_EQ(helper->logicalPrintRect(), nullptr);
    EXPECT_EQ(helper->margins(), (RECT{500, 500, 500, 500}));
    UINT count = 0;
    // This call stands outside the table because it answers a null pointer with E_FAIL rather than
    // E_POINTER, and its error text is not checked. The second call shows that a valid pointer
    // still works after the failure.
    EXPECT_EQ(settings.GetTypeInfoCount(nullptr), E_FAIL);
    EXPECT_EQ(settings.GetTypeInfoCount(&count), S_OK);
}

} // namespace
} // namespace qv
