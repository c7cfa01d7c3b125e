#pragma once

#include "platform/String.h"
#include "platform/com/Unknown.h"

namespace qv {

/// Spans one call of an automation method. When it closes, an error that was recorded meanwhile becomes the thread's
/// error information. Scopes nest, and an error belongs to the innermost one alone.
class QVErrorInfoScope {
public:
    /// `source` must outlive the scope.
    explicit QVErrorInfoScope(const char16_t* source);
    QVErrorInfoScope(const QVErrorInfoScope&) = delete;
    QVErrorInfoScope& operator=(const QVErrorInfoScope&) = delete;
    ~QVErrorInfoScope();

    /// Makes the current call fail. Only its first error counts.
    static void setError(StringView description, HRESULT status = E_INVALIDARG);
    /// Whether the current call has failed.
    static bool hasError();

    /// What the method returns: `S_OK` unless an error was recorded.
    HRESULT status() const { return m_status; }

private:
    QVErrorInfoScope* m_pOuter;
    const char16_t* m_pSource;
    String m_description;
    HRESULT m_status = S_OK;
};

} // namespace qv
