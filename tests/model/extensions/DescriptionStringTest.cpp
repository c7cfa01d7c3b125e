/*
 * Checks how description strings, either a bare name or a factory ID and a name joined by #, are
 * turned into views, tools, commands and resource managers. Views are found by bare,
 * case-sensitive names. Tools and commands ignore case, and a bare name that is not found directly
 * is asked for again under one factory ID after another. The last two tests cover the file names
 * of libraries and the string table that start-up adds.
 */
#include "model/InitEditorDLL.h"
#include "model/QVEFactory.h"
#include "model/commands/QVECommand.h"
#include "model/extensions/QVEExtensionFactoryManager.h"
#include "model/extensions/QVEInternalExtFactory.h"
#include "model/resources/QVEFontManager.h"
#include "model/resources/QVEPictureManager.h"
#include "platform/Module.h"
#include "platform/ModuleInstance.h"
#include "platform/Registry.h"
#include "res/StringTable.h"
#include "support/TemporaryFolder.h"
#include "tools/QVEPanningTool.h"
#include "views/QVEGraphView.h"
#include "views/QVENodeView.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class DescriptionStrings : public ::testing::Test {
protected:
    // The registry location is a static setting, so it points to a temporary folder during each
    // test.
    DescriptionStrings() { Registry::location(folder.path()); }
    // Runs before the members are destroyed, so the location is reset while the folder still
    // exists.
    ~DescriptionStrings() override { Registry::location({}); }

    TemporaryFolder folder;
    Ref<QVEFactory> factory = makeRef<QVEFactory>();
    QVEExtensionFactoryManager& manager = factory->extensionFactoryManager();
};

TEST_F(DescriptionStrings, NameBuiltInViewsWithCaseAndOnlyWithoutAProgID) {
    const Ref<QVEGraphView> graphView = manager.createGraphView(u"QVEGraphView", factory);
    ASSERT_TRUE(graphView);
    EXPECT_EQ(graphView->backgroundColor(), 0xFFFFFFU);
    EXPECT_TRUE(manager.createNodeView(u"QVNodeView", factory));
    // Wrong case fails, and so does any prefix before the name, even an empty one.
    const StringView nothing[] = {u"qvegraphview", u"Quorvane.InternalExtFactory#QVEGraphView", u"#QVEGraphView",
                                  u"Quorvane.DefaultExtFactory#QVEGraphView"};
    for (const StringView description : nothing)
        EXPECT_FALSE(manager.createGraphView(description, factory)) << toUtf8(description);
}

TEST_F(DescriptionStrings, FindToolsCommandsAndResourceManagersInTheBuiltInFactoryIgnoringCase) {
    EXPECT_TRUE(dynamic_cast<QVEPanningTool*>(manager.createTool(u"qvepanningtool").get()));
    // The shorter prefix QV stands for QVE, and case does not matter here.
    EXPECT_TRUE(dynamic_cast<QVEPanningTool*>(manager.createTool(u"QVPANNINGTOOL").get()));
    EXPECT_TRUE(manager.createTool(u"QVNoTool"));
    EXPECT_TRUE(manager.createTool(u"Quorvane.InternalExtFactory#QVTool"));
    for (const StringView name : {u"QV", u"QVEChangeObjectNameCmd", u"Quorvane.DefaultExtFactory#QVEPanningTool"})
        EXPECT_FALSE(manager.createTool(name) || manager.createCommand(name)) << toUtf8(name);

    // A resource manager answers to the kind of its resources as well as to its own name, but the
    // name of a key class finds nothing.
    EXPECT_TRUE(dynamic_cast<QVEFontManager*>(manager.createResourceManager(u"QVEFont", factory).get()));
    EXPECT_TRUE(dynamic_cast<QVEFontManager*>(manager.createResourceManager(u"qvefontmanager", factory).get()));
    EXPECT_TRUE(dynamic_cast<QVEPictureManager*>(manager.createResourceManager(u"QVEPicture", factory).get()));
    EXPECT_FALSE(manager.createResourceManager(u"QVEFontKey", factory));

    // The built-in factory is there before any editor factory, and makes no views.
    QVEInternalExtFactory& builtIn = QVEInternalExtFactory::instance();
    EXPECT_EQ(builtIn.extensionFactoryID(), u"Quorvane.InternalExtFactory");
    EXPECT_FALSE(builtIn.createNodeView(u"QVENodeView", factory));
}

