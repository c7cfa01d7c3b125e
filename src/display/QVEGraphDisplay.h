#pragma once

#include "display/QVEHitTestCache.h"
#include "display/QVEHostEventSource.h"
#include "model/events/QVEGraphManagerView.h"
#include "model/events/QVEInputEvents.h"
#include "platform/CWnd.h"
#include "platform/Dib.h"
#include "platform/metafile/CEnhMetaFile.h"
#include "toolkit/util/QVTransform.h"

#include <memory>
#include <optional>
#include <variant>

namespace qv {

class CDC;
class QVE2DRangeModel;
class QVEBuffer;
class QVEChangeGraphEvent;
class QVECommand;
class QVEConnector;
class QVEDblBuffer;
class QVEDisplayPreferences;
class QVEDisplayToolTips;
class QVEDrawingLayerInfo;
class QVEEdge;
class QVEGraphDisplayTransformer;
class QVELabel;
class QVENode;
class QVENotifyCmd;
class QVEToolManager;
class QVEToolTipCtrl;
struct QVEHitOptions;
enum class QVEBlinkState;
enum class QVEDrawTarget : LONG;

/// What a display posts to its notify window.
enum class QVEDisplayMessage : UINT {
    MousePosition = 2023, ///< With the pointer's x and y in the shown graph's coordinates.
    ZoomChanged = 2024,   ///< With the zoom in percent when the window gets the focus, else with 0.
};

/// How a file export ended.
enum class QVEExportResult : LONG {
    Written = 0,
    /// No picture could be made: there is no graph, or the size is out of reach.
    NoPicture = 1,
    NotWritten = 2,
    NothingSelected = 3,
};

/// How a copy to the clipboard ended.
enum class QVEClipboardResult : LONG {
    /// With selectionOnly and nothing selected, without a graph, or when another program holds the clipboard.
    NotCopied = 0,
    Copied = 1,
    MetafileFailed = 2,
};

/// The timers that a display runs on its host window.
enum QVEDisplayTimer : UINT {
    HostTimer = 1125, ///< The host's to start; the display only stops it.
    BlinkTimer = 2025,
    ToolTipCtrlTimer = 2026,
    HoverTimer = 2027,
};

/// Shows one graph of a graph manager in a window of the host.
///
/// It is no window itself. The host attaches it to a graph manager (`QVEGraphManager::attachReceiver`) and forwards its
/// window's messages: painting, size, scrolling, focus, cursor, mouse and timers to the handlers below; keys, the wheel
/// and once more every timer to the `toolManager`. `QVEGraphWidget` does all of that for a Qt application.
class QVEGraphDisplay : public QVEHostEventSource, public QVEGraphManagerView {
public:
    explicit QVEGraphDisplay(CWnd* hostWindow);
    QVEGraphDisplay(const QVEGraphDisplay&) = delete;
    QVEGraphDisplay& operator=(const QVEGraphDisplay&) = delete;
    ~QVEGraphDisplay() override;

    // What it shows, and where.

    QVEGraph* graph() const;
    /// Shows a graph of the attached manager, or none, and makes it the current one. Answers the graph shown
    /// afterwards.
    QVEGraph* graph(QVEGraph* graph);
    /// The innermost graph under the last button press.
    QVEGraph* activeGraph() const;
    /// The world rectangle that the shown graph occupies; nothing when there is none or it is empty.
    std::optional<QVRect> contentExtent() const;

    /// One that does not exist when the display has none.
    CWnd& hostWindow() const { return *m_pHostWindow; }
    /// Ends all that the display does in its window. A host calls it before the window object dies, if others may still
    /// hold the display.
    void releaseHostWindow();
    /// The window that gets the `QVEDisplayMessage`s; not owned, and null at first.
    void notifyWindow(CWnd* window) { m_pNotifyWindow = window; }
    void postToNotifyWindow(QVEDisplayMessage message, LONG first, LONG second) const;

