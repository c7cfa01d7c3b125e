#pragma once

#include "toolkit/graph/QVGraphTypes.h"

namespace qv {

/// Names one list for each kind of member, and owns none of them. Null stands for a kind that is not wanted.
struct QVESelectionLists {
    QVDNodeDList* nodes = nullptr;
    QVDEdgeDList* edges = nullptr;
    QVGraphLabelDList* graphLabels = nullptr;
    QVNodeLabelDList* nodeLabels = nullptr;
    QVEdgeLabelDList* edgeLabels = nullptr;
    QVConnectorDList* connectors = nullptr;

    /// In the order above.
    std::array<QVDList*, 6> all() const { return {nodes, edges, graphLabels, nodeLabels, edgeLabels, connectors}; }
};

/// Six lists to collect members in. It converts to the record that names them all.
struct QVEMemberLists {
    QVDNodeDList nodes;
    QVDEdgeDList edges;
    QVGraphLabelDList graphLabels;
    QVNodeLabelDList nodeLabels;
    QVEdgeLabelDList edgeLabels;
    QVConnectorDList connectors;

    operator QVESelectionLists() { return {&nodes, &edges, &graphLabels, &nodeLabels, &edgeLabels, &connectors}; }
};

/// A choice among the kinds of member.
struct QVEMemberKinds {
    bool nodes = false;
    bool edges = false;
    bool nodeLabels = false;
    bool edgeLabels = false;
    bool graphLabels = false;
    bool connectors = false;

    static constexpr QVEMemberKinds all() { return {true, true, true, true, true, true}; }
};

} // namespace qv
