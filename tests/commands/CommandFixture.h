#pragma once

#include "model/objects/ModelFixture.h"
#include "support/ScriptedDesktop.h"

#include <functional>

namespace qv {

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

/// The small diagram, and a command to run on it.
class CommandTest : public ModelTest {
protected:
    /// Runs a command without releasing it.
    Outcome run(QVECommand& command, QVENotifyCode veto = QVENotifyCode::None) {
        CommandRecord record(*manager, veto);
        record.command = &command;
        manager->execute(&command, false);
        manager->detachReceiver(&record);
        return record.seen;
    }

    ScriptedDesktop desktop;
};

/// Shorter names for the tables.
using Code = QVENotifyCode;
using Codes = std::vector<QVENotifyCode>;

} // namespace qv
