#include "platform/com/Font.h"

#include "platform/com/ComObject.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/TypeLibrary.h"

namespace qv {
namespace {

#define QV_FONT_PROPERTY(name)                                                                                         \
    describeRow(MemberKind::PropertyGet, "get_" #name, "()", kSlot<&IFontDisp::get_##name>),                           \
        describeRow(MemberKind::PropertyPut, "put_" #name, "(value)", kSlot<&IFontDisp::put_##name>)

constexpr RowDescription kFontRows[] = {
    QV_FONT_PROPERTY(Name),      QV_FONT_PROPERTY(Size),          QV_FONT_PROPERTY(Bold),   QV_FONT_PROPERTY(Italic),
    QV_FONT_PROPERTY(Underline), QV_FONT_PROPERTY(Strikethrough), QV_FONT_PROPERTY(Weight), QV_FONT_PROPERTY(Charset),
};

const InterfaceEntry fontEntry(kInterfaceName<IFontDisp>, kInterfaceName<IDispatch>, kFontRows);

class AutomationFont final : public ComObject<IFontDisp, IDispatch> {
public:
    explicit AutomationFont(FONTDESC description) : m_font(std::move(description)) {}

    HRESULT GetTypeInfoCount(UINT* count) override { return answerTypeInfoCount(count); }
    HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) override {
        return answerTypeInfo(fontEntry.typeInfo(), index, typeInfo);
    }
    HRESULT GetIDsOfNames(const IID& iid, const OLECHAR* const* names, UINT count, LCID, DISPID* ids) override {
        return iid == IID_NULL ? fontEntry.typeInfo().GetIDsOfNames(names, count, ids) : DISP_E_UNKNOWNINTERFACE;
    }
    HRESULT Invoke(DISPID member, const IID& iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO* exception, UINT* faultyArgument) override {
        if (iid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        SetErrorInfo(0, nullptr);
        return fontEntry.typeInfo().Invoke(this, member, flags, arguments, result, exception, faultyArgument);
    }

    HRESULT get_Name(BSTR* name) override { return name ? handOut(toBstr(m_font.name), name) : E_POINTER; }
    HRESULT put_Name(BSTR name) override { return store(m_font.name, fromBstr(name)); }
    HRESULT get_Size(CY* points) override { return handOut(m_font.size, points); }
    HRESULT put_Size(CY points) override { return store(m_font.size, points); }
    HRESULT get_Bold(VARIANT_BOOL* bold) override { return handOut(m_font.weight > kHeaviestNormalWeight, bold); }
    HRESULT put_Bold(VARIANT_BOOL bold) override {
        return put_Weight(variantBoolToBool(bold) ? FONTDESC::kBoldWeight : FONTDESC::kNormalWeight);
    }
    HRESULT get_Italic(VARIANT_BOOL* italic) override { return handOut(m_font.italic, italic); }
    HRESULT put_Italic(VARIANT_BOOL italic) override { return store(m_font.italic, italic); }
    HRESULT get_Underline(VARIANT_BOOL* underline) override { return handOut(m_font.underline, underline); }
    HRESULT put_Underline(VARIANT_BOOL underline) override { return store(m_font.underline, underline); }
    HRESULT get_Strikethrough(VARIANT_BOOL* struck) override { return handOut(m_font.strikethrough, struck); }
    HRESULT put_Strikethrough(VARIANT_BOOL struck) override { return store(m_font.strikethrough, struck); }
    HRESULT get_Weight(std::int16_t* weight) override { return handOut(m_font.weight, weight); }
    HRESULT put_Weight(std::int16_t weight) override { return store(m_font.weight, weight); }
    HRESULT get_Charset(std::int16_t* charset) override { return handOut(m_font.charset, charset); }
    HRESULT put_Charset(std::int16_t charset) override { return store(m_font.charset, charset); }

private:
    static constexpr std::int16_t kHeaviestNormalWeight = (FONTDESC::kNormalWeight + FONTDESC::kBoldWeight) / 2;

    template <class T>
    static HRESULT handOut(T value, T* place) {
        return place ? store(*place, value) : E_POINTER;
    }
    static HRESULT handOut(bool value, VARIANT_BOOL* place) { return handOut(boolToVariantBool(value), place); }

    template <class T>
    static HRESULT store(T& field, T value) {
        field = std::move(value);
        return S_OK;
    }
    static HRESULT store(bool& field, VARIANT_BOOL value) { return store(field, variantBoolToBool(value)); }

    FONTDESC m_font;
};

bool readFlag(IFontDisp& font, HRESULT (IFontDisp::*getter)(VARIANT_BOOL*)) {
    VARIANT_BOOL flag = VARIANT_FALSE;
    (font.*getter)(&flag);
    return variantBoolToBool(flag);
}

} // namespace

ComPtr<IFontDisp> createAutomationFont(const FONTDESC& description) {
    return makeComObject<AutomationFont>(description);
}

FONTDESC describeAutomationFont(IFontDisp* font) {
    FONTDESC description;
    if (!font)
        return description;
    if (Bstr name; SUCCEEDED(font->get_Name(name.put())))
        description.name = name.text();
    font->get_Size(&description.size);
    font->get_Weight(&description.weight);
    font->get_Charset(&description.charset);
    description.italic = readFlag(*font, &IFontDisp::get_Italic);
    description.underline = readFlag(*font, &IFontDisp::get_Underline);
    description.strikethrough = readFlag(*font, &IFontDisp::get_Strikethrough);
    return description;
}

} // namespace qv
