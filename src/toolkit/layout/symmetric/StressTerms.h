#pragma once

#include "toolkit/layout/Drawing.h"

#include <cstdint>

namespace qv::layout {

/// The wish that two nodes be a distance apart, and how strongly it moves each of them.
struct StressTerm {
    int a = 0;
    int b = 0;
    float distance = 0;
    float weightA = 0;
    float weightB = 0;
};

/// A term for every connected pair of nodes.
std::vector<StressTerm> allStressTerms(const Drawing& drawing, const std::vector<double>& lengths);

/// All terms when those are few enough; otherwise about `budget` terms of the sparse
/// model of Ortmann, Klimenta and Brandes, in which a pivot stands for the nodes around it.
std::vector<StressTerm> stressTerms(const Drawing& drawing, const std::vector<double>& lengths, std::int64_t budget);

} // namespace qv::layout
