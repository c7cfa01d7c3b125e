/*
 * Reads whole files up to a byte limit, replaces a file through a temporary one, and tells whether
 * a path lies on a network file system. The constructor of FileReplacement resolves the target and
 * opens the temporary file beside it, write fills that file, and commit renames it over the
 * target; without a successful commit the destructor removes it. The first failure stays in
 * m_error and turns later steps into no-ops, so writeWholeFile looks at the error just once, at
 * the end.
 */
#include "platform/Files.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <tuple>
#include <utility>

#include <algorithm>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;
constexpr int kMostTemporaryNames = 100;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;

/// Where a chain of links ends, whether or not a file is there yet.
fs::path followLinks(fs::path path, std::error_code& error) {
    std::error_code missing;
    for (int links = 0; !error && fs::is_symlink(path, missing); ++links) {
        // A relative link counts from the directory that holds the link; an absolute one replaces
        // the whole path, as the / operator does for absolute paths.
        path = path.parent_path() / fs::read_symlink(path, error);
        if (links == kMostLinks)
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    }
    return path;
}

std::error_code refusalOf(const fs::path& path, const struct stat& status) {
    if (!S_ISREG(status.st_mode))
        return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported);
    // The mode counts as well as the access right, so that it also protects the file from the superuser.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

} // namespace

// Links are followed, so a link to a regular file passes. Pipes and devices are refused before
// anything opens them, as reading one could block or never end. A file of exactly mostBytes is
// accepted.
std::error_code checkReadable(const fs::path& path, std::uintmax_t mostBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error)
        return error;
    if (!fs::is_regular_file(status))
        return std::make_error_code(fs::is_directory(status) ? std::errc::is_a_directory : std::errc::not_supported);
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > mostBytes)
        error = std::make_error_code(std::errc::file_too_large);
    return error;
}

std::optional<std::string> readWholeFile(const fs::path& path, std::error_code& why, std::uintmax_t mostBytes) {
    why = checkReadable(path, mostBytes);
    if (why)
        return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    // The file may have grown since it was measured; what lies past the bound is never read.
    std::string bytes(static_cast<std::size_t>(std::min(fs::file_size(path, why), mostBytes)), '\0');
    // Reading 0 bytes from an open stream succeeds, so an empty file gives an empty string and not
    // a failure. A stream that could not be opened fails here as well.
    if (why || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        why = why ? why : std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> readWholeFile(const fs::path& path, std::uintmax_t mostBytes) {
    std::error_code ignored;
    return readWholeFile(path, ignored, mostBytes);
}

std::string describeReadFailure(std::error_code why, std::uintmax_t mostBytes) {
    constexpr int kBitsOfMegabyte = 20;
    if (why == std::errc::file_too_large)
        return "The file is larger than " + std::to_string(mostBytes >> kBitsOfMegabyte) + " MB.";
    if (why == std::errc::not_supported)
        return "It is no regular file.";
    if (why == std::errc::is_a_directory)
        return "It is a folder.";
    return why.message() + '.';
}

FileReplacement::FileReplacement(const fs::path& target) {
    // Links are resolved first so that the rename in commit replaces the file itself and not a
    // link to it.
    m_target = followLinks(target, m_error);
    struct stat earlier {};
    const bool exists = !m_error && ::stat(m_target.c_str(), &earlier) == 0;
    if (exists)
        m_error = refusalOf(m_target, earlier);
    if (!m_error)
        createTemporary();
    if (!m_error && exists) {
        // Not every user may give a file away, and not every file system knows modes.
        std::ignore = ::fchown(m_descriptor, earlier.st_uid, earlier.st_gid);
        // This comes after fchown because a change of owner can clear the set-user-ID and
        // set-group-ID bits.
        std::ignore = ::fchmod(m_descriptor, earlier.st_mode & kPermissionBits);
    }
}

FileReplacement::~FileReplacement() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

void FileReplacement::write(std::string_view bytes) {
    while (!m_error && !bytes.empty()) {
        // A call may take only part of the bytes, so the loop goes on with the rest. One that a
        // signal interrupts (EINTR) records no error and is repeated.
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else
            succeeded(errno == EINTR);
    }
}

bool FileReplacement::commit() {
    // The data is synced before the rename, so the target's name does not pass to a file whose
    // contents are still unwritten. The descriptor is set to -1 whatever close answers, so the
    // destructor does not close it a second time.
    const bool replaced = !m_error && succeeded(::fsync(m_descriptor) == 0) &&
                          succeeded(::close(std::exchange(m_descriptor, -1)) == 0) &&
                          succeeded(::rename(m_temporary.c_str(), m_target.c_str()) == 0);
    if (replaced)
        m_temporary.clear();
    return replaced;
}

void FileReplacement::createTemporary() {
    std::random_device random;
    for (int attempt = 0; attempt < kMostTemporaryNames; ++attempt) {
        // The temporary file shares the target's directory because rename cannot move a file to
        // another file system.
        const fs::path name = m_target.parent_path() / (".qrv" + std::to_string(random()) + ".tmp");
        m_descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (m_descriptor >= 0)
            m_temporary = name;
        if (m_descriptor >= 0 || errno != EEXIST)
            break;
    }
    succeeded(m_descriptor >= 0);
}

// Call this directly after the system call, while errno still belongs to it.
bool FileReplacement::succeeded(bool systemCallResult) {
    if (!systemCallResult)
        m_error = {errno, std::generic_category()};
    return systemCallResult;
}

std::error_code writeWholeFile(const fs::path& path, std::string_view bytes) {
    FileReplacement file(path);
    file.write(bytes);
    file.commit();
    return file.error();
}

bool isOnNetworkFileSystem(const std::filesystem::path& file) {
    constexpr std::uint32_t networkTypes[] = {NFS_SUPER_MAGIC, SMB_SUPER_MAGIC, SMB2_SUPER_MAGIC, CIFS_SUPER_MAGIC,
                                              AFS_SUPER_MAGIC, AFS_FS_MAGIC,    CEPH_SUPER_MAGIC, CODA_SUPER_MAGIC};
    std::error_code error;
    struct statfs status {};
    // The parent directory is asked, as the file may not exist yet; absolute gives a bare name
    // such as a.txt a parent. The cast matters for types with the top bit set, which a wider
    // signed f_type could hold sign-extended.
    return ::statfs(std::filesystem::absolute(file, error).parent_path().c_str(), &status) == 0 &&
           std::count(std::begin(networkTypes), std::end(networkTypes), static_cast<std::uint32_t>(status.f_type)) > 0;
}

TemporaryFile::TemporaryFile(std::string_view prefix) {
    std::error_code error;
    std::string name = std::filesystem::temp_directory_path(error) / (std::string(prefix) + "XXXXXX");
    // mkstemp writes the final name over the six X in place and creates the file, so the name
    // stays taken after the descriptor is closed. On failure m_path stays empty.
    if (const int descriptor = error ? -1 : ::mkstemp(name.data()); descriptor >= 0) {
        ::close(descriptor);
        m_path = name;
    }
}

TemporaryFile::~TemporaryFile() {
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

} // namespace qv
