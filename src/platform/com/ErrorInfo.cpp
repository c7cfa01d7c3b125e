#include "platform/com/ErrorInfo.h"

#include "platform/com/ComObject.h"

namespace qv {
namespace {

class ErrorInfo final : public ComObject<IErrorInfo> {
public:
    ErrorInfo(StringView source, StringView description) : m_source(source), m_description(description) {}

    HRESULT GetSource(BSTR* source) override { return handOut(m_source, source); }
    HRESULT GetDescription(BSTR* description) override { return handOut(m_description, description); }

private:
    static HRESULT handOut(StringView text, BSTR* result) {
        if (!result)
            return E_POINTER;
        *result = toBstr(text);
        return S_OK;
    }

    String m_source;
    String m_description;
};

thread_local ComPtr<IErrorInfo> threadErrorInfo;

} // namespace

ComPtr<IErrorInfo> createErrorInfo(StringView source, StringView description) {
    return makeComObject<ErrorInfo>(source, description);
}

HRESULT SetErrorInfo(ULONG /*reserved*/, IErrorInfo* errorInfo) {
    threadErrorInfo = errorInfo;
    return S_OK;
}

HRESULT GetErrorInfo(ULONG /*reserved*/, IErrorInfo** errorInfo) {
    if (!errorInfo)
        return E_POINTER;
    *errorInfo = threadErrorInfo.detach();
    return *errorInfo ? S_OK : S_FALSE;
}

} // namespace qv
