#pragma once

#include "model/objects/QVEAttachment.h"
#include "toolkit/controls/QVEResizeHandle.h"
#include "toolkit/util/QVDList.h"
#include "views/QVEObjectView.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qv {

class QVEConnector;
class QVEFactory;
class QVEFontHolder;
class QVENode;
class QVENodeView;
class QVERectTracker;
class QVEVisualCue;

using QVEVisualCueList = QVTypedDList<QVEVisualCue>;

/// Why a node view is told that its node has a new size.
enum class QVESizeChange { Set = 0, AfterUpdatePhase = 1, ByResizeControl = 2 };

/// One entry of a node's view set: a view, with the node size and the identifier that go with it.
struct QVENodeViewArrayItem {
    static constexpr DWORD kHasSize = 1U << 0;
    static constexpr DWORD kHasID = 1U << 1;

    DWORD flags = 0;
    LONG width = 0;
    LONG height = 0;
    QVENodeView* view = nullptr;
    LONG id = 0;

    bool hasSize() const { return (flags & kHasSize) != 0; }
    bool hasID() const { return (flags & kHasID) != 0; }
};

using QVENodeViewSet = std::vector<QVENodeViewArrayItem>;

/// Draws a node as its shape with its name inside, or with its child graph while it is expanded.
///
/// A node may have several views, such as an expanded and a collapsed one. They form a set whose first entry, the
/// primary view, holds the others; every member answers the set's operations for the whole set.
class QVENodeView : public QVEObjectView {
public:
    explicit QVENodeView(QVEFactory* factory, bool childGraphCue = false, bool hiddenNeighborCue = false);
    ~QVENodeView() override;

    /// Copies flags, colours and font, but neither owner nor cues. A view that is in no set also gets a copy of the
    /// other's set, in which it takes the other's place.
    QVENodeView& operator=(const QVENodeView& other);
    /// A copy, which becomes the view of `owner` unless that is null.
    virtual Ref<QVENodeView> clone(QVEFactory* factory, QVENode* owner) const;

    QVENode* ownerNode() const { return m_pOwner; }
    /// For the node, once it holds both this view and the primary one. Reaches the whole set.
    void ownerNode(QVENode* node);

    // Appearance. A new value has the node redrawn.

    COLORREF backgroundColor() const { return m_backgroundColor; }
    void backgroundColor(COLORREF color);
    COLORREF nameColor() const { return m_nameColor; }
    void nameColor(COLORREF color);
    QVEFontHolder* nameFont() const { return m_pNameFont; }
    /// Without a font the name is drawn in the default one.
    virtual void nameFont(QVEFontHolder* font);
    /// Shares the font through the factory, or else through the owner's; does nothing without either.
    void nameFont(const LOGFONTW& font, QVEFactory* factory = nullptr);
    /// Where the name was last drawn.
    const QVRect& nameRect() const { return m_nameRect; }
    void nameRect(const QVRect& rect) { m_nameRect = rect; }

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

    // Cues, which the node draws and hit-tests.

    /// Null until the first cue is added.
    QVEVisualCueList* visualCues() const { return m_pCues; }
    void visualCues(QVEVisualCueList* cues);
    void addVisualCue(QVEVisualCue* cue);
    void removeVisualCue(QVEVisualCue* cue);

    // The view set. A view on its own counts as a set of one.

    bool isPrimary() const { return m_pPrimary == nullptr; }
    void createSet();
    /// Answers the new number of views. Answers -1 for an id (0 is none) that is taken, and for a view that is in a set
    /// already or belongs to another node.
    LONG addView(QVENodeView* view, LONG id = 0);
    /// Refuses the primary view and the node's current one.
    bool removeView(LONG index);
    bool removeViewByID(LONG id) { return removeView(indexOfID(id)); }
    /// Remembers the node's size for the view that it shows, then makes it show another, at that view's size.
    bool activateView(LONG index);
    bool activateViewByID(LONG id);
    QVENodeView* view(LONG index) const;
    QVENodeView* viewByID(LONG id) const { return view(indexOfID(id)); }
    /// -1 when no entry has the id.
    LONG indexOfID(LONG id) const;
    /// 0 when there is none.
    LONG viewID(LONG index) const;
    /// Answers the previous id, or -1 for an index outside the set.
    LONG viewID(LONG index, LONG id);
    LONG numberOfViews() const;
    LONG viewIndex() const;
    /// Moves the primary view to another index, so that the next one becomes primary. Ignores an index outside the set.
    void movePrimaryView(LONG index);
    /// This view's entry, good until the set changes. Creates the set if need be.
    const QVENodeViewArrayItem& itemOfView();
    /// Gives this view's entry the flags, size and id of `entry`; its view stays. Creates the set if need be.
    void itemOfView(const QVENodeViewArrayItem& entry);
    /// Takes over sizes and ids, entry by entry, as far as both sets go.
    void copyItemAttributes(const QVENodeViewSet& source);

    // The view protocol.

