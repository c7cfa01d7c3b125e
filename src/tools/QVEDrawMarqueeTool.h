#pragma once

#include "tools/QVEMarqueeTool.h"

namespace qv {

/// Lets the user draw a rectangle and tells the host of it with `MarqueeDrawn`. The band can also be placed in advance,
/// and is then drawn from the moment the tool is installed.
class QVEDrawMarqueeTool : public QVEMarqueeTool {
public:
    explicit QVEDrawMarqueeTool(bool autoRelease = true);

    /// Places the band that the next install starts with, in world or in client coordinates; a graph other than the
    /// shown one keeps the pointer inside it. The band stays placed for every later install, and presses are ignored.
    void init(QVPoint start, QVPoint end, bool pointsInWorld, QVEGraph* graph);

    bool hasPreset() const { return m_hasPreset; }
    bool presetInWorld() const { return m_presetInWorld; }
    QVPoint presetStart() const { return m_presetStart; }
    QVPoint presetEnd() const { return m_presetEnd; }

    void onInstall() override;
    void onLButtonDown(const QVEMouseEvent& event) override;

protected:
    void onMarqueeFinished(bool cancelled, UINT keyFlags) override;

private:
    /// A preset corner in client coordinates.
    POINT presetPoint(QVPoint point) const;

    bool m_hasPreset = false;
    bool m_presetInWorld = true;
    QVPoint m_presetStart;
    QVPoint m_presetEnd;
    WeakRef<QVEGraph> m_pPresetGraph;
};

} // namespace qv
