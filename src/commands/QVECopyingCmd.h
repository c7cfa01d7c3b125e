#pragma once

#include "commands/QVEBuiltInCmd.h"
#include "toolkit/controls/DrawnAreas.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"

namespace qv {

/// Base of the commands that copy a choice of objects: copy, cut and duplicate.
class QVECopyingCmd : public QVEBuiltInCmd {
public:
    const QVObjectLists& objects() const { return m_objects; }

    /// What objects cover, with their edges and labels.
    static QVRect areaOf(QVObjectLists& objects);
    /// Names the lists, without connectors.
    static QVESelectionLists listsOf(QVObjectLists& objects);

protected:
    /// Adds the lists to the choice; when all are null, the selection of the graph and of those nested in it.
    void choose(QVEGraph* graph, const QVDNodeDList* nodes, const QVDEdgeDList* edges,
                const QVEdgeLabelDList* edgeLabels, const QVNodeLabelDList* nodeLabels,
                const QVGraphLabelDList* graphLabels);

    QVEGraph* graph() const { return m_pGraph; }
    Ref<QVEGraphManager> manager() const { return managerOf(m_pGraph); }
    /// What the chosen objects cover, with their edges and labels.
    QVRect chosenArea() { return areaOf(m_objects); }
    /// The expanded nodes around the chosen objects.
    QVSurroundings surroundings() const { return QVSurroundings(m_objects); }

private:
    Ref<QVEGraph> m_pGraph;
    QVObjectLists m_objects;
};

/// Base of the two that fill a cut-copy-paste control. They empty it first, and send no notifications of their own.
class QVEClipboardCmd : public QVECopyingCmd {
public:
    QVEClipboardCmd() = default;
    QVEClipboardCmd(QVEGraph* fromGraph, QVCutCopyPasteControl* control, const QVDNodeDList* nodes = nullptr,
                    const QVDEdgeDList* edges = nullptr, const QVEdgeLabelDList* edgeLabels = nullptr,
                    const QVNodeLabelDList* nodeLabels = nullptr, const QVGraphLabelDList* graphLabels = nullptr) {
        init(fromGraph, control, nodes, edges, edgeLabels, nodeLabels, graphLabels);
    }

    /// Without any list it takes the selection. A second call adds to the first.
    void init(QVEGraph* fromGraph, QVCutCopyPasteControl* control, const QVDNodeDList* nodes = nullptr,
              const QVDEdgeDList* edges = nullptr, const QVEdgeLabelDList* edgeLabels = nullptr,
              const QVNodeLabelDList* nodeLabels = nullptr, const QVGraphLabelDList* graphLabels = nullptr);

    QVCutCopyPasteControl* cutCopyPasteControl() const { return m_pControl; }

protected:
    /// Null without a control, or a graph in a manager.
    Ref<QVEGraphManager> fillingManager() const { return m_pControl ? manager() : nullptr; }

private:
    Ref<QVCutCopyPasteControl> m_pControl;
};

} // namespace qv
