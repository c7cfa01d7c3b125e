// Loads the example extension from the folder that it names, and makes the extension's tool, command and node view.
// Exits with 0 when all three come out of the library.

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/extensions/QVEExtensionFactoryManager.h"
#include "model/objects/EditorObjects.h"
#include "qt/QtPlatform.h"
#include "tools/QVETool.h"
#include "views/QVENodeView.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: load_extension FOLDER\n";
        return 2;
    }
    const QApplication application(argc, argv);
    qv::installQtPlatform();

    const auto factory = qv::makeRef<qv::QVEFactory>();
    factory->extensionFactoryManager().extensionFolder(argv[1]);
    const auto manager = factory->newGraphManager(qv::QVELayoutStyle::None);
    qv::QVENode* const node = manager->currentGraph()->newNode({0, 0}, {80, 60});

    int missing = 0;
    const auto expect = [&missing](bool made, const char* what) {
        std::cout << (made ? "made " : "missing ") << what << '\n';
        missing += made ? 0 : 1;
    };
    expect(factory->newTool(u"Quorvane.ExampleExtFactory#QVXStampTool") != nullptr, "the stamp tool");
    expect(factory->newCommand(u"Quorvane.ExampleExtFactory#qvxpicturecmd") != nullptr, "the picture command");
    expect(factory->newNodeView(u"Quorvane.ExampleExtFactory#QVXPictureNodeView", node) != nullptr,
           "the picture node view");
    return missing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
