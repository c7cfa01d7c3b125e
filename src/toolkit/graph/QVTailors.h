#pragma once

// Tailors: the options that a graph, a node or an edge has for one layout style, and what that layout found out.

#include "toolkit/graph/QVGraphTypes.h"

#include <span>
#include <string_view>
#include <vector>

namespace qv {

/// The side of a node that an edge is attached to.
enum class QVPortStyle : LONG { None = 0, Right = 3, Top = 4, Left = 5, Bottom = 6 };

/// A place on one side of a node.
struct QVPort {
    QVPortStyle style = QVPortStyle::None;
    LONG number = 0;

    friend constexpr bool operator==(QVPort, QVPort) = default;
};

/// How the orthogonal layout may enlarge a node.
enum class QVResizeStyle : LONG { Stretchable = 0, PreserveAspectRatio = 1 };

/// A table of whole numbers, which each derived class gives names and types.
class QVTailor : public QVObject {
public:
    struct Option {
        std::u16string_view name;
        LONG initial = 0;
    };

    QVTailor(const QVTailor&) = delete;
    QVTailor& operator=(const QVTailor&) = delete;

    QVELayoutStyle layoutStyle() const { return m_style; }
    /// The graph, node or edge; null once that is gone.
    QVGraphObject* owner() const { return m_pOwner; }

    std::span<const Option> options() const { return m_options; }
    /// The value of the option at an index of `options`.
    LONG value(std::size_t index) const { return m_values[index]; }
    /// A new value marks the graph as changed, and moves the ends of the edges whose ports it concerns.
    void value(std::size_t index, LONG newValue);

protected:
    QVTailor(QVELayoutStyle style, std::span<const Option> options);

private:
    friend class QVTailorSet;

    QVELayoutStyle m_style;
    QVGraphObject* m_pOwner = nullptr;
    std::span<const Option> m_options;
    std::vector<LONG> m_values;
};

class QVGraphTailor : public QVTailor {
    using QVTailor::QVTailor;
};

class QVNodeTailor : public QVTailor {
    using QVTailor::QVTailor;
};

class QVEdgeTailor : public QVTailor {
    using QVTailor::QVTailor;
};

/// A graph's options for the hierarchical layout.
class QVHGraphTailor final : public QVGraphTailor {
public:
    static constexpr QVELayoutStyle kStyle = QVELayoutStyle::Hierarchical;

    QVHGraphTailor();

    /// Whether new edges are attached to ports. True at first.
    bool usesPorts() const { return value(UsesPorts) != 0; }
    void usesPorts(bool newValue) { value(UsesPorts, newValue ? 1 : 0); }

    /// Set by the layout.
    LONG numberOfLevels() const { return value(NumberOfLevels); }
    void numberOfLevels(LONG newValue) { value(NumberOfLevels, newValue); }

    /// Readies the tailor for a layout of so many levels; 0 forgets the last one.
    void prepare(LONG levels) { numberOfLevels(levels); }

private:
    enum Index : std::size_t { UsesPorts, NumberOfLevels };
};

/// A node's options for the hierarchical layout. Its ports are spaced evenly along their side.
class QVHNodeTailor final : public QVNodeTailor {
public:
    static constexpr QVELayoutStyle kStyle = QVELayoutStyle::Hierarchical;

    QVHNodeTailor();

    LONG leftPorts() const { return value(LeftPorts); }
    void leftPorts(LONG newValue) { value(LeftPorts, newValue); }

    LONG rightPorts() const { return value(RightPorts); }
    void rightPorts(LONG newValue) { value(RightPorts, newValue); }

    LONG topPorts() const { return value(TopPorts); }
    void topPorts(LONG newValue) { value(TopPorts, newValue); }

    LONG bottomPorts() const { return value(BottomPorts); }
    void bottomPorts(LONG newValue) { value(BottomPorts, newValue); }

    /// Set by the layout.
    LONG actualLevelNumber() const { return value(ActualLevelNumber); }
    void actualLevelNumber(LONG newValue) { value(ActualLevelNumber, newValue); }

    bool invertible() const { return value(Invertible) != 0; }
    void invertible(bool newValue) { value(Invertible, newValue ? 1 : 0); }

    bool stretchable() const { return value(Stretchable) != 0; }
    void stretchable(bool newValue) { value(Stretchable, newValue ? 1 : 0); }

    LONG minStretchableSize() const { return value(MinStretchableSize); }
    void minStretchableSize(LONG newValue) { value(MinStretchableSize, newValue); }

    LONG sideOffset() const { return value(SideOffset); }
    void sideOffset(LONG newValue) { value(SideOffset, newValue); }

private:
    enum Index : std::size_t {
        LeftPorts,
        RightPorts,
        TopPorts,
        BottomPorts,
        ActualLevelNumber,
        Invertible,
        Stretchable,
        MinStretchableSize,
        SideOffset
    };
};

/// An edge's options for the hierarchical layout. Ports count from 1, from the left or from the top; a number that the
/// side does not have stands for the middle of the side.
class QVHEdgeTailor final : public QVEdgeTailor {
public:
    static constexpr QVELayoutStyle kStyle = QVELayoutStyle::Hierarchical;

    QVHEdgeTailor();

    QVPortStyle sourcePortStyle() const { return static_cast<QVPortStyle>(value(SourcePortStyle)); }
    void sourcePortStyle(QVPortStyle newValue) { value(SourcePortStyle, static_cast<LONG>(newValue)); }

    LONG sourcePortNumber() const { return value(SourcePortNumber); }
    void sourcePortNumber(LONG newValue) { value(SourcePortNumber, newValue); }

