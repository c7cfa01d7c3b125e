#pragma once

#include "toolkit/graph/QVGraphObject.h"

namespace qv {

/// Which of the edges at a connector are meant.
enum class QVConnectorEdges { Outgoing = 0, Incoming = 1, All = 2 };

/// A point of a node that edges can be attached to. It keeps its place on the node when that moves or changes size.
class QVConnector : public QVGraphObject {
public:
    explicit QVConnector(QVFactory* factory = nullptr);

    /// Takes over the source's name, position, size and flags, but none of its edges.
    virtual void copyFrom(const QVConnector& source, QVCopy what);
    /// A copy without an owner, made by the connector's factory; null without one.
    Ref<QVConnector> clone(QVCopy what = QVCopy::WithMembers) const;

    const String& name() const { return m_name; }
    virtual void name(StringView text);

    QVDNode* ownerNode() const;

    /// In thousandths of half the node, from its centre: (1000, 0) is the middle of its right side.
    QVPoint perMilPosition() const { return m_perMilPosition; }
    void perMilPosition(QVPoint position);
    QVTuple size() const { return m_size; }
    void size(QVTuple size);
    QVPoint center(QVSpace space = QVSpace::World) const;
    QVRect box(QVSpace space = QVSpace::World) const { return QVRect::around(center(space), m_size); }
    /// The `box`.
    QVRect bounds(QVSpace space = QVSpace::World) const override;

    using QVGraphObject::isShown;
    /// A connector that is not shown still holds its edges.
    void isShown(bool on);
    /// Whether a layout may move the connector; at first it is fixed.
    bool movable() const { return hasState(QVStateBit::Movable); }
    void movable(bool on);

    /// The edges that show at the connector, each once.
    std::vector<QVDEdge*> edges(QVConnectorEdges which = QVConnectorEdges::All) const;

    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;
    void writeAttributes(QVOMLFile& file) override;

private:
    void geometryChanged();

    String m_name;
    QVPoint m_perMilPosition;
    QVTuple m_size;
};

} // namespace qv