/// Writes down every description that reaches it.
struct ListeningManager : QVEExtensionFactoryManager {
    // The base class asks again through this virtual function, so its retries are written down
    // here as well as the caller's request.
    Ref<QVETool> createTool(StringView description) override {
        heard.emplace_back(description);
        return QVEExtensionFactoryManager::createTool(description);
    }
    Ref<QVECommand> createCommand(StringView description) override {
        heard.emplace_back(description);
        return QVEExtensionFactoryManager::createCommand(description);
    }
    std::vector<String> heard;
};

TEST_F(DescriptionStrings, AskForABareToolOrCommandNameAgainUnderEachFactoryInTurn) {
    ListeningManager listening;
    EXPECT_TRUE(listening.createTool(u"QVEPanningTool"));
    EXPECT_FALSE(listening.createCommand(u"QVEUnknownCmd"));
    // The tool is found under the first factory, which ends the search after two requests. The
    // command is found nowhere, so its bare name and both qualified forms appear.
    EXPECT_EQ(listening.heard, (std::vector<String>{u"QVEPanningTool", u"Quorvane.InternalExtFactory#QVEPanningTool",
                                                    u"QVEUnknownCmd", u"Quorvane.InternalExtFactory#QVEUnknownCmd",
                                                    u"Quorvane.DefaultExtFactory#QVEUnknownCmd"}));
}

TEST_F(DescriptionStrings, ThatNameNoFactoryCannotBeLoaded) {
    EXPECT_FALSE(manager.isFactoryLoadable(u"Quorvane.Missing#Anything"));
    // A bare name has no factory ID to load, even though createTool would find this one.
    EXPECT_FALSE(manager.isFactoryLoadable(u"QVEPanningTool"));
    EXPECT_TRUE(manager.isFactoryLoadable(u"Quorvane.InternalExtFactory#QVEPanningTool"));
    EXPECT_FALSE(manager.factoryInterface(u"Quorvane.Missing"));
    // The built-in factory offers no interface to fetch by ID, although descriptions that name it
    // count as loadable.
    EXPECT_FALSE(manager.factoryInterface(u"Quorvane.InternalExtFactory"));
}

TEST(LibraryNames, StandForSharedObjectsOfTheSameName) {
    // A .dll ending in either case becomes .so, and other names get .so added. A dot alone does
    // not make an ending, so the factory's name stays whole. Names that already hold .so, with or
    // without a version, are left alone.
    const std::pair<StringView, std::string_view> cases[] = {
        {u"qvlumxu6ex55.dll", "qvlumxu6ex55.so"},
        {u"Upper.DLL", "Upper.so"},
        {u"Quorvane.ExampleExtFactory", "Quorvane.ExampleExtFactory.so"},
        {u"plain.so", "plain.so"},
        {u"versioned.so.2", "versioned.so.2"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(Module::fileNameOf(name).string(), file);
}

TEST(LibraryStart, PutsTheLibrarysStringsOnTheResourceChainWhenTheHostAsks) {
    const UINT untitled = static_cast<UINT>(StringId::Untitled);
    // Holds only while nothing in this process has called InitEditorDLL, so a test that does so
    // earlier would break this line.
    EXPECT_TRUE(ModuleInstance::findString(untitled).empty());
    InitEditorDLL();
    // Starting twice must leave the lookup working just as one start does.
    InitEditorDLL();
    EXPECT_EQ(ModuleInstance::findString(untitled), u"Untitled");
}

} // namespace
} // namespace qv
