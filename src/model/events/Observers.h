#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qv {

template <class Event>
class QVETransmitterT;

/// Hears the events of at most one transmitter. `Event` is a pointer to an event class; the event belongs to its
/// sender and may be used only during `receive`.
template <class Event>
class QVEReceiverT {
public:
    QVEReceiverT() = default;
    /// A copy starts detached, and assignment leaves the attachment as it is.
    QVEReceiverT(const QVEReceiverT&) {}
    QVEReceiverT& operator=(const QVEReceiverT&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    virtual ~QVEReceiverT() {
        if (m_pTransmitter)
            m_pTransmitter->forget(*this);
    }

    virtual void receive(Event event) = 0;
    virtual void attached() {}
    virtual void detached() {}

    QVETransmitterT<Event>* transmitter() const { return m_pTransmitter; }

private:
    friend class QVETransmitterT<Event>;

    QVETransmitterT<Event>* m_pTransmitter = nullptr;
};

/// Hands events to its receivers in the order of their attachment. Receivers may attach, detach or die in the middle of
/// an event: one that has left hears no more of it, one that has just come hears the next.
template <class Event>
class QVETransmitterT {
public:
    using Receiver = QVEReceiverT<Event>;

    QVETransmitterT() = default;
    QVETransmitterT(const QVETransmitterT&) = delete;
    QVETransmitterT& operator=(const QVETransmitterT&) = delete;
    virtual ~QVETransmitterT() { detachAll(); }

    /// Takes the receiver from any other transmitter; does nothing for one that is attached here.
    void attach(Receiver& receiver) {
        if (receiver.m_pTransmitter == this)
            return;
        if (receiver.m_pTransmitter)
            receiver.m_pTransmitter->detach(receiver);
        receiver.m_pTransmitter = this;
        receiver.attached();
        if (receiver.m_pTransmitter == this)
            m_receivers.push_back(&receiver);
    }

    /// Does nothing for a receiver that is not attached here.
    void detach(Receiver& receiver) {
        if (receiver.m_pTransmitter != this)
            return;
        forget(receiver);
        receiver.detached();
    }

    void detachAll() {
        while (!m_receivers.empty())
            detach(*m_receivers.front());
    }

    void send(Event event) {
        Delivery delivery{0, m_receivers.size(), m_pDelivery};
        const DeliveryScope scope(*this, delivery);
        while (delivery.next < delivery.end)
            m_receivers[delivery.next++]->receive(event);
    }

    const std::vector<Receiver*>& receivers() const { return m_receivers; }

private:
    friend class QVEReceiverT<Event>;

    /// The receivers that an event in flight has yet to reach. Deliveries nest when a receiver sends in its turn.
    struct Delivery {
        std::size_t next;
        std::size_t end;
        Delivery* outer;
    };

    struct DeliveryScope {
        DeliveryScope(QVETransmitterT& owner, Delivery& delivery) : current(owner.m_pDelivery) { current = &delivery; }
        ~DeliveryScope() { current = current->outer; }

        Delivery*& current;
    };

    void forget(Receiver& receiver) {
        receiver.m_pTransmitter = nullptr;
        const auto position = std::find(m_receivers.begin(), m_receivers.end(), &receiver);
        if (position == m_receivers.end())
            return;
        const auto index = static_cast<std::size_t>(position - m_receivers.begin());
        m_receivers.erase(position);
        for (Delivery* delivery = m_pDelivery; delivery; delivery = delivery->outer) {
            delivery->next -= index < delivery->next ? 1 : 0;
            delivery->end -= index < delivery->end ? 1 : 0;
        }
    }

    std::vector<Receiver*> m_receivers;
    Delivery* m_pDelivery = nullptr;
};

} // namespace qv
