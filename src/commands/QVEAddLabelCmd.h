#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Gives a graph, a node or an edge a new label each time it runs, may select it, and sends `ObjectAdded`. A veto
/// leaves the label with its owner, and only makes the command forget it.
class QVEAddLabelCmd : public QVEBuiltInCmd {
public:
    QVEAddLabelCmd() = default;
    QVEAddLabelCmd(QVEObject* owner, StringView text, bool select) { init(owner, text, select); }

    /// An owner of any other kind gets no label.
    void init(QVEObject* owner, StringView text, bool select);
    void owner(QVEObject* owner) { m_pOwner = owner; }
    void text(StringView text) { m_text = text; }

    /// Null after a veto.
    QVELabel* createdLabel() const { return m_pLabel; }

protected:
    QVEEventPtr doIt() override;

private:
    Ref<QVELabel> newLabel(QVEObject& owner) const;
    QVEEventPtr redrawFor(const QVELabel& label);

    String m_text = u"Untitled";
    bool m_select = false;
    Ref<QVEObject> m_pOwner;
    Ref<QVELabel> m_pLabel;
};

} // namespace qv