    void draw(QVEDrawInfo& drawInfo) override;
    void drawGhost(QVEDrawInfo& drawInfo) override;
    void drawOutline(QVEDrawInfo& drawInfo, const RECT& deviceRect) override;
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    bool hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers) const override;
    bool intersects(const QVRect& rect, const QVEDrawingLayerInfo* layers) const override;
    bool onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    bool onRButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    bool onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    bool onSetCursor(const QVESetCursorEvent& event) override;
    void inPlaceEditInfo(QVEGraphDisplay* display, QVEInPlaceEditInfo& info) override;
    void commitInPlaceEdit(StringView text, bool accepted) override;
    void readProperty(const QVEData& data) override;
    void writeProperties(QVEDataManager& manager) const override;
    void markResourcesUsed() override;
    /// Takes the node's hierarchical ports away.
    void updateLayoutConstraints() override;

    virtual void drawSelectionHandles(QVEDrawInfo& drawInfo);
    /// Puts the tracker around the node as the display shows it; without a display its rectangle is empty.
    virtual void setupTracker(QVERectTracker& tracker, QVEGraphDisplay* display) const;
    /// The handle that a press at a device point would drag; a node has them while it is selected and resizable.
    std::optional<QVEResizeHandle> resizeHandleAt(POINT point, QVEGraphDisplay* display) const;
    /// Whether a double click at the point would edit the name.
    bool editsNameAt(const QVPoint& point) const;
    /// The first shown connector under the point.
    virtual QVEConnector* connectorAt(const QVPoint& point, const QVEDrawingLayerInfo* layers) const;

    // Hooks that the node calls, for derived views.

    /// The size that the node takes when it is asked for another.
    virtual QVTuple adjustSize(QVTuple requested) const { return requested; }
    virtual void sizeChanged(QVESizeChange /*reason*/) {}
    virtual void nameChanged() {}
    virtual void preChange() {}
    virtual void postChange() {}
    virtual void drawPorts(QVEDrawInfo& /*drawInfo*/) {}
    /// Whether the view places the node's connectors itself, which it then does in `arrangeConnectors`.
    virtual bool hasConnectorRules() const { return false; }
    virtual void arrangeConnectors() {}
    /// The port to which the view proposes to attach an edge that ends at the point.
    virtual QVEAttachment attachmentPoint(const QVPoint& /*point*/) const { return {}; }
    virtual bool nestedGraphQuery(LONG /*purpose*/) const { return true; }

protected:
    /// Lays the name out inside the shape, which sets `nameRect`, and draws it.
    void drawName(QVEDrawInfo& drawInfo, LONG justification);

private:
    static constexpr std::uint32_t kDisableInPlaceEditing = 1U << 2;
    static constexpr std::uint32_t kResizable = 1U << 3;
    static constexpr std::uint32_t kEditHeightOnly = 1U << 4;
    static constexpr std::uint32_t kEditWidthOnly = 1U << 5;

    /// What only the members of a set have.
    struct SetLinks {
        /// In the primary view.
        QVENodeViewSet items;
        /// One member, the keeper, holds all the others. That is the primary view, unless the set has no node and its
        /// user holds another member.
        std::vector<Ref<QVENodeView>> held;
        /// In the primary view: the member that holds the others.
        QVENodeView* pKeeper = nullptr;
        /// In the primary view: for each id, the indices of the entries that have it, in ascending order. Ids are
        /// seldom shared, so each list is short.
        std::unordered_map<LONG, std::vector<LONG>> indicesByID;
    };

    QVENodeView& primary() const { return m_pPrimary ? *m_pPrimary : const_cast<QVENodeView&>(*this); }
    /// Empty while there is no set.
    std::span<QVENodeViewArrayItem> items() const;
    QVENodeView& keeper() const;
    static void linkSet(QVENodeViewSet items, QVENodeView& keeper);
    void appendToSet(const QVENodeViewArrayItem& item);
    void dropFromSet(LONG index);
    /// The one way to change an entry's flags or id once it is in the set, so that the ids stay indexed.
    void writeEntry(LONG index, const QVENodeViewArrayItem& entry);
    void indexID(LONG index);
    void unindexID(LONG index);
    void reindexIDs();
    void dissolveSet();
    void leaveSet();
    void copySet(const QVENodeView& source);
    Ref<QVENodeView> cloneAlone(QVEFactory* factory);

    bool isCurrent() const;
    bool offersHandles() const;
    void drawShape(QVEDrawInfo& drawInfo) const;
    void drawChildGraph(QVEDrawInfo& drawInfo) const;
    void writeSetEntry(QVEDataManager& manager) const;

    COLORREF m_backgroundColor = 0xC0C0C0;
    COLORREF m_nameColor = 0;
    QVENode* m_pOwner = nullptr;
    Ref<QVEFontHolder> m_pNameFont;
    QVRect m_nameRect{-20, 20, 20, -20};
    Ref<QVEVisualCueList> m_pCues;
    QVENodeView* m_pPrimary = nullptr;
    std::unique_ptr<SetLinks> m_pSet;
    /// Where the view stands in its set.
    LONG m_setIndex = 0;
    WeakRef<QVEFactory> m_pFactory;
};

} // namespace qv
