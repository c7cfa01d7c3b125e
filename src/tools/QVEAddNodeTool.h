#pragma once

#include "tools/QVETool.h"

namespace qv {

class QVEMoveControl;
class QVENode;

/// Places new nodes. A press makes a node of 40 by 40 at the pointer at once, in the innermost graph there, and selects
/// it; while the button is held it follows the pointer. The release drops it, snaps it to the grid, makes it the only
/// selection unless Shift or Control was held at the press, and announces it with the add-node command. A cancel before
/// the release takes the node away again.
class QVEAddNodeTool : public QVETool {
public:
    static constexpr QVTuple kNodeSize{40, 40};

    explicit QVEAddNodeTool(bool autoRelease = true, StringView defaultNodeName = {},
                            StringView defaultToolTipText = {}, bool createDefaultConnectors = false);
    ~QVEAddNodeTool() override;

    /// Given to every new node.
    const String& defaultNodeName() const { return m_defaultNodeName; }
    void defaultNodeName(StringView name) { m_defaultNodeName = name; }
    const String& defaultToolTipText() const { return m_defaultToolTipText; }
    void defaultToolTipText(StringView text) { m_defaultToolTipText = text; }
    /// Whether a new node's view places its connectors.
    bool createDefaultConnectors() const { return m_createDefaultConnectors; }
    void createDefaultConnectors(bool on) { m_createDefaultConnectors = on; }

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onMouseMove(const QVEMouseEvent& event) override;
    bool onCancel() override;
    void onPostScroll(int dx, int dy) override;
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override;

private:
    bool isMoving() const;
    /// Ends the gesture, keeping the node or taking it away.
    void finish(bool removeNode);

    Ref<QVENode> m_pNode;
    Ref<QVEMoveControl> m_pMoveControl;
    String m_defaultNodeName;
    String m_defaultToolTipText;
    bool m_createDefaultConnectors;
    bool m_replaceSelection = false;
};

} // namespace qv
