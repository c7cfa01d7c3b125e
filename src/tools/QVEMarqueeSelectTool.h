#pragma once

#include "tools/QVEMarqueeTool.h"

namespace qv {

/// Selects what a band touches, and returns to the tool that started it. Without Shift or Control the earlier
/// selection goes; with Control each touched object changes its state. The selection notifications go out around the
/// change, and a veto keeps it from happening.
class QVEMarqueeSelectTool : public QVEMarqueeTool {
public:
    explicit QVEMarqueeSelectTool(bool autoRelease = true);

protected:
    void onMarqueeFinished(bool cancelled, UINT keyFlags) override;

private:
    /// What the band touches; a band inside an expanded child graph leaves out the nodes around it.
    void collectTouched(QVEGraph& graph, const QVRect& band, QVDList& touched) const;
};

} // namespace qv
