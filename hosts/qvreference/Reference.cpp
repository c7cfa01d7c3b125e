#include "qvreference/Reference.h"

#include "display/QVEHostEventSink.h"
#include "platform/com/TypeLibrary.h"
#include "qvscript/Provisions.h"

#include <algorithm>
#include <ostream>

namespace qv {
namespace {

constexpr const char* kIntroduction = R"(# Automation interfaces

`qvreference` writes this file from the type information; do not edit it.

Each interface lists the rows that it adds to those of its bases. Rows count from 1 after the seven methods of
`IUnknown` and `IDispatch`. In the interface table a property is `get_` and `put_` with its name, and a result is one
more parameter. A parameter marked *required* refuses Nothing; the method may change one marked *by reference*.
Reserved rows answer `E_NOTIMPL` and cannot be called by name. A `long` that stands for one of several named values
takes those of an [enumeration](#enumerations); qvscript adds the functions of its [host table](#the-host-table-of-qvscript).

)";

constexpr const char* kEnumerationsIntroduction = R"(## Enumerations

A client passes these values as whole numbers, and gets them back so.
)";

constexpr const char* kHostTableIntroduction = R"(## The host table of qvscript

What no interface offers, the display's export and tools and the hearing of its events, a script finds as functions
of the global table `host`:

| Function | Answers | Does |
|---|---|---|
)";

/// Beyond the largest event of the display.
constexpr int kHostEventLimit = 256;

std::string linkTo(StringView interfaceName) {
    return '[' + toUtf8(interfaceName) + "](#" + toUtf8(toLower(interfaceName)) + ')';
}

std::string typeName(const ValueType& type) {
    const EnumerationEntry* const enumeration = type.enumeration ? enumerationOfType(*type.enumeration) : nullptr;
    if (enumeration)
        return "long (" + linkTo(fromUtf8(enumeration->name())) + ')';
    switch (type.vt) {
    case VT_BOOL: return "bool";
    case VT_I2: return "short";
    case VT_I4: return "long";
    case VT_R8: return "double";
    case VT_CY: return "currency";
    case VT_BSTR: return "string";
    default: break;
    }
    const bool hasSection = typeInfoOfGuid(guidFromName(type.interfaceName)) != nullptr;
    return hasSection ? linkTo(fromUtf8(type.interfaceName)) : type.interfaceName;
}

std::string parameterType(const ValueType& type) {
    return typeName(type) + (type.required ? " *required*" : "") + (type.byReference ? " *by reference*" : "");
}

std::string describeMethod(const MemberInfo& method) {
    std::string text;
    for (const ParameterInfo& parameter : method.parameters)
        text += (text.empty() ? "" : ", ") + toUtf8(parameter.name) + ": " + parameterType(parameter.type);
    return '(' + text + ')' + (method.result ? " → " + typeName(*method.result) : "");
}

std::string kindName(MemberKind kind) {
    return kind == MemberKind::Method ? "method" : kind == MemberKind::PropertyGet ? "get" : "put";
}

std::string describeType(const MemberInfo& member) {
    if (member.kind == MemberKind::Method)
        return describeMethod(member);
    return member.result ? typeName(*member.result) : parameterType(member.parameters.back().type);
}

/// How many rows at the front share a line: a run of reserved ones, or the two of a property.
std::size_t rowsOfNextLine(std::span<const MemberInfo> rows) {
    const auto isDifferent = [&](const MemberInfo& row) {
        return row.id != rows[0].id || (row.kind != MemberKind::Reserved && describeType(row) != describeType(rows[0]));
    };
    return std::find_if(rows.begin(), rows.end(), isDifferent) - rows.begin();
}

void writeLine(std::ostream& out, std::span<const MemberInfo> rows) {
    const MemberInfo& first = rows.front();
    out << "| " << first.row << (rows.size() > 1 ? '-' + std::to_string(rows.back().row) : "") << " | ";
    if (first.kind == MemberKind::Reserved) {
        out << "| reserved | |\n";
        return;
    }
    out << '`' << toUtf8(first.name) << '`';
    if (!first.firstName.empty())
        out << " (same as `" << toUtf8(first.firstName) << "`)";
    out << " | " << kindName(first.kind) << (rows.size() > 1 ? ", " + kindName(rows.back().kind) : "");
    out << " | " << describeType(first) << " |\n";
}

} // namespace

void writeInterfaceReference(std::ostream& out, const ITypeInfo& typeInfo) {
    out << "## " << toUtf8(typeInfo.name()) << "\n\nBases: ";
    for (const ITypeInfo* base = typeInfo.base(); base; base = base->base())
        out << linkTo(base->name()) << ", ";
    out << "IDispatch.\n\n";

    std::span<const MemberInfo> rows =
        typeInfo.members().subspan(typeInfo.base() ? typeInfo.base()->members().size() : 0);
    out << (rows.empty() ? "It adds no rows.\n" : "| Row | Name | Kind | Type |\n|---|---|---|---|\n");
    while (!rows.empty()) {
        const std::size_t count = rowsOfNextLine(rows);
        writeLine(out, rows.first(count));
        rows = rows.subspan(count);
    }
}

void writeEnumerations(std::ostream& out) {
    out << kEnumerationsIntroduction;
    for (const EnumerationEntry* enumeration : typeLibraryEnumerations()) {
        out << "\n### " << enumeration->name() << "\n\nFor " << enumeration->usedBy()
            << ".\n\n| Name | Value |\n|---|---|\n";
        for (const EnumeratorInfo& value : enumeration->values())
            out << "| `" << value.name << "` | " << value.value << " |\n";
    }
}

void writeHostTable(std::ostream& out) {
    out << kHostTableIntroduction;
    for (const HostFunction& function : hostFunctions()) {
        out << "| `host." << function.name << function.parameters << "` | " << function.answers << " | "
            << function.description << " |\n";
    }
    out << "\nThe events that `host.listen` hears, by the names of their handlers:";
    const char* separator = " ";
    for (int event = 0; event < kHostEventLimit; ++event) {
        if (const StringView name = hostEventName(static_cast<QVEHostEvent>(event)); !name.empty()) {
            out << separator << '`' << toUtf8(name) << '`';
            separator = ", ";
        }
    }
    out << ".\n";
}

void writeReference(std::ostream& out) {
    const std::vector<ComPtr<ITypeInfo>> interfaces = typeLibraryInterfaces();
    out << kIntroduction;
    for (const ComPtr<ITypeInfo>& typeInfo : interfaces)
        out << "- " << linkTo(typeInfo->name()) << '\n';
    out << "- [Enumerations](#enumerations)\n- [The host table of qvscript](#the-host-table-of-qvscript)\n";
    for (const ComPtr<ITypeInfo>& typeInfo : interfaces)
        writeInterfaceReference(out << '\n', *typeInfo);
    writeEnumerations(out << '\n');
    writeHostTable(out << '\n');
}

} // namespace qv
