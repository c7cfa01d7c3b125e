/*
 * Keeps each thread's open scopes as a linked stack, whose top the static functions use without
 * being handed it.
 */
#include "toolkit/util/automation/QVErrorInfoScope.h"

#include "platform/com/ErrorInfo.h"

namespace qv {
namespace {

thread_local QVErrorInfoScope* innermostScope = nullptr;

} // namespace

QVErrorInfoScope::QVErrorInfoScope(const char16_t* source)
    : m_pOuter(std::exchange(innermostScope, this)), m_pSource(source) {}

QVErrorInfoScope::~QVErrorInfoScope() {
    innermostScope = m_pOuter;
    // After a success the thread's error information stays as it was.
    if (FAILED(m_status))
        SetErrorInfo(0, createErrorInfo(m_pSource, m_description));
}

void QVErrorInfoScope::setError(StringView description, HRESULT status) {
    // With no scope open the error is dropped.
    if (!innermostScope || hasError())
        return;
    innermostScope->m_description = description;
    innermostScope->m_status = status;
}

bool QVErrorInfoScope::hasError() {
    return innermostScope && FAILED(innermostScope->m_status);
}

} // namespace qv
