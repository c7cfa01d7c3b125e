#pragma once

// The editor's additions to the drawing graph's file format. docs/graph-file.md describes the whole.

#include "toolkit/graph/QVDGraphFile.h"

namespace qv {

class QVEFactory;

/// Declares the editor's fields and sections. Resource managers add their own: see `QVEResourceMgrMgr`.
class QVEGrammar : public QVDGrammar {
public:
    QVEGrammar();
    /// With further declarations, which merge with the editor's.
    QVEGrammar(NameTable objTypes, NameTable sections, EnumTable enums, NameTable definitions);
};

/// A graph file whose header lists the resource managers and the extension factories that its objects may need.
class QVEGraphFile : public QVDGraphFile {
public:
    /// The section of the graph manager that holds its print helper.
    static constexpr StringView kPrintOptionsSection = u"PrintingOptions";

    /// Reads those two lists, and has the factory make or load what they name, so that the grammar is complete before
    /// the objects are read. What cannot be had, or is not to be trusted, is passed over.
    static void preScan(StringView path, QVEFactory& factory);

protected:
    void writeHeader() override;

private:
    void writeLists(QVEFactory& factory);
};

} // namespace qv
