#pragma once

// Reading a file whole, and replacing one without ever leaving it half written.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace qv {

/// The bytes of a regular file. Nothing for anything else, such as a device that never ends.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

/// Whether the folder of a file is mounted from another machine.
bool isOnNetworkFileSystem(const std::filesystem::path& file);

/// A new, empty file in the system's temporary folder that only the user can read. It is removed with this object.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view prefix);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    /// Empty when the file could not be made.
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// New contents for a file. They go to a temporary file beside the target, which `commit` puts in its place; until
/// then, and after any failure, the earlier file is whole. Links are followed, the mode is kept, and a target that is
/// write-protected or no regular file is refused.
class FileReplacement {
public:
    explicit FileReplacement(const std::filesystem::path& target);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    /// The first failure. After one, writing does nothing.
    std::error_code error() const { return m_error; }

    void write(std::string_view bytes);
    bool commit();

private:
    void createTemporary();
    bool succeeded(bool systemCallResult);

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_descriptor = -1;
    std::error_code m_error;
};

/// Replaces a file's contents as `FileReplacement` does, and answers the failure if there is one.
std::error_code writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace qv
