#include "toolkit/util/QVTextFile.h"

#include <fstream>
#include <sstream>

namespace qv {

QVTextFile::QVTextFile() = default;

QVTextFile::~QVTextFile() = default;

bool QVTextFile::open(StringView path) {
    restart();
    close();
    std::error_code missing;
    if (std::filesystem::is_regular_file(toPath(path), missing))
        m_pStream = std::make_unique<std::ifstream>(toPath(path), std::ios::binary);
    if (!m_pStream || !*m_pStream)
        fail(QVFileResult::CannotOpen, u"The file cannot be opened.");
    return !hasFailed();
}

void QVTextFile::openText(std::string bytes) {
    restart();
    m_pStream = std::make_unique<std::istringstream>(std::move(bytes));
}

void QVTextFile::close() {
    m_pStream.reset();
}

std::optional<String> QVTextFile::readLine(std::size_t maxLength) {
    std::string bytes;
    if (!m_pStream || !std::getline(*m_pStream, bytes))
        return std::nullopt;
    lineNumber(lineNumber() + 1);
    if (bytes.ends_with('\r'))
        bytes.pop_back();
    return fromUtf8(bytes).substr(0, maxLength);
}

} // namespace qv
