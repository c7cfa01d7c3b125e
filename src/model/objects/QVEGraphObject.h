#pragma once

#include "model/objects/QVEObject.h"

namespace qv {

class QVEGraph;

/// The editor's half of a graph's member: a node, an edge, a connector or a label. It adds the selection, an associated
/// graph, and simplified drawing of what is too small to show detail.
class QVEGraphObject : public QVEObject {
public:
    bool isNode() const { return drawingObject().kind() == QVObjectKind::Node; }
    bool isEdge() const { return drawingObject().kind() == QVObjectKind::Edge; }
    bool isConnector() const { return drawingObject().kind() == QVObjectKind::Connector; }
    virtual bool isLabel() const { return false; }

    /// For a label, its text.
    virtual const String& name() const = 0;
    virtual void name(StringView text) = 0;

    /// The graph that holds the object. For an intergraph edge and its labels it is the innermost graph that contains
    /// both ends. Null when there is none.
    virtual QVEGraph* logicalOwnerGraph() const;

    bool isSelected() const { return m_pSelectionCell != nullptr; }
    /// Neither notifies nor redraws, as `QVEGraphManager::select` does. Only a member of a graph can be selected, and
    /// whatever takes it out of the graph deselects it.
    virtual void selected(bool on);

    /// Whether the own visibility flag is clear, and not just for a resize: a resize in progress clears the flag for
    /// its time and sets `suppressHidden`, and yet does not hide the node or label.
    bool isHidden() const { return !visible() && !m_suppressHidden; }
    bool suppressHidden() const { return m_suppressHidden; }
    void suppressHidden(bool on) { m_suppressHidden = on; }

    /// The graph that details this object, until it is disposed of. A node without one answers the graph that it shows,
    /// unless that is its fold graph.
    virtual QVEGraph* associatedGraph() const;
    /// Only changes links: the graph's earlier parent gives it up, and this object's earlier graph stays in its
    /// manager.
    void associatedGraph(QVEGraph* graph);
    /// As after construction: not selected, with no associated graph, not suppressing its hidden state, and the
    /// editor's fields reset. It leaves its graph's selection, and the graph that it was associated with stays in its
    /// manager.
    void reset() override;

    /// Has the manager make the associated graph. Null when there already is one, or no manager.
    virtual QVEGraph* createAssociatedGraph(QVELayoutStyle style);
    /// Has the manager dispose of the associated graph.
    virtual void dropAssociatedGraph();
    /// Brings the associated graph into the manager that this object has.
    void adoptAssociatedGraph();

    /// Draws the outline instead when the object `isLowResolution`.
    void draw(QVEDrawInfo& drawInfo) override;
    virtual void drawOutline(QVEDrawInfo& drawInfo, const RECT& deviceRect);
    /// Whether the object, which covers `deviceRect`, is too small on the screen to show detail.
    virtual bool isLowResolution(const QVEDrawInfo& drawInfo, const RECT& deviceRect) const;

protected:
    QVEGraphObject();
    ~QVEGraphObject() override;

    /// The state of the owner graph; a member without one tells its view as little as in the suppressed state.
    QVGraphState ownerState() const;
    /// Gives a label or connector that has just been inserted its default view, and brings its graph along.
    void welcome(QVEGraphObject* part) const;

    QVDGraph* associatedDrawingGraph() const;
    void associateDrawingGraph(QVDGraph* graph);

    void copyMemberPart(const QVGraphObject& source);
    void writeMemberFields(QVOMLFile& file) const;
    virtual void writeViews(QVOMLFile& file) const;
    virtual bool readMemberField(const QVOMLAttribute& attribute, QVOMLFile& file);

private:
    /// The owner graph's list of selected members of this kind, or null.
    QVDList* selectionList() const;

    bool m_suppressHidden = false;
    QVDList* m_pSelectionList = nullptr;
    QVDListCell* m_pSelectionCell = nullptr;
    Ref<QVEGraph> m_pAssociatedGraph;
};

/// The editor's half of any member; null for null, and for what is no member or not the editor's.
QVEGraphObject* editorMember(const QVGraphObject* object);
QVEGraphObject* editorMember(const QVObject* object);

/// Joins the two halves of a member, and routes the drawing graph's hooks to the editor's half.
template <class DrawingPart, class EditorPart = QVEGraphObject>
class QVEMemberT : public DrawingPart, public EditorPart {
public:
    QVGraphObject& drawingObject() const final { return const_cast<QVEMemberT&>(*this); }
    bool isEditorObject() const final { return true; }

    const String& name() const final { return DrawingPart::name(); }
    void name(StringView text) override { DrawingPart::name(text); }

    /// What the view paints; without one, the plain geometry.
    QVRect bounds(QVSpace space = QVSpace::World) const override {
        return EditorPart::view() ? EditorPart::viewBounds(space) : DrawingPart::bounds(space);
    }

    LONG pixelReach() const override { return EditorPart::viewReach(); }

    void beginWrite(QVOMLFile& file) override {
        this->markResourcesUsed();
        DrawingPart::beginWrite(file);
    }
    void writeAttributes(QVOMLFile& file) override {
        DrawingPart::writeAttributes(file);
        EditorPart::writeMemberFields(file);
    }
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override {
        return this->readMemberField(attribute, file) || DrawingPart::readAttribute(attribute, file);
    }

    QVDGraph* attachedGraph() const final { return EditorPart::associatedDrawingGraph(); }
    void attachGraph(QVDGraph* graph) final { EditorPart::associateDrawingGraph(graph); }

protected:
    explicit QVEMemberT(QVFactory* factory) : DrawingPart(factory) {}
};

} // namespace qv
