#pragma once

#include "toolkit/util/Ref.h"

#include <vector>

namespace qv {

class QVEDrawingLayerInfo;
class QVEGraphDisplay;

enum class QVEBlinkState {
    Idle = 0,
    Selection = 1,       ///< After a layout, or on request.
    ReturnedObjects = 2, ///< What a fold, an unfold or an unhide brought.
};

/// How displays behave. Several displays may share one instance. Its count starts at 0: its first holder takes it up.
///
/// No setter checks its value, and all but `autoFitInWindow` and `autoHideScrollBars` only store it.
class QVEDisplayPreferences : public QVCounted {
public:
    QVEDisplayPreferences();
    QVEDisplayPreferences(const QVEDisplayPreferences&) = delete;
    QVEDisplayPreferences& operator=(const QVEDisplayPreferences&) = delete;
    ~QVEDisplayPreferences() override;

    // The displays that use these preferences. Null is ignored.

    void addDisplay(QVEGraphDisplay* display);
    void removeDisplay(QVEGraphDisplay* display);
    const std::vector<QVEGraphDisplay*>& displays() const { return m_displays; }

    // Layers and selection.

    QVEDrawingLayerInfo* drawingLayerInfo() const { return m_pDrawingLayerInfo.get(); }
    bool repaintOnLayerChange() const { return m_repaintOnLayerChange; }
    void repaintOnLayerChange(bool on) { m_repaintOnLayerChange = on; }
    /// Has every display repaint, unless `repaintOnLayerChange` is off.
    void repaintDisplays();
    /// In pixels, before the zoom scales it.
    LONG handleSize() const { return m_handleSize; }
    void handleSize(LONG size) { m_handleSize = size; }
    COLORREF selectedColor() const { return m_selectedColor; }
    void selectedColor(COLORREF color) { m_selectedColor = color; }

    // Scrolling and zooming.

    /// Keeps the whole graph fitted in the window; meanwhile scrolling and zooming do nothing.
    bool autoFitInWindow() const { return m_autoFitInWindow; }
    void autoFitInWindow(bool on);
    /// Shows a scroll bar only while there is something to scroll to.
    bool autoHideScrollBars() const { return m_autoHideScrollBars; }
    void autoHideScrollBars(bool on);
    bool fitInWindowOnSwitchGraph() const { return m_fitInWindowOnSwitchGraph; }
    void fitInWindowOnSwitchGraph(bool on) { m_fitInWindowOnSwitchGraph = on; }
    /// A single selected node or label keeps its place in the window across a layout.
    bool keepFocalPointSingleSelected() const { return m_keepFocalPointSingleSelected; }
    void keepFocalPointSingleSelected(bool on) { m_keepFocalPointSingleSelected = on; }
    bool disableAutoScrolling() const { return m_disableAutoScrolling; }
    void disableAutoScrolling(bool on) { m_disableAutoScrolling = on; }
    /// Scrolling keeps the page inside the scroll range.
    bool disableScrollRangeGrowing() const { return m_disableScrollRangeGrowing; }
    void disableScrollRangeGrowing(bool on) { m_disableScrollRangeGrowing = on; }
    double minZoomLevel() const { return m_minZoomLevel; }
    void minZoomLevel(double zoom) { m_minZoomLevel = zoom; }
    double maxZoomLevel() const { return m_maxZoomLevel; }
    void maxZoomLevel(double zoom) { m_maxZoomLevel = zoom; }

    // Blinking.

