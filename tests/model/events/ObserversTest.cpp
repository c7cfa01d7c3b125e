/*
 * Checks the link between a transmitter and its receivers: order of delivery, membership, lifetime
 * and changes made while an event is under way. Each receiver adds its letter to the string being
 * sent, so the finished string shows who heard it and in what order. A receiver belongs to one
 * transmitter at a time, and either side may be destroyed first.
 */
#include "model/events/Observers.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Transmitter = QVETransmitterT<std::string*>;

/// Signs each event with its letter, then does what the test asks of it.
struct Signer : QVEReceiverT<std::string*> {
    explicit Signer(char letter) : letter(letter) {}

    void receive(std::string* event) override {
        *event += letter;
        // The action is taken out before it runs, so it happens once. Otherwise the action of a,
        // which sends another event, would call itself without end.
        if (const auto action = std::exchange(onNextEvent, nullptr))
            action();
    }
    void attached() override { ++attachments; }
    void detached() override { ++detachments; }

    char letter;
    int attachments = 0;
    int detachments = 0;
    std::function<void()> onNextEvent;
};

std::string signatures(Transmitter& transmitter) {
    std::string event;
    transmitter.send(&event);
    return event;
}

TEST(Observers, ReceiversHearInOrderAndBelongToOneTransmitter) {
    Transmitter first;
    Transmitter second;
    Signer a('a');
    Signer b('b');
    first.attach(b);
    first.attach(a);
    // Attaching again neither moves b nor calls attached a second time.
    first.attach(b);
    EXPECT_EQ(signatures(first), "ba");
    EXPECT_EQ(b.attachments, 1);

    second.attach(b);
    // By now b belongs to the second transmitter, so this must not cut it off there.
    first.detach(b);
    EXPECT_EQ(signatures(first), "a");
    EXPECT_EQ(signatures(second), "b");
}

TEST(Observers, EitherSideMayDieFirst) {
    Signer survivor('s');
    {
        Transmitter transmitter;
        transmitter.attach(survivor);
        {
            Signer shortLived('x');
            transmitter.attach(shortLived);
        }
        EXPECT_EQ(signatures(transmitter), "s");
    }
    EXPECT_EQ(survivor.transmitter(), nullptr);
    EXPECT_EQ(survivor.detachments, 1);
}

TEST(Observers, ReceiversMayComeAndGoDuringNestedEvents) {
    Transmitter transmitter;
    Signer a('a');
    Signer b('b');
    // Held by pointer so that it can be destroyed in the middle of an event.
    auto c = std::make_unique<Signer>('c');
    Signer d('d');
    Signer newcomer('n');
    for (Signer* signer : {&a, &b, c.get(), &d})
        transmitter.attach(*signer);

    std::string nested;
    a.onNextEvent = [&] { nested = signatures(transmitter); };
    // This runs inside the nested event that a starts. That event goes on to d, skipping the
    // destroyed c and the newcomer. The outer event then resumes with b and d, although a is
    // detached by now. The newcomer first hears the next event.
    b.onNextEvent = [&] {
        transmitter.detach(a);
        c.reset();
        transmitter.attach(newcomer);
    };
    EXPECT_EQ(signatures(transmitter), "abd");
    EXPECT_EQ(nested, "abd");
    EXPECT_EQ(signatures(transmitter), "bdn");
}

} // namespace
} // namespace qv
