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

/// What one command sent to the receivers, in short: its notifications, and its redraws.
struct Outcome {
    std::vector<QVENotifyCode> codes;
    int redraws = 0;
    /// Those of the last redraw.
    bool wholeGraph = false;
    QVRect area;
};

/// Writes down what the commands send: the notifications, less those that the graphs send of themselves
/// (`BeforeRemove` and `GraphUpdated`), and the redraws, each a rectangle or nothing for everything. It vetoes the
/// notifications of the codes in `vetoes`, and those that `vetoIf` picks.
struct CommandRecorder : QVEGraphManagerView {
    explicit CommandRecorder(QVEGraphManager& manager, std::set<QVENotifyCode> vetoes = {})
        : vetoes(std::move(vetoes)) {
        manager.attachReceiver(this);
    }

    void receive(QVECommandEvent* event) override {
        if (auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command()))
            return note(*notification);
        const auto* const redraw = dynamic_cast<QVERedrawRectEvent*>(event);
        if (redraw && event->command() && (!command || event->command() == command))
            redraws.push_back(redraw->rect() ? std::optional(*redraw->rect()) : std::nullopt);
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
    Outcome outcome() const {
        const bool none = redraws.empty();
        return {.codes = codes(),
                .redraws = static_cast<int>(redraws.size()),
                .wholeGraph = !none && !redraws.back(),
                .area = none ? QVRect{} : redraws.back().value_or(QVRect{})};
    }
    void clear() {
        seen.clear();
        redraws.clear();
    }

    std::vector<SeenNotification> seen;
    std::vector<std::optional<QVRect>> redraws;
    std::set<QVENotifyCode> vetoes;
    std::function<bool(const SeenNotification&)> vetoIf;
    /// Only its redraws count, when it is set.
    const QVECommand* command = nullptr;

private:
    void note(QVENotifyCmd& notification) {
        if (notification.code() == QVENotifyCode::BeforeRemove || notification.code() == QVENotifyCode::GraphUpdated)
            return;
        seen.push_back({notification.code(),
                        notification.object(),
                        objectsOf(notification.nodeList()),
                        objectsOf(notification.edgeList()),
                        objectsOf(notification.labelList()),
                        {notification.dx(), notification.dy()},
                        notification.value1()});
        if (vetoes.contains(notification.code()) || (vetoIf && vetoIf(seen.back())))
            notification.cancel(true);
    }
};

/// The small diagram, with the receivers attached.
class CommandTest : public ModelTest {
protected:
    /// Runs a command that stays the caller's, and tells what it sent; notifications of `veto` are vetoed.
    Outcome run(QVECommand& command, QVENotifyCode veto = QVENotifyCode::None) {
        CommandRecorder record(*manager, {veto});
        record.command = &command;
        manager->execute(&command, false);
        manager->detachReceiver(&record);
        return record.outcome();
    }

    bool redrewAll() const { return log.redraws.size() == 1 && !log.redraws.front(); }
    /// The one area that was asked for.
    QVRect redrawnArea() const {
        return log.redraws.size() == 1 && log.redraws.front() ? *log.redraws.front() : QVRect{};
    }

    ScriptedDesktop desktop;
    /// All that the commands send while the test runs.
    CommandRecorder log{*manager};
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
