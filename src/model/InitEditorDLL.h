#pragma once

namespace qv {

/// Lets the host's resource search (`ModuleInstance::findString`) find the library's resources, until the library is
/// unloaded. A host calls it once, before it looks up a property label by its id. The library itself works without it.
extern "C" void InitEditorDLL();

} // namespace qv
