#pragma once

// Reading a file whole, and replacing one without ever leaving it half written.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace qv {

/// The largest file that is read whole: a document, a model file or a picture. A larger one is refused before any of
/// it is read, so that a file from elsewhere cannot take the machine's memory.
inline constexpr std::uintmax_t kMostFileBytes = std::uintmax_t{256} << 20;

/// Whether a file can be read whole: the reason why not (no such file, no regular file, `file_too_large`) when it
/// cannot, and nothing when it can. A device that never ends, a pipe and a folder are no regular files.
std::error_code checkReadable(const std::filesystem::path& path, std::uintmax_t mostBytes = kMostFileBytes);

/// The bytes of a regular file of at most `mostBytes`; nothing for any other file, and the reason in `why`.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::error_code& why,
                                         std::uintmax_t mostBytes = kMostFileBytes);
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::uintmax_t mostBytes = kMostFileBytes);
/// Why a file could not be read, as a sentence for the user: "The file is larger than 256 MB.", for example.
std::string describeReadFailure(std::error_code why, std::uintmax_t mostBytes = kMostFileBytes);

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
