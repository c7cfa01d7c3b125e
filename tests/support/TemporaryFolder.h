#pragma once

#include "platform/Files.h"
#include "platform/String.h"

#include <cstdlib>

namespace qv {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "qvtest-XXXXXX";
        m_path = ::mkdtemp(name.data());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }

    const std::filesystem::path& path() const { return m_path; }
    /// The path of a file in the folder, as the library takes it.
    String file(std::string_view name) const { return fromPath(m_path / name); }

    String write(std::string_view name, std::string_view bytes) const {
        writeWholeFile(m_path / name, bytes);
        return file(name);
    }
    std::string read(std::string_view name) const { return readWholeFile(m_path / name).value_or("(no file)"); }
    std::ptrdiff_t fileCount() const { return std::distance(std::filesystem::directory_iterator(m_path), {}); }

private:
    std::filesystem::path m_path;
};

} // namespace qv
