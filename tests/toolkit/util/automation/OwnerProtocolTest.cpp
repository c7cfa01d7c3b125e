/*
 * Checks the COM side of the counted objects: which wrapper an object presents, how its wrappers
 * share one identity and one reference count, and how a wrapper leads back to its object. The
 * lamps form a class chain in which each class adds an interface to those of its base. Error
 * information is covered too, since a failed call leaves its text for takeErrorText to collect.
 */
#include "platform/com/ComObject.h"
#include "support/Automation.h"
#include "support/samples/SampleInterfaces.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// A component of another maker that claims to be a lamp.
class Impostor final : public ComObject<IErrorInfo> {
public:
    // Hands out its own pointer as a SampleLamp although it has none of that interface's methods.
    // Through such a pointer just the three IUnknown calls are valid, so code that trusted the
    // answer and went on to a lamp method would call the wrong function.
    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (iid != kIID<QVCOM::SampleLamp>)
            return ComObject::QueryInterface(iid, object);
        *object = this;
        AddRef();
        return S_OK;
    }
    HRESULT GetSource(BSTR* /*source*/) override { return E_NOTIMPL; }
    HRESULT GetDescription(BSTR* /*description*/) override { return E_NOTIMPL; }
};

std::string interfaceNameOf(QVCounted& object) {
    return toUtf8(typeInfoOf(object.pInterface())->name());
}

TEST(OwnerProtocol, PresentsTheWrapperOfTheNearestServedClass) {
    struct Clock : QVObject {};
    struct ExtensionLamp : ClampLamp {};
    struct Unserved : QVCounted {};

    EXPECT_EQ(interfaceNameOf(*makeRef<Clock>()), "QVObject");
    EXPECT_EQ(interfaceNameOf(*makeRef<LampList>()), "QVDList");
    EXPECT_EQ(interfaceNameOf(*makeRef<Lamp>()), "SampleLamp");
    EXPECT_EQ(interfaceNameOf(*makeRef<DeskLamp>()), "SampleDeskLamp");
    // ExtensionLamp has no interface of its own and falls back to that of its base, ClampLamp.
    EXPECT_EQ(interfaceNameOf(*makeRef<ExtensionLamp>()), "SampleClampLamp");
    EXPECT_EQ(Unserved().pInterface(), nullptr);
}

TEST(OwnerProtocol, GivesAllWrappersOneIdentityAndOneCount) {
    Ref<DeskLamp> lamp = makeRef<DeskLamp>();
    const WeakRef<DeskLamp> watch = lamp.get();
    ComPtr<QVCOM::QVObject> root = queryInterface<QVCOM::QVObject>(lamp->pInterface());
    ComPtr<ISupportErrorInfo> support = queryInterface<ISupportErrorInfo>(root);

    EXPECT_NE(root, lamp->pInterface());
    // COM identifies an object by its IUnknown pointer, so each wrapper must answer this query
    // with the same one, even though root itself is a different pointer.
    EXPECT_EQ(queryInterface<IUnknown>(root), lamp->pInterface());
    EXPECT_EQ(queryInterface<QVCOM::SampleDeskLamp>(support), lamp->pInterface());
    // One reference each for lamp, root and support; the temporary pointers of the queries above
    // are already released.
    EXPECT_EQ(lamp->referenceCount(), 3U);

    lamp.reset();
    root.reset();
    // detach gives up the pointer without releasing it, so this explicit Release is the last one
    // and returns 0.
    EXPECT_EQ(support.detach()->Release(), 0U);
    EXPECT_EQ(watch, nullptr);
}

