#pragma once

// The reference of the automation interfaces, as Markdown.

#include <iosfwd>

namespace qv {

struct ITypeInfo;

/// One section: the interface's bases, and a table of the rows that it adds to them.
void writeInterfaceReference(std::ostream& out, const ITypeInfo& typeInfo);
/// The whole type library.
void writeReference(std::ostream& out);

} // namespace qv
