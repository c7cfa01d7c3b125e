#pragma once

#include "toolkit/graph/QVPath.h"

#include <vector>

namespace qv {

/// The local bends that an edge has once a bend or a segment of its route has moved. The piece must have its edge.
///
/// A segment moves by its bends, and one that has none gets a bend in its middle. In an orthogonal route a segment
/// moves only across itself, and stays joined to a node by a short step.
std::vector<QVPoint> bendsAfterMoving(const QVPathObject& piece, QVPoint offset);

/// Gives the edge those bends.
void movePiece(const QVPathObject& piece, QVPoint offset);

/// The extent of a bend or a segment, without what a view adds.
QVRect boxOfPiece(const QVPathObject& piece, QVSpace space = QVSpace::World);

} // namespace qv
