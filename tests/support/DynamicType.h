#pragma once

#include <typeinfo>

namespace qv {

/// The most-derived class of an object that an expression such as `*ref` gives.
template <class T>
const std::type_info& dynamicType(const T& object) {
    return typeid(object);
}

} // namespace qv