    /// Several displays may share a tool manager. Without one, input reaches no tool.
    QVEToolManager* toolManager() const { return m_pToolManager.get(); }
    void toolManager(QVEToolManager* manager);
    /// Never null: setting null gives the display default preferences of its own.
    QVEDisplayPreferences* preferences() const { return m_pPreferences.get(); }
    void preferences(QVEDisplayPreferences* preferences);
    /// The preferences' layer switches.
    QVEDrawingLayerInfo* drawingLayerInfo() const;

    IDispatch* dispatchInterface(bool addRef);

    // Painting.

    /// Paints a part of the window, from the buffer once that is up to date. While a tool's feedback is drawn in it,
    /// the tool brings it up to date under the feedback.
    virtual void onDraw(CDC& dc, const RECT& rect);
    /// These have a part of the picture drawn anew, with room for selection handles around it.
    virtual void invalidateRect(const RECT& deviceRect, bool updateNow = false);
    virtual void invalidateWorldRect(const QVRect& worldRect, bool updateNow = false);
    virtual void invalidateAll(bool updateNow = false);
    /// Draws the graph into the dirty part of the double buffer.
    virtual void updateBuffer();
    /// The same for any buffer of this window.
    void redraw(QVEBuffer& buffer);

    /// What the window shows.
    QVEDblBuffer& doubleBuffer();
    CDC& bufferDC();
    /// The picture without a tool's feedback, while there is any.
    QVEDblBuffer& feedbackBuffer();

    // Scrolling and zooming. The host may refuse each change, and `autoFitInWindow` overrules them.

    QVEGraphDisplayTransformer& transformer() const { return *m_pTransformer; }
    QVE2DRangeModel& rangeModel() const;
    const QVTransform& transform() const;

    /// Pixels per world unit. The setter keeps the centre, and stays within the preferences' limits.
    double zoomLevel() const;
    void zoomLevel(double zoom);
    void zoomToRect(const QVRect& worldRect);
    void fitInWindow();
    /// With `autoFitInWindow`, fits again if the graph's extent or the window's size has changed.
    virtual void applyAutoFit();
    /// The client size and the graph's extent that `applyAutoFit` saw last.
    SIZE clientSize() const { return m_clientSize; }
    void clientSize(SIZE size) { m_clientSize = size; }
    QVRect fitBounds() const { return m_fitBounds; }
    void fitBounds(const QVRect& bounds) { m_fitBounds = bounds; }

    QVDTuple viewCenter() const;
    void centerOn(double x, double y);
    /// By a distance in world units.
    void scrollBy(double dx, double dy);
    /// Makes the scroll ranges the graph's extent, or unless `exact` only grows them to include it.
    void updateScrollRanges(bool exact);
    /// Whether the scroll bars follow each change. Turning it on updates them.
    bool updateScrollBars() const;
    void updateScrollBars(bool on);
    /// How far to scroll, in world units, while a drag holds the pointer at a client point; nothing inside the window.
    virtual std::optional<QVDTuple> autoScrollStep(POINT point) const;

    // Hit tests, at world points. They search `graph`, or the shown graph without one, and honour the layer switches.

    QVEGraph* graphAt(QVPoint point);
    QVENode* nodeAt(QVPoint point, QVDepth depth = QVDepth::Nested, QVEGraph* graph = nullptr);
    QVEEdge* edgeAt(QVPoint point, QVDepth depth = QVDepth::Nested, QVEGraph* graph = nullptr);
    QVELabel* labelAt(QVPoint point, QVDepth depth = QVDepth::Nested, QVEGraph* graph = nullptr);
    QVEConnector* connectorAt(QVPoint point, QVDepth depth = QVDepth::Nested, QVEGraph* graph = nullptr);
    QVEGraphObject* objectAt(QVPoint point, QVDepth depth = QVDepth::Nested, QVEGraph* graph = nullptr);
    /// Searches through nested graphs. `innermost` gets the graph that the point lies in, also when nothing is hit.
    QVEGraphObject* deepObjectAt(QVPoint point, QVEGraph*& innermost);
    /// Appends what meets the rectangle, grown by `selectionHandleSize` world units.
    void objectsInRect(const QVRect& worldRect, QVDList& objects, QVEGraph* graph = nullptr,
                       QVDepth depth = QVDepth::Nested);

    QVEHitTestCache& hitTestCache() { return m_hitTestCache; }
    void resetHitTestCache() { m_hitTestCache.reset(); }

