#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Gives a member that has none an empty associated graph. It sends no notification.
class QVEAddChildGraphCmd : public QVEBuiltInCmd {
public:
    QVEAddChildGraphCmd() = default;
    explicit QVEAddChildGraphCmd(QVEGraphObject* graphObject, QVELayoutStyle graphOption = QVELayoutStyle::None) {
        init(graphObject, graphOption);
    }
    /// Disposes of the graph if the command has been undone.
    ~QVEAddChildGraphCmd() override;

    /// The option is the new graph's layout style.
    void init(QVEGraphObject* graphObject, QVELayoutStyle graphOption);

    /// Null when the last run made none.
    QVEGraph* createdGraph() const { return m_pGraph; }

protected:
    QVEEventPtr doIt() override;

private:
    Ref<QVEGraphObject> m_pMember;
    Ref<QVEGraph> m_pGraph;
    QVELayoutStyle m_style = QVELayoutStyle::None;
};

} // namespace qv
