#pragma once

#include "platform/CDC.h"
#include "toolkit/util/QVTransform.h"

namespace qv {

class QVEDrawingLayerInfo;
class QVEFontHolder;
class QVEGraphDisplay;

/// What a drawing pass is for.
enum class QVEDrawTarget : LONG {
    Unstated = 0,
    Screen = 1,
    Printer = 2,
    PrintPreview = 3,
    /// Left to hosts; treated like the screen.
    HostScreen = 4,
    Bitmap = 5,
    Metafile = 6,
    MetafileWithoutBackground = 7,
};

/// The `TextFormat` bit for a justification code: 1 centre, 2 right, any other left.
constexpr UINT textAlignment(LONG justification) {
    return justification == 1 ? DT_CENTER : justification == 2 ? DT_RIGHT : DT_LEFT;
}

/// What one drawing pass hands down to the views: where to draw, how the world maps to it, and which layers and which
/// part are wanted. It lives on the stack for the length of the pass, and borrows all that it refers to.
class QVEDrawInfo {
public:
    /// `display` may be null.
    QVEDrawInfo(QVEGraphDisplay* display, CDC& dc, const QVTransform& transform, const QVEDrawingLayerInfo& layers,
                const RECT& clipRect, QVEDrawTarget target)
        : m_pDisplay(display), m_pDC(&dc), m_pTransform(&transform), m_pLayers(&layers), m_clipRect(clipRect),
          m_target(target), m_onScreen(!dc.isPrinting()) {}
    /// For the dirty rectangle of a display's double buffer.
    explicit QVEDrawInfo(QVEGraphDisplay& display);
    QVEDrawInfo(const QVEDrawInfo&) = default;
    QVEDrawInfo& operator=(const QVEDrawInfo&) = default;
    virtual ~QVEDrawInfo() = default;

    QVEGraphDisplay* graphDisplay() const { return m_pDisplay; }
    CDC& dc() const { return *m_pDC; }
    const QVTransform& transform() const { return *m_pTransform; }
    const QVEDrawingLayerInfo& drawingLayerInfo() const { return *m_pLayers; }
    /// Pixels per world unit.
    double zoomLevel() const { return m_pTransform->horizontalScale(); }

    QVEDrawTarget drawTarget() const { return m_target; }
    void drawTarget(QVEDrawTarget target) { m_target = target; }
    /// False only for a printer: exports show the selection as the screen does.
    bool onScreen() const { return m_onScreen; }
    /// Whether objects that are too small to show detail are drawn simplified.
    bool allowsLowResolution() const {
        return m_target == QVEDrawTarget::Screen || m_target == QVEDrawTarget::HostScreen;
    }
    /// Whether selected objects are left out just now. Only the screen blinks.
    bool hidesSelection() const;

    /// While set, invisible objects are drawn too, and no edge is too short for its arrowhead.
    bool drawInvisible() const { return m_drawInvisible; }
    void drawInvisible(bool on) { m_drawInvisible = on; }

    /// The part of the device that needs drawing.
    const RECT& clipRect() const { return m_clipRect; }
    void deviceClipRect(const RECT& rect) { m_clipRect = rect; }
    QVRect worldClipRect() const { return m_pTransform->transformRectLong(m_clipRect); }

    /// A number for the host's own use.
    LONG extra() const { return m_extra; }
    void extra(LONG value) { m_extra = value; }

    /// Wraps a text into a world rectangle, vertically centred, in the zoomed font shrunk until the text fits. `rect`
    /// becomes the band that was drawn in. False, with nothing changed, for an empty text.
    bool drawText(QVRect& rect, StringView text, const QVEFontHolder* font, COLORREF color, LONG justification) const;

private:
    QVEGraphDisplay* m_pDisplay;
    CDC* m_pDC;
    const QVTransform* m_pTransform;
    const QVEDrawingLayerInfo* m_pLayers;
    RECT m_clipRect;
    QVEDrawTarget m_target;
    LONG m_extra = 0;
    bool m_onScreen;
    bool m_drawInvisible = false;
};

} // namespace qv
