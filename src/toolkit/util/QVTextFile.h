#pragma once

#include "toolkit/util/QVFile.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace qv {

/// Reads UTF-8 text line by line.
class QVTextFile : public QVFile {
public:
    QVTextFile();
    ~QVTextFile() override;

    /// False, with the result `CannotOpen`, unless the path names a regular file that can be read.
    bool open(StringView path);
    /// Reads from bytes in memory instead.
    void openText(std::string bytes);
    void close();

    /// The next line without its LF or CR LF, cut to a length; nothing at the end of the file.
    std::optional<String> readLine(std::size_t maxLength = String::npos);

private:
    /// Each reads the rest of a line into `bytes`, without its LF; false at the end of the file.
    bool readWholeLine(std::string& bytes);
    /// Keeps no more than `bytesToKeep` of the line and passes over the rest.
    bool readLineStart(std::string& bytes, std::size_t bytesToKeep);

    std::unique_ptr<std::istream> m_pStream;
};

} // namespace qv
