#pragma once

// The reference of the automation interfaces, as Markdown.

#include <iosfwd>

namespace qv {

struct ITypeInfo;

/// One section: the interface's bases, and a table of the rows that it adds to them.
void writeInterfaceReference(std::ostream& out, const ITypeInfo& typeInfo);
/// The enumerations that clients pass as numbers.
void writeEnumerations(std::ostream& out);
/// The functions of qvscript's table `host`.
void writeHostTable(std::ostream& out);
/// The whole type library, and qvscript's host table.
void writeReference(std::ostream& out);

} // namespace qv
