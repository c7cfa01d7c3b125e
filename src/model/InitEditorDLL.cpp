#include "model/InitEditorDLL.h"

#include "platform/ModuleInstance.h"
#include "res/StringTable.h"

namespace qv {
namespace {

class EditorModule final : public ModuleInstance {
public:
    StringView string(UINT id) const override { return loadString(static_cast<StringId>(id)); }
};

} // namespace

void InitEditorDLL() {
    static EditorModule editorModule;
    editorModule.joinResourceChain();
}

} // namespace qv