    QVPortStyle targetPortStyle() const { return static_cast<QVPortStyle>(value(TargetPortStyle)); }
    void targetPortStyle(QVPortStyle newValue) { value(TargetPortStyle, static_cast<LONG>(newValue)); }

    LONG targetPortNumber() const { return value(TargetPortNumber); }
    void targetPortNumber(LONG newValue) { value(TargetPortNumber, newValue); }

    /// The same by end.
    QVPort port(QVEdgeEnd end) const {
        return end == QVEdgeEnd::Source ? QVPort{sourcePortStyle(), sourcePortNumber()}
                                        : QVPort{targetPortStyle(), targetPortNumber()};
    }
    void port(QVEdgeEnd end, QVPort port) {
        value(end == QVEdgeEnd::Source ? SourcePortStyle : TargetPortStyle, static_cast<LONG>(port.style));
        value(end == QVEdgeEnd::Source ? SourcePortNumber : TargetPortNumber, port.number);
    }

    /// Whether the ends may lie on one level.
    bool nonLeveling() const { return value(NonLeveling) != 0; }
    void nonLeveling(bool newValue) { value(NonLeveling, newValue ? 1 : 0); }

private:
    enum Index : std::size_t { SourcePortStyle, SourcePortNumber, TargetPortStyle, TargetPortNumber, NonLeveling };
};

/// A node's options for the circular layout.
class QVCNodeTailor final : public QVNodeTailor {
public:
    static constexpr QVELayoutStyle kStyle = QVELayoutStyle::Circular;

    QVCNodeTailor();

    /// Nodes of one group share a circle; 0 is no group.
    LONG groupID() const { return value(GroupID); }
    void groupID(LONG newValue) { value(GroupID, newValue); }

private:
    enum Index : std::size_t { GroupID };
};

/// A node's options for the symmetric layout.
class QVSNodeTailor final : public QVNodeTailor {
public:
    static constexpr QVELayoutStyle kStyle = QVELayoutStyle::Symmetric;

    QVSNodeTailor();

    /// Whether the node stays where it is.
    bool constrained() const { return value(Constrained) != 0; }
    void constrained(bool newValue) { value(Constrained, newValue ? 1 : 0); }

private:
    enum Index : std::size_t { Constrained };
};

/// An edge's options for the symmetric layout.
class QVSEdgeTailor final : public QVEdgeTailor {
public:
    static constexpr QVELayoutStyle kStyle = QVELayoutStyle::Symmetric;

    QVSEdgeTailor();

    /// 0 leaves the length to the layout.
    LONG desiredEdgeLength() const { return value(DesiredEdgeLength); }
    void desiredEdgeLength(LONG newValue) { value(DesiredEdgeLength, newValue); }

private:
    enum Index : std::size_t { DesiredEdgeLength };
};

/// A node's options for the tree layout.
class QVTNodeTailor final : public QVNodeTailor {
public:
    static constexpr QVELayoutStyle kStyle = QVELayoutStyle::Tree;

    QVTNodeTailor();

    bool desiredRootNode() const { return value(DesiredRootNode) != 0; }
    void desiredRootNode(bool newValue) { value(DesiredRootNode, newValue ? 1 : 0); }

    /// Set by the layout.
    bool isRootNode() const { return value(IsRootNode) != 0; }
    void isRootNode(bool newValue) { value(IsRootNode, newValue ? 1 : 0); }

private:
    enum Index : std::size_t { DesiredRootNode, IsRootNode };
};

/// An edge's options for the tree layout.
class QVTEdgeTailor final : public QVEdgeTailor {
public:
    static constexpr QVELayoutStyle kStyle = QVELayoutStyle::Tree;

    QVTEdgeTailor();

    bool desiredTreeEdge() const { return value(DesiredTreeEdge) != 0; }
    void desiredTreeEdge(bool newValue) { value(DesiredTreeEdge, newValue ? 1 : 0); }

    /// Set by the layout.
    bool isTreeEdge() const { return value(IsTreeEdge) != 0; }
    void isTreeEdge(bool newValue) { value(IsTreeEdge, newValue ? 1 : 0); }

private:
    enum Index : std::size_t { DesiredTreeEdge, IsTreeEdge };
};

/// A node's options for the orthogonal layout.
class QVONodeTailor final : public QVNodeTailor {
public:
    static constexpr QVELayoutStyle kStyle = QVELayoutStyle::Orthogonal;

    QVONodeTailor();

    QVResizeStyle resizeStyle() const { return static_cast<QVResizeStyle>(value(ResizeStyle)); }
    void resizeStyle(QVResizeStyle newValue) { value(ResizeStyle, static_cast<LONG>(newValue)); }

private:
    enum Index : std::size_t { ResizeStyle };
};

/// The tailor of a style that has no options for this kind of object.
template <class Base, QVELayoutStyle tailorStyle>
class QVPlainTailor final : public Base {
public:
    static constexpr QVELayoutStyle kStyle = tailorStyle;

    QVPlainTailor() : Base(kStyle, {}) {}
};

using QVCGraphTailor = QVPlainTailor<QVGraphTailor, QVELayoutStyle::Circular>;
using QVCEdgeTailor = QVPlainTailor<QVEdgeTailor, QVELayoutStyle::Circular>;
using QVSGraphTailor = QVPlainTailor<QVGraphTailor, QVELayoutStyle::Symmetric>;
using QVTGraphTailor = QVPlainTailor<QVGraphTailor, QVELayoutStyle::Tree>;
using QVOGraphTailor = QVPlainTailor<QVGraphTailor, QVELayoutStyle::Orthogonal>;
using QVOEdgeTailor = QVPlainTailor<QVEdgeTailor, QVELayoutStyle::Orthogonal>;

} // namespace qv
