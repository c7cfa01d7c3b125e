#pragma once

#include "model/QVEGraphManager.h"
#include "model/events/QVEGraphManagerView.h"

#include <functional>

namespace qv {

/// Tells of every command, notification and redraw of one document, as a display hears them.
class DocumentListener final : public QVEGraphManagerView {
public:
    explicit DocumentListener(std::function<void()> changed) : m_changed(std::move(changed)) {}

    void receive(QVECommandEvent* /*event*/) override { m_changed(); }

    /// Hears this document from now on, and no other; null hears none.
    void listenTo(QVEGraphManager* document) {
        QVEGraphManager* const heard = graphManager();
        if (heard == document)
            return;
        if (heard)
            heard->detachReceiver(this);
        if (document)
            document->attachReceiver(this);
    }

private:
    std::function<void()> m_changed;
};

} // namespace qv