    bool blinkSelectedAfterLayout() const { return m_blinkSelectedAfterLayout; }
    void blinkSelectedAfterLayout(bool on) { m_blinkSelectedAfterLayout = on; }
    bool blinkUnfoldedNodes() const { return m_blinkUnfoldedNodes; }
    void blinkUnfoldedNodes(bool on) { m_blinkUnfoldedNodes = on; }
    bool blinkUnhiddenNodes() const { return m_blinkUnhiddenNodes; }
    void blinkUnhiddenNodes(bool on) { m_blinkUnhiddenNodes = on; }
    bool blinkNewFolders() const { return m_blinkNewFolders; }
    void blinkNewFolders(bool on) { m_blinkNewFolders = on; }
    /// Kept by the displays.
    QVEBlinkState blinkState() const { return m_blinkState; }
    void blinkState(QVEBlinkState state) { m_blinkState = state; }
    /// In milliseconds.
    LONG blinkInterval() const { return m_blinkInterval; }
    void blinkInterval(LONG interval) { m_blinkInterval = interval; }
    /// How often one blink goes off and on.
    LONG blinkSequences() const { return m_blinkSequences; }
    void blinkSequences(LONG count) { m_blinkSequences = count; }

    // Tooltips.

    bool showToolTips() const { return m_showToolTips; }
    void showToolTips(bool on) { m_showToolTips = on; }
    /// Draws the tooltip texts of objects as balloons.
    bool comicStyleToolTips() const { return m_comicStyleToolTips; }
    void comicStyleToolTips(bool on) { m_comicStyleToolTips = on; }
    /// The `QVEToolTipStyle` bits of the hover tooltips.
    DWORD toolTipStyle() const { return m_toolTipStyle; }
    void toolTipStyle(DWORD style) { m_toolTipStyle = style; }

    // For the tools.

    /// The range of zooms at which names are edited in place.
    double minInPlaceTextEditZoomLevel() const { return m_minInPlaceTextEditZoomLevel; }
    void minInPlaceTextEditZoomLevel(double zoom) { m_minInPlaceTextEditZoomLevel = zoom; }
    double maxInPlaceTextEditZoomLevel() const { return m_maxInPlaceTextEditZoomLevel; }
    void maxInPlaceTextEditZoomLevel(double zoom) { m_maxInPlaceTextEditZoomLevel = zoom; }
    /// The milliseconds between two steps along an edge.
    LONG edgeNavigationInterval() const { return m_edgeNavigationInterval; }
    void edgeNavigationInterval(LONG interval) { m_edgeNavigationInterval = interval; }
    /// Whether the view follows the edge's route, or goes straight to its end.
    bool edgeNavigationFollowPath() const { return m_edgeNavigationFollowPath; }
    void edgeNavigationFollowPath(bool on) { m_edgeNavigationFollowPath = on; }

private:
    std::vector<Ref<QVEGraphDisplay>> heldDisplays() const;

    std::vector<QVEGraphDisplay*> m_displays;
    Ref<QVEDrawingLayerInfo> m_pDrawingLayerInfo;
    bool m_repaintOnLayerChange = true;
    LONG m_handleSize = 5;
    COLORREF m_selectedColor = 0xFF9900;

    bool m_autoFitInWindow = false;
    bool m_autoHideScrollBars = false;
    bool m_fitInWindowOnSwitchGraph = true;
    bool m_keepFocalPointSingleSelected = false;
    bool m_disableAutoScrolling = false;
    bool m_disableScrollRangeGrowing = false;
    double m_minZoomLevel = 0.001;
    double m_maxZoomLevel = 250.0;

    bool m_blinkSelectedAfterLayout = false;
    bool m_blinkUnfoldedNodes = false;
    bool m_blinkUnhiddenNodes = false;
    bool m_blinkNewFolders = false;
    QVEBlinkState m_blinkState = QVEBlinkState::Idle;
    LONG m_blinkInterval = 250;
    LONG m_blinkSequences = 3;

    bool m_showToolTips = true;
    bool m_comicStyleToolTips = false;
    DWORD m_toolTipStyle = 0x000C0004;

    double m_minInPlaceTextEditZoomLevel = 0.75;
    double m_maxInPlaceTextEditZoomLevel = 6.0;
    LONG m_edgeNavigationInterval = 20;
    bool m_edgeNavigationFollowPath = true;
};

} // namespace qv
