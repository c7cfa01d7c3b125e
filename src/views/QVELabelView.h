#pragma once

#include "toolkit/controls/QVEResizeHandle.h"
#include "views/QVEObjectView.h"

#include <optional>

namespace qv {

class CDC;
class QVEEdgeLabel;
class QVEFactory;
class QVEFontHolder;
class QVEGraphLabel;
class QVELabel;
class QVENodeLabel;
class QVERectTracker;
class QVLabel;

namespace QVCOM {
/// How a label's box follows its text. Any other value is kept, and leaves the box alone.
enum class QVNameFitModeEnum : LONG {
    NoFit = 0,
    /// Width and height come from the text, which is drawn smaller where it does not fit.
    TightFit = 1,
    TightWidth = 2,
    TightHeight = 3,
    /// As `TightFit`, but the box keeps its proportions.
    TightFitPreserveAspect = 4,
    /// The box does not follow the text, and keeps its proportions when it is resized.
    PreserveAspectRatio = 5,
};

/// Where the lines of a label's name stand in its box. Any other value is kept, and draws them on the left.
enum class QVJustificationEnum : LONG { Left = 0, Center = 1, Right = 2 };
} // namespace QVCOM

/// Draws a graph, node or edge label as its text in a box, and fits the box to the text.
class QVELabelView : public QVEObjectView {
public:
    explicit QVELabelView(QVEFactory* factory);
    ~QVELabelView() override;

    /// Copies all but the owner.
    QVELabelView& operator=(const QVELabelView& other);
    /// A copy, which becomes the view of `owner` and refits it, unless that is null.
    virtual Ref<QVELabelView> clone(QVEFactory* factory, QVELabel* owner) const;

    QVELabel* ownerEditorLabel() const { return m_pOwner; }
    void ownerLabel(QVELabel* label) { m_pOwner = label; }
    /// The owner's part in the drawing graph.
    QVLabel* ownerLabel() const;
    /// Null for an owner of another kind.
    QVEGraphLabel* ownerGraphLabel() const;
    QVENodeLabel* ownerNodeLabel() const;
    QVEEdgeLabel* ownerEdgeLabel() const;

    // Appearance. A new value has the label redrawn, and refitted where that depends on it.

    QVEFontHolder* nameFont() const { return m_pNameFont; }
    /// Without a font the text is drawn in the default one.
    void nameFont(QVEFontHolder* font);
    /// Shares the font through the factory, or else through the owner's; does nothing without either.
    void nameFont(const LOGFONTW& font, QVEFactory* factory = nullptr);
    COLORREF nameColor() const { return m_nameColor; }
    void nameColor(COLORREF color);
    /// Transparent at first.
    COLORREF backgroundColor() const { return m_backgroundColor; }
    void backgroundColor(COLORREF color);
    COLORREF borderColor() const { return m_borderColor; }
    void borderColor(COLORREF color);
    /// In world units; there is no border unless it is positive.
    LONG borderWidth() const { return m_borderWidth; }
    void borderWidth(LONG width);
    /// 0 left, 1 centre, 2 right.
    LONG horizontalJustification() const { return m_justification; }
    void horizontalJustification(LONG justification);
    /// The width at which the text wraps when the box is fitted to it.
    LONG maxWidth() const { return m_maxWidth; }
    void maxWidth(LONG width);
    QVCOM::QVNameFitModeEnum fitToNameMode() const { return m_fitMode; }
    /// Also sets which sides can be resized.
    void fitToNameMode(QVCOM::QVNameFitModeEnum mode);

    // Behaviour.

    bool disableInPlaceEditing() const { return flag(kDisableInPlaceEditing); }
    void disableInPlaceEditing(bool on) { flag(kDisableInPlaceEditing, on); }
    bool resizable() const { return flag(kResizable); }
    void resizable(bool on) { flag(kResizable, on); }
    /// With just one of these two on, an inspector edits only that side; otherwise `resizable` decides for both.
    bool editHeightOnly() const { return flag(kEditHeightOnly); }
    void editHeightOnly(bool on) { flag(kEditHeightOnly, on); }
    bool editWidthOnly() const { return flag(kEditWidthOnly); }
    void editWidthOnly(bool on) { flag(kEditWidthOnly, on); }

    // Fitting.

    /// Sizes the label as its mode asks. Doing it again changes nothing.
    void fitToName();
    /// Refits a label that is in a graph, unless that graph is suppressed.
    virtual void nameChanged();
    /// A hook for derived views: the label has a new size or position.
    virtual void labelChanged() {}

    // The view protocol.

    void draw(QVEDrawInfo& drawInfo) override;
    void drawOutline(QVEDrawInfo& drawInfo, const RECT& deviceRect) override;
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    bool hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers) const override;
    bool intersects(const QVRect& rect, const QVEDrawingLayerInfo* layers) const override;
    bool onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    bool onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    bool onSetCursor(const QVESetCursorEvent& event) override;
    void inPlaceEditInfo(QVEGraphDisplay* display, QVEInPlaceEditInfo& info) override;
    void commitInPlaceEdit(StringView text, bool accepted) override;
    void readProperty(const QVEData& data) override;
    void writeProperties(QVEDataManager& manager) const override;
    void readModelFileField(StringView text, int index, std::span<const LOGFONTW> fonts, QVEModelFile& file) override;
    void markResourcesUsed() override;
    void updateLayoutConstraints() override { nameChanged(); }
    /// Draws a sample of a border of this width for an inspector.
    static void borderWidthPreview(CDC& dc, const RECT& rect, int width);

    /// Puts the tracker around the label as the display shows it, with the handles of the fit mode.
    virtual void setupTracker(QVERectTracker& tracker, QVEGraphDisplay* display) const;
    /// The handle that a press at a device point would drag: any of the eight, whichever of them are drawn solid.
    std::optional<QVEResizeHandle> resizeHandleAt(POINT point, QVEGraphDisplay* display) const;
    virtual void drawSelection(QVEDrawInfo& drawInfo);
    /// Joins a selected label that is being dragged to its node or edge.
    virtual void drawLeaderLine(QVEDrawInfo& drawInfo);

private:
    static constexpr std::uint32_t kDisableInPlaceEditing = 1U << 2;
    static constexpr std::uint32_t kResizable = 1U << 3;
    static constexpr std::uint32_t kEditHeightOnly = 1U << 5;
    static constexpr std::uint32_t kEditWidthOnly = 1U << 6;

    void redrawOwner() const;
    void refitAndRedraw();
    QVTuple textSize() const;
    bool offersHandles() const;
    QVERectTracker inputTracker(QVEGraphDisplay* display) const;
    void drawName(QVEDrawInfo& drawInfo, const RECT& box) const;

    QVELabel* m_pOwner = nullptr;
    Ref<QVEFontHolder> m_pNameFont;
    COLORREF m_nameColor = 0;
    COLORREF m_backgroundColor = 0xFFFFFFFF;
    COLORREF m_borderColor = 0;
    LONG m_borderWidth = 0;
    LONG m_justification = 1;
    LONG m_maxWidth = 32767;
    QVCOM::QVNameFitModeEnum m_fitMode = QVCOM::QVNameFitModeEnum::TightFit;
    WeakRef<QVEFactory> m_pFactory;
};

} // namespace qv
