#pragma once

#include "platform/LogFont.h"
#include "toolkit/graph/QVModelFile.h"

namespace qv {

class QVEObject;

/// Reads the editor's blocks of a model file: the names that nodes show, the views and their lines, the graph's
/// background colour, and a table of fonts for the views. It reads into editor graphs only.
class QVEModelFile : public QVModelFile {
public:
    QVEModelFile();
    ~QVEModelFile() override;

    /// `style` becomes what the file names, if that is symmetric, circular or orthogonal; else `None`.
    QVFileResult readLayoutStyle(StringView path, QVELayoutStyle& style);

protected:
    bool readGraphLine(StringView line, QVDGraph& graph) override;
    bool readNodeLine(StringView line, QVDNode& node) override;
    bool readEdgeLine(StringView line, QVDEdge& edge) override;
    bool readLabelLine(StringView line, QVLabel& label) override;
    void beginRead() override;
    void finishRead() override;

private:
    /// Line 0 names the view; a name that nobody knows gives a plain `View`.
    template <class View, class Member, class Maker>
    void readViewLine(StringView line, int index, Member& member, Maker maker);
    void passToView(StringView line, int index, QVEObject& object);
    void readFontLine(StringView line);

    /// Edges name their nodes, so a node gets the name that it shows only at the end.
    std::vector<std::pair<Ref<QVDNode>, String>> m_pendingTexts;
    std::vector<LOGFONTW> m_fonts;
};

} // namespace qv
