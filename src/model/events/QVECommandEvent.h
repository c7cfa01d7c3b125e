#pragma once

#include "toolkit/util/QVRect.h"

#include <memory>
#include <optional>

namespace qv {

class QVECommand;
class QVEGraph;
class QVENotifyCmd;

/// What a graph manager tells its receivers. They tell the kinds apart by their dynamic type.
class QVECommandEvent {
public:
    explicit QVECommandEvent(QVECommand* command = nullptr) : m_pCommand(command) {}
    QVECommandEvent(const QVECommandEvent&) = default;
    QVECommandEvent& operator=(const QVECommandEvent&) = default;
    virtual ~QVECommandEvent() = default;

    /// Ends an event that a command returned. A command that returns an event of its own keeping overrides this.
    virtual void dispose() { delete this; }

    /// The command that caused the event, or null.
    QVECommand* command() const { return m_pCommand; }

private:
    QVECommand* m_pCommand;
};

struct QVEEventDisposer {
    QVEEventDisposer() = default;
    template <class Event>
    QVEEventDisposer(std::default_delete<Event>) {} // NOLINT(google-explicit-constructor)

    void operator()(QVECommandEvent* event) const { event->dispose(); }
};

/// The event that a command returns; `std::make_unique<SomeEvent>(...)` converts to it.
using QVEEventPtr = std::unique_ptr<QVECommandEvent, QVEEventDisposer>;

/// Carries a notification to the receivers.
class QVENotifyEvent : public QVECommandEvent {
public:
    explicit QVENotifyEvent(QVENotifyCmd& notification);

    QVENotifyCmd& notification() const;
};

/// Asks the receivers to redraw a world rectangle, or everything.
class QVERedrawRectEvent : public QVECommandEvent {
public:
    /// Redraw everything.
    explicit QVERedrawRectEvent(QVECommand* command = nullptr) : QVECommandEvent(command) {}
    QVERedrawRectEvent(QVECommand* command, const QVRect& rect) : QVECommandEvent(command), m_rect(rect) {}

    /// Null when everything is to be redrawn.
    const QVRect* rect() const { return m_rect ? &*m_rect : nullptr; }
    bool wholeGraph() const { return !m_rect; }

private:
    std::optional<QVRect> m_rect;
};

enum class QVEChangeGraphCode {
    Loaded = 0,  ///< A file was loaded; the event carries the current graph.
    Changed = 1, ///< The graph became the current one (null: none is), or was added to the manager.
    Removed = 2, ///< The graph was taken out of the manager. It exists for the time of the event.
};

/// Tells of a change among the manager's graphs.
class QVEChangeGraphEvent : public QVECommandEvent {
public:
    QVEChangeGraphEvent(QVEGraph* graph, QVEChangeGraphCode code) : m_pGraph(graph), m_code(code) {}

    QVEGraph* graph() const { return m_pGraph; }
    QVEChangeGraphCode code() const { return m_code; }

private:
    QVEGraph* m_pGraph;
    QVEChangeGraphCode m_code;
};

} // namespace qv
