#pragma once

// The font that automation clients pass and receive.

#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"

namespace qv {

/// Describes an automation font. Untouched, it is the font that stands in where none is given.
struct FONTDESC {
    static constexpr std::int16_t kNormalWeight = 400;
    static constexpr std::int16_t kBoldWeight = 700;

    String name = u"New Times Roman";
    /// In points.
    CY size = {10 * CY::kOne};
    std::int16_t weight = kNormalWeight;
    std::int16_t charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    friend bool operator==(const FONTDESC&, const FONTDESC&) = default;
};

struct IFontDisp : IDispatch {
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT put_Name(BSTR name) = 0;
    virtual HRESULT get_Size(CY* points) = 0;
    virtual HRESULT put_Size(CY points) = 0;
    /// Another view of the weight.
    virtual HRESULT get_Bold(VARIANT_BOOL* bold) = 0;
    virtual HRESULT put_Bold(VARIANT_BOOL bold) = 0;
    virtual HRESULT get_Italic(VARIANT_BOOL* italic) = 0;
    virtual HRESULT put_Italic(VARIANT_BOOL italic) = 0;
    virtual HRESULT get_Underline(VARIANT_BOOL* underline) = 0;
    virtual HRESULT put_Underline(VARIANT_BOOL underline) = 0;
    virtual HRESULT get_Strikethrough(VARIANT_BOOL* strikethrough) = 0;
    virtual HRESULT put_Strikethrough(VARIANT_BOOL strikethrough) = 0;
    virtual HRESULT get_Weight(std::int16_t* weight) = 0;
    virtual HRESULT put_Weight(std::int16_t weight) = 0;
    virtual HRESULT get_Charset(std::int16_t* charset) = 0;
    virtual HRESULT put_Charset(std::int16_t charset) = 0;

protected:
    ~IFontDisp() = default;
};

template <>
inline constexpr const char* kInterfaceName<IFontDisp> = "IFontDisp";

ComPtr<IFontDisp> createAutomationFont(const FONTDESC& description = {});
/// The default description for null.
FONTDESC describeAutomationFont(IFontDisp* font);

} // namespace qv
