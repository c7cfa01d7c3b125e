#pragma once

#include "toolkit/util/Ref.h"
#include "tools/QVETool.h"

namespace qv {

class QVDList;
class QVEGraph;

/// The base of the tools that have the user drag a rectangle with the left button: a band of inverted hatching that
/// scrolls the display when the pointer leaves the window, and that can keep the pointer inside the nested graph where
/// it started. A subclass acts when the band is finished or cancelled.
class QVEMarqueeTool : public QVETool {
public:
    explicit QVEMarqueeTool(bool autoRelease = true) : QVETool(autoRelease) {}

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onLButtonUp(const QVEMouseEvent& event) override;
    void onMouseMove(const QVEMouseEvent& event) override;
    void onInstall() override;
    bool onCancel() override;
    void onPostScroll(int dx, int dy) override;
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override;

    /// Starts a band that the host has placed, in client coordinates. A graph other than the shown one confines the
    /// pointer to it.
    void startMarquee(POINT start, POINT current, QVEGraph* graph);

    POINT startPoint() const { return m_startPoint; }
    POINT currentPoint() const { return m_currentPoint; }
    /// The origin of the hatching, which follows the drawing as it scrolls; each coordinate from -7 to 7.
    POINT brushOrigin() const { return m_brushOrigin; }
    bool tracking() const { return m_tracking; }
    bool clipCursorInNestedGraph() const { return m_clipCursorInNestedGraph; }
    void clipCursorInNestedGraph(bool on) { m_clipCursorInNestedGraph = on; }
    /// The thickness of the band's frame, in pixels.
    int borderSize() const { return m_borderSize; }
    void borderSize(int pixels) { m_borderSize = pixels; }
    /// The nested graph in which the band started; null for the shown graph.
    QVEGraph* clipGraph() const;

    /// The band, in client coordinates and in the world.
    RECT bandRect() const;
    QVRect worldBand() const;

protected:
    /// What the band is for. The tool may end itself here, and nothing of it is touched afterwards.
    virtual void onMarqueeFinished(bool cancelled, UINT keyFlags) = 0;
    /// Confines the pointer to the clip graph, or frees it, when the tool is to keep it there.
    virtual void clipCursor(bool release);

    void startPoint(POINT point) { m_startPoint = point; }
    void currentPoint(POINT point) { m_currentPoint = point; }
    void clipGraph(QVEGraph* graph);
    /// Whether the graph is another than the one that the display shows.
    bool isNestedGraph(const QVEGraph* graph) const;
    void beginTracking();

private:
    void finish(bool cancelled, UINT keyFlags);

    POINT m_startPoint;
    POINT m_currentPoint;
    POINT m_brushOrigin;
    bool m_tracking = false;
    bool m_clipCursorInNestedGraph = false;
    int m_borderSize = 1;
    bool m_confinesPointer = false;
    WeakRef<QVEGraph> m_pClipGraph;
};

} // namespace qv
