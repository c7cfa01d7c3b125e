#pragma once

namespace qv::layout {

/// Asks for the memory at the address to be brought into the cache, without waiting for it. A hint: it changes no
/// result, only how soon a later read of a scattered place is answered.
inline void prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// The same for all of an item, which may lie across two lines of the cache.
template <class T>
void prefetchWhole(const T& item) {
    prefetch(&item);
    prefetch(reinterpret_cast<const char*>(&item) + sizeof(T) - 1);
}

} // namespace qv::layout
