#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Base of the commands that may lay a graph out, after which a display fits it into its window.
class QVERearrangeCmd : public QVEBuiltInCmd {
public:
    /// Whether the command ends with a layout.
    bool relayout() const { return m_relayout; }
    /// True at first; no `init` changes it.
    bool fitInWindowAfterLayout() const { return m_fitInWindowAfterLayout; }
    void fitInWindowAfterLayout(bool on) { m_fitInWindowAfterLayout = on; }

protected:
    explicit QVERearrangeCmd(bool relayout = false) : m_relayout(relayout) {}

    void relayout(bool on) { m_relayout = on; }
    /// Redraws the area; or everything, after a layout and where there may be edges between graphs.
    QVEEventPtr redrawRearranged(const QVEGraphManager& manager, const QVRect& area) {
        return m_relayout || manager.mainDisplayGraph() ? redrawAll() : redraw(area);
    }

private:
    bool m_relayout;
    bool m_fitInWindowAfterLayout = true;
};

} // namespace qv
