#pragma once

#include "toolkit/util/QVDList.h"

#include <vector>

namespace qv {

/// The objects of a list, for matchers.
template <class T>
std::vector<T*> members(const QVTypedDList<T>& list) {
    return {list.begin(), list.end()};
}

} // namespace qv