    /// The size of selection handles, and their tolerance, in pixels at the present zoom.
    int selectionHandleSize() const;

    // The selection.

    /// How many objects are selected, an edge counting twice. When that is 1, `position` gets the object's centre.
    int focalPoint(QVPoint& position) const;
    void startBlinking();
    /// Has the selected objects drawn anew.
    void blinkSelection();
    void invalidateSelectionRect(const QVRect& worldRect);

    // Export. Each draws the graph, or with `selectionOnly` its background, grid and selected objects, through a
    // transform of its own: the window's scroll position does not count. A null rectangle stands for the selection's
    // bounds with `selectionOnly`, else for the graph's extent; a zoom of 0 for the display's; a null graph for the
    // shown one. A width or height of 0 has the size follow from the rectangle and the zoom (`exportSize`).

    /// Makes the bitmap a picture of the given size, of the rectangle stretched over it or, without one, of the graph
    /// fitted into it. `transform`, if given, receives the mapping used. Without a graph the bitmap stays empty.
    void renderToBitmap(CBitmap& bitmap, int width, int height, const QVRect* worldRect, bool selectionOnly,
                        QVTransform* transform = nullptr, QVEGraph* graph = nullptr);
    /// The picture's size at the zoom, kept within 10 × 10 and 1920 × 1440 pixels.
    void exportSize(const QVRect& worldRect, int& width, int& height, double zoom = 0) const;

    /// `bitsPerPixel` 1, 4, 8, 16, 24 or 32, or 0 for the bitmap's own; `compression` as the bitmap format allows.
    QVEExportResult saveAsBitmap(StringView fileName, int width, int height, bool selectionOnly,
                                 const QVRect* worldRect, short bitsPerPixel, DibCompression compression,
                                 QVEGraph* graph = nullptr, double zoom = 0);
    /// `quality` from 0 to 100.
    QVEExportResult saveAsJPEG(StringView fileName, int width, int height, bool selectionOnly, const QVRect* worldRect,
                               short quality, QVTransform* transform = nullptr, QVEGraph* graph = nullptr,
                               double zoom = 0);
    /// Writes the JPEG file and sets `html` to the text of an image element for it, with a map whose areas link the
    /// objects that have a URL or a tooltip text. The three attribute texts go into the elements as they stand.
    QVEExportResult saveImageMap(StringView fileName, String& html, int width, int height, bool selectionOnly,
                                 const QVRect* worldRect, short quality, StringView imageAttributes,
                                 StringView mapAttributes, StringView areaAttributes, bool completeUrl,
                                 QVEGraph* graph = nullptr, double zoom = 0);
    /// The description follows the library's name, cut to 197 characters. With `noBackground` the graph's background
    /// is neither erased nor filled.
    QVEExportResult saveAsEnhMetafile(StringView fileName, int width, int height, bool selectionOnly, bool noBackground,
                                      const QVRect* worldRect, StringView description, QVEGraph* graph = nullptr,
                                      double zoom = 0);
    /// Puts a picture of the shown graph on the clipboard, as a bitmap or as a metafile.
    QVEClipboardResult copyToClipboard(int width, int height, bool selectionOnly, const QVRect* worldRect,
                                       bool asMetafile, bool noBackground);

    // Tooltips.

    /// Shows the tooltip texts of objects. Made on first use.
    QVEToolTipCtrl& toolTipCtrl();
    /// Hides the hover tooltip, or keeps it from coming.
    void hideToolTip();
    /// Calls nest.
    void suspendToolTips(bool suspend);

    // The host window's messages.

    /// Takes every mouse message first. True when the host's event handler cancels it; otherwise the host goes on to
    /// `sendMouseEvent`, which alone reaches the tools.
    virtual bool onMouseEvent(UINT message, UINT keyFlags, POINT point);
    /// Gives the tools an event with the present state of the pointer and the keys.
    void sendMouseEvent(QVEMouseEventType type);
    /// True when a cursor was set.
    virtual bool onSetCursor(const QVESetCursorEvent& event);
    virtual void onSize(UINT type, int cx, int cy);
    virtual void onHScroll(UINT code, int position);
    virtual void onVScroll(UINT code, int position);
    virtual void onSetFocus(CWnd* oldWindow = nullptr);
    virtual void onKillFocus(CWnd* newWindow = nullptr);
    void onTimer(UINT id);
    void onCaptureChanged(const CWnd* newOwner);

