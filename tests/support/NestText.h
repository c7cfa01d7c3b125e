#pragma once

#include "platform/Types.h"

#include <string>

namespace qv {

/// A graph file in which each graph is the child graph of the single node of the graph before it, so many levels deep.
/// The graphs stand side by side, as the writer puts them, so no brace of the file is deeper than three.
inline std::string nestText(LONG levels) {
    std::string text = "QVOML 1\ngraphmanager #1 {\n\tformatVersion: 1\n";
    for (LONG level = 0; level < levels; ++level) {
        const LONG graph = 2 * level + 2;
        text += "\tgraph #" + std::to_string(graph) + " {\n\t\tnode #" + std::to_string(graph + 1) +
                " {\n\t\t\tcenter: \"0,0\"\n\t\t\tsize: \"40,25\"\n";
        if (level + 1 < levels)
            text += "\t\t\tchildGraph: #" + std::to_string(graph + 2) + "\n";
        text += "\t\t}\n\t}\n";
    }
    return text + "}\n";
}

} // namespace qv
