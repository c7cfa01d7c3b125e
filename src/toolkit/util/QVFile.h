#pragma once

#include "platform/String.h"

#include <utility>

namespace qv {

/// How reading or writing a file ended.
enum class QVFileResult {
    Ok = 0,
    Malformed = 1,   ///< The contents are not what the format allows.
    CannotOpen = 2,  ///< The file to read is missing, empty or unreadable.
    WriteFailed = 3, ///< The earlier file, if there was one, is whole.
    CopyFailed = 5,  ///< A save to a network drive could not copy its temporary file.
    NoPath = 6,
};

/// Why a file could not be read or written, for telling the user.
struct QVFileError {
    QVFileResult result = QVFileResult::Ok;
    std::int64_t line = 0; ///< Counts from 1; 0 when no line is at fault.
    String reason;
};

/// The base of the file readers and writers: it keeps the first failure of an operation.
class QVFile {
public:
    QVFile(const QVFile&) = delete;
    QVFile& operator=(const QVFile&) = delete;
    virtual ~QVFile() = default;

    const QVFileError& error() const { return m_error; }
    QVFileResult result() const { return m_error.result; }
    bool hasFailed() const { return m_error.result != QVFileResult::Ok; }

    /// The line last read, counted from 1.
    std::int64_t lineNumber() const { return m_lineNumber; }

    /// Refuses the file that is being read, at the present line.
    void reject(StringView reason) { fail(QVFileResult::Malformed, reason); }
    /// The same, at a line read earlier.
    void rejectAt(std::int64_t line, StringView reason) {
        const std::int64_t present = std::exchange(m_lineNumber, line);
        reject(reason);
        m_lineNumber = present;
    }

protected:
    QVFile() = default;

    /// Starts an operation: no failure, no line.
    void restart() {
        m_error = {};
        m_lineNumber = 0;
    }
    void lineNumber(std::int64_t line) { m_lineNumber = line; }
    void fail(QVFileResult result, StringView reason) {
        if (!hasFailed())
            m_error = {result, m_lineNumber, String(reason)};
    }

private:
    QVFileError m_error;
    std::int64_t m_lineNumber = 0;
};

} // namespace qv