    /// Whether mouse messages are kept from the host's event sink; both are on at first.
    bool disableMouseMoveEvents() const { return m_disableMouseMoveEvents; }
    void disableMouseMoveEvents(bool on) { m_disableMouseMoveEvents = on; }
    bool disableMouseClickEvents() const { return m_disableMouseClickEvents; }
    void disableMouseClickEvents(bool on) { m_disableMouseClickEvents = on; }

    /// Where the pointer is, in client and in world coordinates.
    POINT cursorPosition() const;
    QVPoint worldCursorPosition() const;

    // The graph manager's events.

    void receive(QVECommandEvent* event) override;
    void attached() override;
    void detached() override;

private:
    /// The graph to draw or search, told the present scale.
    QVEGraph* preparedGraph(QVEGraph* graph = nullptr) const;
    QVEHitOptions hitOptions();
    void leaveToolManager();
    void invalidateWindow(const RECT& rect, bool updateNow);

    QVRect graphExtent() const;
    std::optional<QVRect> exportRect(QVEGraph& graph, const QVRect* worldRect, bool selectionOnly) const;
    void drawExport(QVEGraph& graph, CDC& dc, const QVTransform& transform, QVEDrawTarget target, bool selectionOnly);
    /// The picture of a file export, or why there is none.
    std::variant<Dib, QVEExportResult> exportDib(QVEGraph* graph, int width, int height, bool selectionOnly,
                                                 const QVRect* worldRect, double zoom, int bitsPerPixel,
                                                 DibCompression compression, QVTransform* transform);
    HENHMETAFILE exportMetafile(QVEGraph& graph, SIZE size, const QVRect& rect, bool selectionOnly, bool noBackground,
                                StringView description);
    void showPages(QVDTuple center, double zoom);
    bool takeFitChange();

    void beginBlinking(QVEBlinkState state);
    void stopBlinking();
    void onBlinkTimer();

    QVEObject* objectOrGraphAt(QVPoint point);
    bool toolDisablesHitTest() const;
    bool tellHostOfMouse(UINT message, UINT keyFlags, QVPoint point);

    void followGraphChange(const QVEChangeGraphEvent& event);
    void followRearrangement(const QVECommand* command);
    bool takeOriginChange();
    void redrawAfterLayout(bool fit);
    bool reactTo(QVENotifyCmd& notification);
    bool beforeLayout(const QVENotifyCmd& notification);
    bool afterLayout(const QVENotifyCmd& notification);
    void commitTextEdit();
    void restartBlinking(bool wanted);
    void showCurrentGraph();
    bool showsAuxiliaryGraph() const;
    std::optional<QVPoint> keptFocalPoint() const;

    CWnd* m_pHostWindow;
    CWnd* m_pNotifyWindow = nullptr;
    WeakRef<QVEGraph> m_pGraph;
    WeakRef<QVEGraph> m_pActiveGraph;
    Ref<QVEToolManager> m_pToolManager;
    Ref<QVEDisplayPreferences> m_pPreferences;
    std::unique_ptr<QVEGraphDisplayTransformer> m_pTransformer;
    std::unique_ptr<QVEDblBuffer> m_pDblBuffer;
    std::unique_ptr<QVEDblBuffer> m_pFeedbackBuffer;
    std::unique_ptr<QVEDisplayToolTips> m_pToolTips;
    QVEHitTestCache m_hitTestCache;
    SIZE m_clientSize;
    QVRect m_fitBounds{-20, 20, 20, -20};
    QVPoint m_focalOffset; ///< From the single selected object to the view's centre, across a layout.
    QVPoint m_shownOrigin; ///< The shown graph's world origin when the last redraw came.
    bool m_runsBlinkTimer = false;
    bool m_disableMouseMoveEvents = true;
    bool m_disableMouseClickEvents = true;
};

} // namespace qv
