#pragma once

#include "model/objects/ModelFixture.h"
#include "support/ScriptedHost.h"
#include "toolkit/graph/QVConsistencyCheck.h"

#include <functional>
#include <optional>
#include <set>

namespace qv {

/// What a receiver saw of one notification.
struct SeenNotification {
    QVENotifyCode code;
    const QVEObject* object;
    std::vector<const QVObject*> nodes;
    std::vector<const QVObject*> edges;
    std::vector<const QVObject*> labels;
    QVPoint offset;
    LONG value1;
};

/// Writes down the notifications that the commands send, and vetoes those of the codes in `vetoes`. It leaves out what
/// the graphs send of themselves: `BeforeRemove` and `GraphUpdated`.
struct NotificationRecorder : QVEGraphManagerView {
    explicit NotificationRecorder(QVEGraphManager& manager) { manager.attachReceiver(this); }

    void receive(QVECommandEvent* event) override {
        auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command());
        if (!notification || notification->code() == QVENotifyCode::BeforeRemove ||
            notification->code() == QVENotifyCode::GraphUpdated)
            return;
        seen.push_back({notification->code(),
                        notification->object(),
                        objectsOf(notification->nodeList()),
                        objectsOf(notification->edgeList()),
                        objectsOf(notification->labelList()),
                        {notification->dx(), notification->dy()},
                        notification->value1()});
        if (vetoes.contains(notification->code()) || (vetoIf && vetoIf(seen.back())))
            notification->cancel(true);
    }

    static std::vector<const QVObject*> objectsOf(const QVDList& list) {
        std::vector<const QVObject*> objects;
        for (const QVDListCell* cell = list.firstCell(); cell; cell = cell->next())
            objects.push_back(cell->object());
        return objects;
    }

    std::vector<QVENotifyCode> codes() const {
        std::vector<QVENotifyCode> codes;
        for (const SeenNotification& each : seen)
            codes.push_back(each.code);
        return codes;
    }
    /// The objects of the notifications with this code.
    std::vector<const QVEObject*> objectsWith(QVENotifyCode code) const {
        std::vector<const QVEObject*> objects;
        for (const SeenNotification& each : seen)
            if (each.code == code)
                objects.push_back(each.object);
        return objects;
    }
    void clear() { seen.clear(); }

    std::vector<SeenNotification> seen;
    std::set<QVENotifyCode> vetoes;
    std::function<bool(const SeenNotification&)> vetoIf;
};

/// Writes down the redraws that commands ask for: a rectangle, or nothing for everything.
struct RedrawRecorder : QVEGraphManagerView {
    explicit RedrawRecorder(QVEGraphManager& manager) { manager.attachReceiver(this); }

    void receive(QVECommandEvent* event) override {
        const auto* const redraw = dynamic_cast<QVERedrawRectEvent*>(event);
        if (redraw && event->command() && !dynamic_cast<QVENotifyCmd*>(event->command()))
            areas.push_back(redraw->rect() ? std::optional(*redraw->rect()) : std::nullopt);
    }

    std::vector<std::optional<QVRect>> areas;
};

/// What one command sent to the receivers: its notifications, and its redraws.
struct Outcome {
    std::vector<QVENotifyCode> codes;
    int redraws = 0;
    bool wholeGraph = false;
    QVRect area;
};

/// Writes down an `Outcome`, and vetoes the notifications of one code.
struct CommandRecord : QVEGraphManagerView {
    explicit CommandRecord(QVEGraphManager& manager, QVENotifyCode veto = QVENotifyCode::None) : veto(veto) {
        manager.attachReceiver(this);
    }

    void receive(QVECommandEvent* event) override {
        if (auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command())) {
            // Updates of the graph labels and announced removals come as they happen; they are told elsewhere.
            if (notification->code() != QVENotifyCode::GraphUpdated &&
                notification->code() != QVENotifyCode::BeforeRemove)
                seen.codes.push_back(notification->code());
            if (notification->code() == veto)
                notification->cancel(true);
        } else if (auto* const redraw = dynamic_cast<QVERedrawRectEvent*>(event);
                   redraw && (!command || event->command() == command)) {
            ++seen.redraws;
            seen.wholeGraph = redraw->wholeGraph();
            if (redraw->rect())
                seen.area = *redraw->rect();
        }
    }

    QVENotifyCode veto;
    /// Only its redraws count, when it is set.
    const QVECommand* command = nullptr;
    Outcome seen;
};

/// The small diagram, with the receivers attached.
class CommandTest : public ModelTest {
protected:
    /// Runs a command that stays the caller's, and tells what it sent; notifications of `veto` are vetoed.
    Outcome run(QVECommand& command, QVENotifyCode veto = QVENotifyCode::None) {
        CommandRecord record(*manager, veto);
        record.command = &command;
        manager->execute(&command, false);
        manager->detachReceiver(&record);
        return record.seen;
    }

    bool redrewAll() const { return redraws.areas.size() == 1 && !redraws.areas.front(); }
    /// The one area that was asked for.
    QVRect redrawnArea() const {
        return redraws.areas.size() == 1 && redraws.areas.front() ? *redraws.areas.front() : QVRect{};
    }

    ScriptedDesktop desktop;
    NotificationRecorder notifications{*manager};
    RedrawRecorder redraws{*manager};
};

/// The same with a display.

class DisplayedCommandTest : public CommandTest {
protected:
    ScriptedHost host{desktop, *manager};
    QVEGraphDisplay* display = host.display.get();
};

inline constexpr auto kAdded = QVENotifyCode::ObjectAdded;
inline constexpr auto kBeforeDelete = QVENotifyCode::BeforeDelete;
inline constexpr auto kAfterDelete = QVENotifyCode::AfterDelete;
inline constexpr auto kAfterPaste = QVENotifyCode::AfterPaste;
inline constexpr auto kBeforeSelect = QVENotifyCode::BeforeSelect;
inline constexpr auto kAfterSelect = QVENotifyCode::AfterSelect;
inline constexpr auto kBeginMove = QVENotifyCode::BeginMove;
inline constexpr auto kEndMove = QVENotifyCode::EndMove;
inline constexpr auto kBeginResize = QVENotifyCode::BeginResize;
inline constexpr auto kEndResize = QVENotifyCode::EndResize;
inline constexpr auto kChanged = QVENotifyCode::GeometryChanged;

/// Shorter names for the tables.
using Code = QVENotifyCode;
using Codes = std::vector<QVENotifyCode>;

} // namespace qv
