#pragma once

namespace qv {

class Interpreter;

/// Gives a script what only a host can make, as global variables: `factory`, `graphManager` with a main graph,
/// `display`, a display of its graphs in no window, `cutCopyPasteControl`, a clipboard for the clipboard commands and
/// the paste tool, `connectorList`, an empty list of connectors, and `font`, the default font. The script holds the
/// only references.
void provide(Interpreter& interpreter);

} // namespace qv
