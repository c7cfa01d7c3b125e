#pragma once

#include "platform/String.h"

#include <typeinfo>

namespace qv {

/// The name of a class as its source code gives it, without namespaces: "QVENodeView". The text lives as long as the
/// thread.
StringView plainClassName(const std::type_info& type);

} // namespace qv
