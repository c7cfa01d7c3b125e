#pragma once

#include "platform/String.h"
#include "platform/Types.h"
#include "toolkit/graph/QVGraphTypes.h"

#include <cstdint>
#include <memory>
#include <span>

namespace qv {

class QVEData;
class QVEDataManager;
class QVEDrawInfo;
class QVEDrawingLayerInfo;
class QVEGraphDisplay;
class QVEModelFile;
class QVETool;
class QVEToolTipData;
struct LOGFONTW;
struct QVEInPlaceEditInfo;
struct QVEMouseEvent;
struct QVESetCursorEvent;

/// The drawing half of a model object: it draws the object, measures and hit-tests it, offers a tool when it is
/// clicked, and reads and writes its own properties. The object holds a reference to its view; a view that is held
/// longer has no owner, and then answers null or does nothing.
class QVEObjectView : public QVCounted {
public:
    QVEObjectView(const QVEObjectView&) = delete;
    /// Copies the flags, those of derived views too.
    QVEObjectView& operator=(const QVEObjectView& other);

    virtual void draw(QVEDrawInfo& drawInfo) = 0;
    /// Draws the object so that the background shows through it.
    virtual void drawGhost(QVEDrawInfo& /*drawInfo*/) {}
    /// Draws the plain form of an object that is too small to show detail.
    virtual void drawOutline(QVEDrawInfo& /*drawInfo*/, const RECT& /*deviceRect*/) {}

    /// The area that the view paints.
    virtual QVRect bounds(QVSpace space = QVSpace::World) const = 0;
    /// How far, in device pixels or in world units, whichever is more, the hit area and the drawing reach beyond the
    /// owner's geometry, under which its graph finds it. A view that reaches further tells its owner when that changes
    /// (`QVGraphObject::reachChanged`).
    virtual LONG pixelReach() const { return 0; }
    virtual bool hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers) const = 0;
    virtual bool intersects(const QVRect& rect, const QVEDrawingLayerInfo* layers) const = 0;

    /// A view that takes a click answers true, and may leave a new tool in `tool` for the caller to start.
    virtual bool onLButtonDown(const QVEMouseEvent& /*event*/, Ref<QVETool>& /*tool*/) { return false; }
    virtual bool onRButtonDown(const QVEMouseEvent& /*event*/, Ref<QVETool>& /*tool*/) { return false; }
    virtual bool onLButtonDblClk(const QVEMouseEvent& /*event*/, Ref<QVETool>& /*tool*/) { return false; }
    /// True when the view has set the cursor.
    virtual bool onSetCursor(const QVESetCursorEvent& /*event*/) { return false; }

    /// Describes the edit control with which the object's name is edited in place.
    virtual void inPlaceEditInfo(QVEGraphDisplay* /*display*/, QVEInPlaceEditInfo& /*info*/) {}
    /// Applies the edited name, unless the host has not `accepted` it.
    virtual void commitInPlaceEdit(StringView /*text*/, bool /*accepted*/) {}

    /// Derived views try their own names and hand the rest to their base.
    virtual void readProperty(const QVEData& data);
    virtual void writeProperties(QVEDataManager& manager) const;
    /// Reads one line of the object's block in a model file; line 0 names the view.
    virtual void readModelFileField(StringView text, int index, std::span<const LOGFONTW> fonts, QVEModelFile& file);
    /// Marks the fonts and pictures that the view holds, so that the graph file about to be written lists them.
    virtual void markResourcesUsed() {}
    /// Brings the layout constraints that depend on the view up to date.
    virtual void updateLayoutConstraints() {}

    /// What the display shows while the pointer rests on the object; the built-in views have nothing.
    virtual std::unique_ptr<QVEToolTipData> toolTipData() const;

    /// The ProgID of the extension factory that makes this class; empty for the built-in views.
    virtual StringView extensionFactoryID() const { return {}; }
    /// What `QVEFactory` turns back into a view of this class: the plain class name, after the ProgID and '#' if any.
    String descriptionString() const;

    bool showDefaultProperties() const { return flag(kShowDefaultProperties); }
    void showDefaultProperties(bool on) { flag(kShowDefaultProperties, on); }
    /// While its name is being edited in place, a view does not draw it.
    bool isEditing() const { return flag(kIsEditing); }
    void isEditing(bool on) { flag(kIsEditing, on); }

protected:
    /// Bits 2 and up of the flags belong to derived views.
    static constexpr std::uint32_t kIsEditing = 1U << 0;
    static constexpr std::uint32_t kShowDefaultProperties = 1U << 1;

    QVEObjectView() = default;

    bool flag(std::uint32_t mask) const { return (m_flags & mask) != 0; }
    void flag(std::uint32_t mask, bool on) { m_flags = on ? m_flags | mask : m_flags & ~mask; }

private:
    std::uint32_t m_flags = kShowDefaultProperties;
};

} // namespace qv
