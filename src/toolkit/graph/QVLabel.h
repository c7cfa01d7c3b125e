#pragma once

// Labels: boxes of text that keep their place beside a graph, a node or an edge.

#include "toolkit/graph/QVGraphObject.h"

namespace qv {

namespace QVCOM {
/// On which side of its anchor a label lies.
enum class QVLabelRegionEnum : LONG { Above = 0, Below = 1, Left = 2, Right = 3, DontCare = 4, Center = 5 };
/// Whether a node label lies inside its node.
enum class QVLabelOrientationEnum : LONG { Inside = 0, Outside = 1 };
/// Which part of its edge an edge label belongs to.
enum class QVLabelAssociationEnum : LONG { Source = 0, Center = 1, Target = 2, DontCare = 3 };
/// Where along its side a label lies: `Start` is the left or the top.
enum class QVLabelLocationEnum : LONG { Start = 0, Center = 1, End = 2, DontCare = 3 };
} // namespace QVCOM

/// What the three kinds of label share.
///
/// A label has no position of its own. Its placement (region, orientation, location, and a per-mil position on the
/// owner) gives it one, to which the absolute offset is added; so it follows its owner. Changing the placement clears
/// the offset. A code outside its enumeration is ignored.
class QVLabel : public QVGraphObject {
public:
    /// Takes over the source's text and size and, from a label of the same kind, its placement.
    virtual void copyFrom(const QVLabel& source, QVCopy what);
    /// A copy of the same kind without an owner, made by the label's factory; null without one.
    Ref<QVLabel> clone(QVCopy what = QVCopy::WithMembers) const;

    /// The text.
    const String& name() const { return m_name; }
    virtual void name(StringView text);

    /// Null for the other kinds of label.
    QVDNode* ownerNode() const;
    QVDEdge* ownerEdge() const;
    /// Takes the label from its owner, through the owner's own removing operation. The answer keeps it alive.
    Ref<QVLabel> removeFromOwner();
    /// Inserts a label without an owner into a graph, node or edge; false unless that is of the label's kind.
    bool insertInto(QVGraphObject* newOwner);

    // Geometry.

    QVRect textRect(QVSpace space = QVSpace::World) const;
    /// The `textRect`.
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    QVTuple size(QVSpace space = QVSpace::Local) const;
    /// The label stays on its side of the owner. A negative length counts as 0.
    void setSize(QVTuple size);
    QVPoint center(QVSpace space = QVSpace::World) const { return textRect(space).center(); }
    /// Changes the absolute offset so that the centre lies at the point.
    void moveCenter(QVPoint point, QVSpace space = QVSpace::World);
    void setTextRect(const QVRect& rect, QVSpace space = QVSpace::World);
    /// The point of the owner that the label belongs to.
    QVPoint anchorPoint(QVSpace space = QVSpace::World) const;

    /// Makes the label appear in another local rectangle until `endPreview`, as `QVDNode::preview` does for a node. A
    /// label follows the preview of its owner without this.
    void preview(const QVRect& localRect);
    void endPreview() { changeState(QVStateBit::Previewed, false); }

    // Placement.

    QVCOM::QVLabelRegionEnum region() const { return m_placement.region; }
    void region(QVCOM::QVLabelRegionEnum region);
    QVCOM::QVLabelOrientationEnum orientation() const { return m_placement.orientation; }
    void orientation(QVCOM::QVLabelOrientationEnum orientation);
    QVCOM::QVLabelLocationEnum location() const { return m_placement.location; }
    void location(QVCOM::QVLabelLocationEnum location);
    QVPoint absoluteOffset() const { return m_placement.offset; }
    void setAbsoluteOffset(QVPoint offset);
    /// Whether the label was moved since its placement last changed.
    bool repositioned() const { return hasState(QVStateBit::Repositioned); }

    /// Clears the offset, and stacks the label beyond the labels that its owner already has in the same place.
    void positionBesideOwner();
    /// Tells the index and the enclosing node where the label is. Every setter ends with it.
    void updatePosition();
    /// Called after each change of the label's own size or position.
    virtual void notifyChange() {}

    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;
    void writeAttributes(QVOMLFile& file) override;

protected:
    struct Placement {
        QVCOM::QVLabelRegionEnum region = QVCOM::QVLabelRegionEnum::DontCare;
        QVCOM::QVLabelOrientationEnum orientation = QVCOM::QVLabelOrientationEnum::Outside;
        QVCOM::QVLabelLocationEnum location = QVCOM::QVLabelLocationEnum::Center;
        QVCOM::QVLabelAssociationEnum association = QVCOM::QVLabelAssociationEnum::Center;
        /// Of the owner's size from its centre; for an edge label, x is of the route's length from its source.
        QVPoint perMil;
        QVPoint offset;
    };

    QVLabel(QVObjectKind kind, QVFactory* factory, QVCOM::QVLabelRegionEnum region);

    void placementChanged();

    Placement m_placement;

private:
    /// Where the placement alone puts the centre.
    virtual QVPoint placedCenter(QVSpace space) const = 0;
    virtual QVPoint anchorFor(QVPoint center, QVSpace space) const = 0;

    String m_name;
    QVTuple m_size;
    QVRect m_preview;
};

/// A label that is placed on, or beside, a rectangle of its owner.
class QVBoxLabel : public QVLabel {
public:
    /// A shift in thousandths of the owner's width and height, cut to 16 bits.
    QVPoint perMilOffset() const { return m_placement.perMil; }
    void setPerMilOffset(QVPoint offset);

protected:
    using QVLabel::QVLabel;

private:
    virtual QVRect ownerBox(QVSpace space) const = 0;
    QVPoint placedCenter(QVSpace space) const override;
    QVPoint anchorFor(QVPoint center, QVSpace space) const override;
};

/// At first it lies below its node.
class QVNodeLabel : public QVBoxLabel {
public:
    explicit QVNodeLabel(QVFactory* factory = nullptr);

private:
    QVRect ownerBox(QVSpace space) const override;
};

/// At first it lies above its graph's nodes and edges. It follows them whenever the graph's `updateGraph` runs.
class QVGraphLabel : public QVBoxLabel {
public:
    explicit QVGraphLabel(QVFactory* factory = nullptr);

private:
    QVRect ownerBox(QVSpace space) const override;
};

/// At first it lies beside the middle of its edge.
class QVEdgeLabel : public QVLabel {
public:
    explicit QVEdgeLabel(QVFactory* factory = nullptr);

    QVCOM::QVLabelAssociationEnum association() const { return m_placement.association; }
    /// Also sets the per-mil distance to go with it, except for `DontCare`.
    void association(QVCOM::QVLabelAssociationEnum association);
    /// How far along the route the anchor lies, from the source; cut to 16 bits. Beyond 0 to 1000 it stays at the end.
    LONG perMilDistance() const { return m_placement.perMil.x; }
    void setPerMilDistance(LONG distance);

private:
    QVPoint placedCenter(QVSpace space) const override;
    QVPoint anchorFor(QVPoint center, QVSpace space) const override;
};

} // namespace qv
