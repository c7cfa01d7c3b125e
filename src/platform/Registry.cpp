/*
 * Keeps the registry as a directory tree: a key is a folder, a value is a file in it whose name
 * starts with '@', and both names pass through `escaped`. Each operation first asks `folderOf` for
 * the key's folder, which it builds from the current `location()`, so a change of location takes
 * effect at the next call. Nothing is cached in memory; every read and write goes to the disk.
 */
#include "platform/Registry.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

fs::path& chosenLocation() {
    static fs::path folder;
    return folder;
}

fs::path environmentPath(const char* variable) {
    const char* const value = std::getenv(variable);
    return value ? value : "";
}

/// A name in lower case, escaped so that it is one plain file name and starts with none of '.', '@' and '~'.
std::string escaped(StringView name) {
    // '%' is not in this list, so it is escaped too and different names cannot run into each
    // other.
    constexpr std::string_view punctuation = "-_{}";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string result;
    // 'Ä' is lowered to 'ä', whose bytes C3 A4 give "%C3%A4"; ".." gives "%2E.", which cannot
    // climb out of the folder.
    for (const char c : toUtf8(toLower(name))) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c == '.' && !result.empty()) ||
                             punctuation.find(c) != std::string_view::npos;
        if (isPlain)
            result += c;
        else
            result += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
    }
    return result;
}

/// A key is a folder. Nothing for the root, and for a key with an empty name.
std::optional<fs::path> folderOf(Registry::Key key) {
    fs::path folder = Registry::location();
    // Refusing the root also keeps `removeKey` from deleting the whole store.
    if (folder.empty() || key.size() == 0)
        return std::nullopt;
    for (const StringView name : key) {
        if (name.empty())
            return std::nullopt;
        folder /= escaped(name);
    }
    return folder;
}

/// A value is a file in its key's folder.
std::string fileNameOf(StringView valueName) {
    // Subkeys never start with '@', so a value and a subkey of the same name can live side by
    // side. The default value is the file "@".
    return '@' + escaped(valueName);
}

} // namespace

fs::path Registry::location() {
    const fs::path inDataFolder = "quorvane/registry";
    if (!chosenLocation().empty())
        return chosenLocation();
    if (fs::path folder = environmentPath("QUORVANE_REGISTRY"); !folder.empty())
        return folder;
    if (const fs::path data = environmentPath("XDG_DATA_HOME"); data.is_absolute())
        return data / inDataFolder;
    const fs::path home = environmentPath("HOME");
    // Without a usable home the path is empty, and then `folderOf` yields nothing for any key.
    return home.is_absolute() ? home / ".local/share" / inDataFolder : fs::path();
}

void Registry::location(fs::path folder) {
    chosenLocation() = std::move(folder);
}

std::optional<String> Registry::value(Key key, StringView name) {
    const std::optional<fs::path> folder = folderOf(key);
    std::error_code error;
    if (!folder || !fs::is_regular_file(*folder / fileNameOf(name), error))
        return std::nullopt;
    std::ifstream file(*folder / fileNameOf(name), std::ios::binary);
    if (!file)
        return std::nullopt;
    return fromUtf8(std::string(std::istreambuf_iterator<char>(file), {}));
}

bool Registry::setValue(Key key, StringView name, StringView text) {
    const std::optional<fs::path> folder = folderOf(key);
    if (!folder)
        return false;
    std::error_code error;
    fs::create_directories(*folder, error);

    // Other processes see the old value or the new one, never half of it.
    const fs::path draft = *folder / ('~' + std::to_string(::getpid()));
    std::ofstream file(draft, std::ios::binary);
    file << toUtf8(text);
    // Closing flushes the text, so a failed write shows in the stream's state before the old value
    // is replaced.
    file.close();
    if (file)
        fs::rename(draft, *folder / fileNameOf(name), error);
    // Must be worked out before the clean-up below, which overwrites `error`. After a successful
    // rename there is no draft left to remove.
    const bool stored = file && !error;
    fs::remove(draft, error);
    return stored;
}

bool Registry::removeKey(Key key) {
    const std::optional<fs::path> folder = folderOf(key);
    if (!folder)
        return false;
    std::error_code error;
    fs::remove_all(*folder, error);
    // Judged by what is left on disk, so a key that never existed counts as removed.
    return !hasKey(key);
}

bool Registry::hasKey(Key key) {
    const std::optional<fs::path> folder = folderOf(key);
    std::error_code error;
    return folder && fs::is_directory(*folder, error);
}

} // namespace qv