TEST(OwnerProtocol, AnswersTheInterfacesOfItsClassesAndNoOthers) {
    ClampLamp lamp;
    const ComPtr<ISupportErrorInfo> support = queryInterface<ISupportErrorInfo>(lamp.pInterface());
    for (const char* name : {"QVObject", "SampleLamp", "SampleDeskLamp", "SampleClampLamp", "SampleClipLamp"})
        EXPECT_EQ(support->InterfaceSupportsErrorInfo(guidFromName(name)), S_OK) << name;
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(kIID<QVCOM::QVDList>), S_FALSE);

    // Starts as a non-null pointer to show that a refused query clears it.
    void* answer = &lamp;
    EXPECT_EQ(support->QueryInterface(kIID<QVCOM::QVDList>, &answer), E_NOINTERFACE);
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(support->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(OwnerProtocol, GivesACopyWrappersAndAnIdentityOfItsOwn) {
    Lamp lamp;
    const std::string id = textOf(getProperty(lamp, u"ID").value);
    Lamp copy = lamp;

    EXPECT_EQ(fromInterface<Lamp>(copy.pInterface()), &copy);
    EXPECT_NE(textOf(getProperty(copy, u"ID").value), id);
    EXPECT_EQ(textOf(getProperty(lamp, u"ID").value), id);
}

TEST(OwnerProtocol, BindsLateToTheMostDerivedInterfaceButDescribesTheOneAsked) {
    DeskLamp lamp;
    auto& root = wrapperOf<QVCOM::QVObject>(lamp);
    // The call goes in through the wrapper for QVObject, yet reaches a property of DeskLamp, and
    // the name matches in another letter case.
    EXPECT_EQ(invokeByName(root, u"TILT", DISPATCH_PROPERTYPUT, {30}).status, S_OK);
    EXPECT_EQ(lamp.tilt, 30);

    ComPtr<ITypeInfo> typeInfo;
    ASSERT_EQ(root.GetTypeInfo(0, 0, typeInfo.put()), S_OK);
    EXPECT_EQ(typeInfo, typeInfoOfGuid(kIID<QVCOM::QVObject>));
    ITypeInfo* other = typeInfo;
    EXPECT_EQ(root.GetTypeInfo(1, 0, &other), DISP_E_BADINDEX);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(root.GetTypeInfoCount(nullptr), E_FAIL);
}

TEST(OwnerProtocol, LetsEachWrapperHoldTheTypeInformationOfItsClass) {
    const ComPtr<ITypeInfo> typeInfo = typeInfoOfGuid(kIID<QVCOM::SampleDeskLamp>);
    // COM has no call that reads a count, so this adds a reference and takes the result of
    // releasing it.
    const auto countOf = [&] {
        typeInfo->AddRef();
        return typeInfo->Release();
    };
    const ULONG unused = countOf();
    {
        DeskLamp first;
        DeskLamp second;
        ComPtr<ITypeInfo> answer;
        ASSERT_EQ(first.pInterface()->GetTypeInfo(0, 0, answer.put()), S_OK);
        second.pInterface();
        EXPECT_EQ(answer, typeInfo);
        // The three are answer and one for the wrapper of each lamp. The second lamp gets its
        // wrapper from the bare pInterface call above.
        EXPECT_EQ(countOf(), unused + 3);
    }
    EXPECT_EQ(countOf(), unused);
}

TEST(FromInterface, FindsTheObjectOfTheRightClassWithoutCounting) {
    DeskLamp lamp;
    EXPECT_EQ(fromInterface<Lamp>(lamp.pInterface()), &lamp);
    EXPECT_EQ(fromInterface<DeskLamp>(queryInterface<ISupportErrorInfo>(lamp.pInterface())), &lamp);
    EXPECT_EQ(fromInterface<ClampLamp>(lamp.pInterface()), nullptr);
    EXPECT_EQ(fromInterface<Lamp>(createAutomationFont()), nullptr);
    EXPECT_EQ(fromInterface<Lamp>(nullptr), nullptr);
    // The pointers returned above are borrowed; the count is still the 1 that the lamp starts
    // with.
    EXPECT_EQ(lamp.referenceCount(), 1U);

    const ComPtr<QVCOM::SampleLamp> impostor = queryInterface<QVCOM::SampleLamp>(makeComObject<Impostor>());
    QVXPoint point;
    LONG watts = 0;
    EXPECT_EQ(fromInterface<Lamp>(impostor), nullptr);
    EXPECT_EQ(wrapperOf<QVCOM::SampleLamp>(lamp).wire(impostor, nullptr, &wrapperOf<QVCOM::QVXPoint>(point), &watts),
              E_INVALIDARG);
    EXPECT_EQ(takeErrorText(), "lamps: Argument from is not of the required type");
}

TEST(ErrorInfoScope, KeepsTheErrorOfANestedCallFromTheOuterOne) {
    {
        const QVErrorInfoScope outer(u"outer");
        {
            const QVErrorInfoScope inner(u"inner");
            QVErrorInfoScope::setError(u"first", E_FAIL);
            // The first error of a scope stands, so this one changes neither the status nor the
            // text.
            QVErrorInfoScope::setError(u"second");
            EXPECT_EQ(inner.status(), E_FAIL);
        }
        // The inner scope has published its error by now. The outer one has none of its own, and
        // its end must not wipe out what the inner one left.
        EXPECT_EQ(outer.status(), S_OK);
    }
    EXPECT_EQ(takeErrorText(), "inner: first");
    EXPECT_EQ(takeErrorText(), "");
}

} // namespace
} // namespace qv
