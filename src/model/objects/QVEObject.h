#pragma once

#include "platform/String.h"
#include "toolkit/graph/QVGraphObject.h"

#include <memory>

namespace qv {

class QVEData;
class QVEDataManager;
class QVEDrawInfo;
class QVEDrawingLayerInfo;
class QVEFactory;
class QVEGraphDisplay;
class QVEGraphManager;
class QVEObjectView;
class QVETool;
class QVEToolTipData;
struct IUnknown;
struct QVEInPlaceEditInfo;
struct QVEMouseEvent;
struct QVESetCursorEvent;

/// The editor's half of a graph or of a member, mixed into the class of the drawing graph that is its other half. It
/// adds a view, a visibility flag, a tooltip, a URL and a host's object, and forwards drawing, hit tests and clicks to
/// the view while the object is visible. Without a view those do nothing, or answer false.
class QVEObject {
public:
    QVEObject(const QVEObject&) = delete;
    QVEObject& operator=(const QVEObject&) = delete;

    /// The other half. It carries the count, so that `Ref` and `WeakRef` take either.
    virtual QVGraphObject& drawingObject() const = 0;
    const QVCounted& counted() const { return drawingObject(); }
    /// The factory that made the object, or null.
    QVEFactory* factory() const;
    /// The manager of the object's graph, or null.
    QVEGraphManager* graphManager() const;

    /// Each class has a setter for its kind of view, which ignores null and takes a reference of its own.
    QVEObjectView* view() const { return m_pView; }

    /// Setting these redraws nothing.
    bool visible() const { return m_visible; }
    void visible(bool on) { m_visible = on; }
    const String& toolTipText() const;
    void toolTipText(StringView text);
    const String& url() const;
    void url(StringView url);
    /// An object of the host's, to which this one holds a reference.
    IUnknown* userObject() const;
    void userObject(IUnknown* object);

    /// Has the desktop open the URL; with `addScheme`, one without a scheme as "http://" (`completedUrl`). False when
    /// it is empty, names no web or mail scheme (`Desktop::openURL`), or cannot be opened.
    bool openURL(bool addScheme) const;

    /// These two also draw an invisible object when the draw info asks for that.
    virtual void draw(QVEDrawInfo& drawInfo);
    virtual void drawGhost(QVEDrawInfo& drawInfo);
    virtual bool hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible) const;
    virtual bool intersects(const QVRect& rect, const QVEDrawingLayerInfo* layers, bool includeInvisible) const;
    virtual bool onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool);
    virtual bool onRButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool);
    virtual bool onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool);
    virtual bool onSetCursor(const QVESetCursorEvent& event);

    // These reach the view whether or not the object is visible.

    /// What the view paints; empty without one.
    QVRect viewBounds(QVSpace space = QVSpace::World) const;
    /// How far the view's hit area and drawing reach beyond the object's geometry, in device pixels; 0 without one.
    LONG viewReach() const;
    void readProperty(const QVEData& data);
    void writeProperties(QVEDataManager& manager) const;
    void updateLayoutConstraints();
    std::unique_ptr<QVEToolTipData> toolTipData() const;
    void inPlaceEditInfo(QVEGraphDisplay* display, QVEInPlaceEditInfo& info);
    void commitInPlaceEdit(StringView text, bool accepted);
    void isEditing(bool on);

    /// Gives an object that has no view a copy of its factory's default view.
    void assignDefaultView();

    /// Puts the editor's fields back as they are after construction: no view, visible, and no tooltip, URL or host's
    /// object. What the object held, it lets go of.
    virtual void reset();

protected:
    /// The section of a graph file that holds an object's view, and the field in it that names the view's class.
    static constexpr StringView kViewSection = u"view";
    static constexpr StringView kViewDescriptionField = u"viewDescriptionString";

    QVEObject();
    /// The destructor of the complete class calls `replaceView(nullptr)`.
    virtual ~QVEObject();

    /// Whether the object shows; a connector also asks its node.
    virtual bool showsItself() const { return m_visible; }
    /// Whether there is a view and the object shows, or the draw info wants it all the same.
    bool isDrawnBy(const QVEDrawInfo& drawInfo) const;
    bool isHittable(bool includeInvisible) const { return m_pView && (includeInvisible || showsItself()); }

    /// Sends `BeforeRemove`, provided that `part` is one of this object's members, labels or connectors.
    void announceRemoval(const QVGraphObject* part) const;

    // What each class does with its kind of view.

    /// `view` must be null or of that kind.
    virtual void replaceView(QVEObjectView* view);
    /// Becomes the view's owner; or ceases to be, unless the view has got another since.
    virtual void linkView(QVEObjectView& view, bool on) = 0;
    /// Installs a copy of `prototype` or, without one, of the factory's default view.
    virtual void cloneView(const QVEObjectView* prototype, QVEFactory* factory) = 0;
    /// An ownerless view, or null.
    virtual Ref<QVEObjectView> describedView(StringView description, QVEFactory& factory) const = 0;

    /// Takes over a copy of the source's view, and its tooltip, URL and user object. A null source has none of them.
    void copyEditorPart(const QVEObject* source);

    // The graph file.

    virtual void markResourcesUsed();
    void writeViewSection(QVOMLFile& file, QVEObjectView* view, StringView sectionName) const;
    void writeCommonFields(QVOMLFile& file) const;
    /// Reads the "view" section and the common fields; false for any other attribute.
    bool readCommonField(const QVOMLAttribute& attribute, QVOMLFile& file);
    /// The view that a file's description names, or null.
    Ref<QVEObjectView> readViewDescription(const QVOMLAttribute& attribute) const;
    /// Offers a stored property to the host, and then to the view, which may be null.
    void readViewProperty(const QVOMLAttribute& attribute, QVOMLFile& file, QVEObjectView* view) const;

private:
    /// What few objects have.
    struct Extras;
    Extras& extras();
    const Extras& extrasOrEmpty() const;

    Ref<QVEObjectView> m_pView;
    std::unique_ptr<Extras> m_pExtras;
    bool m_visible = true;
};

/// For the `editorPart` overloads, which answer the editor's object behind one of the drawing graph, at the cost of a
/// virtual call; null for null, and for an object that is not the editor's.
template <class Editor, class Drawing>
Editor* castToEditorPart(const Drawing* object) {
    return object && object->isEditorObject() ? static_cast<Editor*>(const_cast<Drawing*>(object)) : nullptr;
}

} // namespace qv
