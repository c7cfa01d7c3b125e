/*
 * Checks how a display's events arrive at a host's IDispatch listener: which member id, which
 * arguments in which order, and how the answers come back. A display event goes to the dispatcher,
 * which is set as the display's event sink, and from there to the listener's Invoke. The listener
 * records the call and then writes its answers through the arguments given by reference, from
 * where they reach the caller as the returned cancel flag or the changed text.
 */
#include "display/DisplayFixture.h"
#include "display/QVEHostEventDispatcher.h"
#include "platform/com/ComObject.h"
#include "platform/com/LateBinding.h"
#include "platform/com/Variant.h"
#include "toolkit/util/QVDList.h"

namespace qv {
namespace {

/// A host's listener: it keeps the id and the arguments of each call, in the order the host reads them, and answers
/// with `cancel` and `replacement` through the arguments given by reference.
class RecordingListener : public ComObject<IDispatch> {
public:
    // The arguments are copies with references already followed, so they show the values as they
    // were when the call came in.
    struct Call {
        DISPID id;
        std::vector<Variant> arguments;
    };

    HRESULT GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(const IID&, const OLECHAR* const*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Records first and answers afterwards; a failing listener therefore still leaves its call in
    // `calls`, but writes no answer.
    HRESULT Invoke(DISPID member, const IID&, LCID, WORD flags, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                   UINT*) override {
        EXPECT_EQ(flags, DISPATCH_METHOD);
        Call& call = calls.emplace_back(Call{member, {}});
        // DISPPARAMS holds the arguments last first, so counting down restores the reading order:
        // three arguments are visited as 2, 1, 0. With none, the test fails before the decrement
        // and the loop is not entered.
        for (UINT index = parameters->cArgs; index-- > 0;) {
            VARIANT& argument = parameters->rgvarg[index];
            // Following the reference here, before the answers are written, is what lets a test
            // see the old text next to the new one.
            call.arguments.emplace_back(argument.vt & VT_BYREF ? *static_cast<Variant*>(argument.byref)
                                                               : static_cast<Variant&>(argument));
        }
        if (fails)
            return DISP_E_MEMBERNOTFOUND;
        VARIANT* const last = parameters->cArgs ? &parameters->rgvarg[0] : nullptr;
        // Index 0 is the host's last argument, the cancel flag. An event without one, such as the
        // user event with its single number, fails this test and is left alone.
        if (last && last->vt == (VT_BYREF | VT_VARIANT))
            *static_cast<Variant*>(last->byref) = cancel;
        // Index 1 is the argument before the cancel flag. It is written without a look at its
        // type, so set `replacement` only for events that pass a variant by reference there, as
        // the text edit does.
        if (replacement && parameters->cArgs > 1)
            *static_cast<Variant*>(parameters->rgvarg[1].byref) = StringView(*replacement);
        return S_OK;
    }

    std::vector<Call> calls;
    bool cancel = false;
    bool fails = false;
    std::optional<String> replacement;
};

// Puts the dispatcher between the display and the listener, and turns the events on, which the
// display would otherwise hold back.
struct HostEventDispatcher : DisplayFixture {
    HostEventDispatcher() {
        display.eventSink(&dispatcher);
        display.suppressEvents(false);
    }
    // The dispatcher is a member here and dies before the display of the base class, so the
    // display has to let go of it first.
    ~HostEventDispatcher() override { display.eventSink(nullptr); }

    const RecordingListener::Call& lastCall() const { return listener->calls.back(); }

