#pragma once

#include "commands/QVEBuiltInCmd.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"

namespace qv {

/// Pastes the contents of a cut-copy-paste control at a world point, may select them, which sends `BeforeSelect`,
/// which may be vetoed, and `AfterSelect`, and sends `AfterPaste` when anything was pasted.
class QVEPasteCmd : public QVEBuiltInCmd {
public:
    QVEPasteCmd() = default;
    QVEPasteCmd(QVPoint point, QVEObject* target, QVCutCopyPasteControl* control, bool select = true,
                bool pasteOption = false) {
        init(point, target, control, select, pasteOption);
    }
    /// Only selects, announces and redraws what has been pasted into `target` already. `ownerGraph` leads to the
    /// manager.
    QVEPasteCmd(const QVObjectLists& pasted, QVEObject* target, QVEGraph* ownerGraph, bool select);

    /// The target is a graph, a node or an edge; the control says what it accepts. With `pasteOption` the point is the
    /// top left corner of what is pasted, and otherwise its centre.
    void init(QVPoint point, QVEObject* target, QVCutCopyPasteControl* control, bool select, bool pasteOption);

    /// What the last run pasted, without the labels that came with their owners.
    const QVObjectLists& pasted() const { return m_pasted; }

protected:
    QVEEventPtr doIt() override;

private:
    void selectPasted(QVEGraphManager& manager);
    void announce(QVEGraphManager& manager);
    /// Whether the target is a graph that shows in no node.
    bool pastesAtTopLevel() const;
    QVRect pastedArea();

    QVPoint m_point;
    Ref<QVEObject> m_pTarget;
    Ref<QVEGraph> m_pOwnerGraph;
    Ref<QVCutCopyPasteControl> m_pControl;
    bool m_pasteOption = false;
    bool m_select = true;
    bool m_prepasted = false;
    QVObjectLists m_pasted;
};

} // namespace qv
