#pragma once

#include "platform/String.h"

#include <initializer_list>

namespace qv {

/// The user's store of registered components: a tree of keys, each with named texts. Names ignore case, may hold any
/// character, and must not be empty; only a key's default value has the empty name.
///
/// It is a folder on disk: the one set through `location`, else $QUORVANE_REGISTRY, else quorvane/registry in the
/// user's data folder.
class Registry {
public:
    /// The names of the keys from the root down.
    using Key = std::initializer_list<StringView>;

    static std::filesystem::path location();
    /// An empty path goes back to the default.
    static void location(std::filesystem::path folder);

    static std::optional<String> value(Key key, StringView name = {});
    /// Makes the key if need be. False when the value could not be stored.
    static bool setValue(Key key, StringView name, StringView text);
    /// Removes a key with all that is below it. True also when there was no such key.
    static bool removeKey(Key key);
    static bool hasKey(Key key);
};

} // namespace qv