    // Declared before the dispatcher, whose initializer takes the pointer.
    ComPtr<RecordingListener> listener = makeComObject<RecordingListener>();
    QVEHostEventDispatcher dispatcher{listener.get()};
};

IDispatch* objectOf(const VARIANT& value) {
    return value.vt == VT_DISPATCH ? value.pdispVal : nullptr;
}

// Asks the list through its own dispatch interface, as a host would. The -1 tells a value that is
// no object from an empty list, which gives 0.
LONG countOf(const VARIANT& list) {
    IDispatch* const object = objectOf(list);
    return object ? invokeByName(*object, u"count", DISPATCH_PROPERTYGET).value.lVal : -1;
}

TEST_F(HostEventDispatcher, HandsTheHostTheInterfacesOfTheObjectsAndItsCancelAnswer) {
    EXPECT_FALSE(display.fireAfterAdd(&left));
    EXPECT_EQ(lastCall().id, 13);
    ASSERT_EQ(lastCall().arguments.size(), 2U);
    EXPECT_EQ(objectOf(lastCall().arguments[0]), left.pInterface());
    EXPECT_EQ(lastCall().arguments[1].vt, VT_BOOL);

    listener->cancel = true;
    EXPECT_TRUE(display.fireAfterReconnect(&edge, &right, nullptr, QVEdgeEnd::Target));
    EXPECT_EQ(lastCall().id, 56);
    // The edge, the new node, the old node, the end, and the cancel flag.
    ASSERT_EQ(lastCall().arguments.size(), 5U);
    EXPECT_EQ(objectOf(lastCall().arguments[0]), edge.pInterface());
    EXPECT_EQ(objectOf(lastCall().arguments[1]), right.pInterface());
    // A missing node still travels as an object, with a null pointer, so the host finds the same
    // type in that place each time.
    EXPECT_EQ(lastCall().arguments[2].vt, VT_DISPATCH);
    EXPECT_EQ(objectOf(lastCall().arguments[2]), nullptr);
    EXPECT_TRUE(variantBoolToBool(lastCall().arguments[3].boolVal));
}

TEST_F(HostEventDispatcher, PassesListsAndNumbersInTheHostsOrder) {
    QVDList nodes;
    nodes.add(&left);
    QVDList edges;
    QVDList labels;
    display.fireBeforeMove({nodes, edges, labels}, {30, -20});
    EXPECT_EQ(lastCall().id, 27);
    // Three lists, the two offsets and the cancel flag make six.
    ASSERT_EQ(lastCall().arguments.size(), 6U);
    // Copies, which the listener may keep after the event's lists are gone.
    EXPECT_EQ(countOf(lastCall().arguments[0]), 1);
    // An empty list is passed as an object too, not left out.
    EXPECT_EQ(countOf(lastCall().arguments[2]), 0);
    EXPECT_EQ(lastCall().arguments[3].lVal, 30);
    EXPECT_EQ(lastCall().arguments[4].lVal, -20);

    display.fireBeforeScroll(1.5, -2.5, 4);
    EXPECT_EQ(lastCall().id, 38);
    EXPECT_EQ(lastCall().arguments[0].dblVal, 1.5);
    EXPECT_EQ(lastCall().arguments[2].dblVal, 4);

    // The mouse: the object, for a move the buttons, the keys, and the world point.
    const QVEHostMouseEvent mouse{
        .object = &left, .button = QVEHostMouseEvent::Left, .shift = QVEHostMouseEvent::Control, .point = {12, -34}};
    // These handlers are called on the dispatcher itself, past the display's hit test and its
    // switches. `numbers` holds what stands between the object and the cancel flag, hence the + 2
    // below. The move has 1 for the left button, 2 for Control, then 12 and -34; the others go
    // without the button.
    const struct {
        bool (QVEHostEventDispatcher::*fire)(const QVEHostMouseEvent&);
        DISPID id;
        std::vector<LONG> numbers;
    } mouseCases[] = {
        {&QVEHostEventDispatcher::onMouseMove, 11, {1, 2, 12, -34}},
        {&QVEHostEventDispatcher::onLButtonDown, 1, {2, 12, -34}},
        {&QVEHostEventDispatcher::onRButtonUp, 6, {2, 12, -34}},
    };
    for (const auto& [fire, id, numbers] : mouseCases) {
        (dispatcher.*fire)(mouse);
        EXPECT_EQ(lastCall().id, id);
        ASSERT_EQ(lastCall().arguments.size(), numbers.size() + 2) << id;
        EXPECT_EQ(objectOf(lastCall().arguments[0]), left.pInterface());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(lastCall().arguments[i + 1].lVal, numbers[i]) << id << " argument " << i + 1;
    }

    display.fireUserEvent(7);
    EXPECT_EQ(lastCall().id, 45);
    // A user event cannot be cancelled, so its number stands alone.
    ASSERT_EQ(lastCall().arguments.size(), 1U);
    EXPECT_EQ(lastCall().arguments[0].lVal, 7);
}

TEST_F(HostEventDispatcher, PassesTheButtonsOnlyWithAMoveAndThePointAfterTheKeys) {
    display.disableMouseMoveEvents(false);
    display.disableMouseClickEvents(false);
    // The device point of the node's centre makes the hit test find `left`, and must come back to
    // the host as that same centre in world coordinates.
    const POINT onLeft = display.transform().devicePoint(left.center());
    // Buttons and keys add up as bits: both buttons held give 1 + 2 in the move, and Shift with
    // Control gives 1 + 2 in the right press. The presses and releases drop the button bits,
    // although the message carries them.
    const struct {
        UINT message;
        UINT keys;
        DISPID id;
        std::vector<LONG> numbers;
    } cases[] = {
        {WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON | MK_SHIFT, 11, {1 + 2, 1, left.center().x, left.center().y}},
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 1, {1, left.center().x, left.center().y}},
        {WM_LBUTTONUP, MK_SHIFT, 3, {1, left.center().x, left.center().y}},
        {WM_LBUTTONDBLCLK, MK_LBUTTON | MK_SHIFT, 7, {1, left.center().x, left.center().y}},
        {WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT | MK_CONTROL, 5, {1 + 2, left.center().x, left.center().y}},
        {WM_RBUTTONUP, MK_SHIFT, 6, {1, left.center().x, left.center().y}},
    };
    for (const auto& [message, keys, id, numbers] : cases) {
        listener->calls.clear();
        display.onMouseEvent(message, keys, onLeft);
        ASSERT_FALSE(listener->calls.empty()) << id;
        // Only the first call after the clear is compared; whatever the display fires after it for
        // the same message does not count here.
        const RecordingListener::Call& call = listener->calls.front();
        EXPECT_EQ(call.id, id);
        ASSERT_EQ(call.arguments.size(), numbers.size() + 2) << id;
        EXPECT_EQ(objectOf(call.arguments.front()), left.pInterface()) << id;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(call.arguments[i + 1].lVal, numbers[i]) << id << " argument " << i + 1;
        EXPECT_EQ(call.arguments.back().vt, VT_BOOL) << id;
    }
}

TEST_F(HostEventDispatcher, TakesBackTheTextThatTheHostReplaced) {
    String text = u"draft";
    listener->replacement = u"final";
    EXPECT_FALSE(display.fireAfterEditText(&left, text));
    EXPECT_EQ(lastCall().id, 54);
    // The recorded copy keeps the text that was offered, while `text` has taken the host's.
    EXPECT_EQ(fromBstr(lastCall().arguments[1].bstrVal), u"draft");
    EXPECT_EQ(text, u"final");
}

TEST_F(HostEventDispatcher, AListenerThatFailsCancelsNothingAndSuppressedEventsReachNoListener) {
    listener->cancel = true;
    listener->fails = true;
    String text = u"kept";
    listener->replacement = u"lost";
    // The listener has `cancel` set, but its failure comes before it answers, so the event goes on
    // as if nobody had objected.
    EXPECT_FALSE(display.fireBeforeDelete(&left));
    EXPECT_FALSE(display.fireAfterEditText(&left, text));
    EXPECT_EQ(text, u"kept");

    listener->calls.clear();
    display.suppressEvents(true);
    EXPECT_FALSE(display.fireAfterDelete());
    EXPECT_TRUE(listener->calls.empty());
}

} // namespace
} // namespace qv
