#pragma once

#include "core/random.h"
#include "server/battle/team.h"

namespace velmoran::server {

/// A fight from its first blow to its last.
struct Outcome {
    /// By the left side, which loses a fight that outlasts the last round.
    bool won = false;
    std::vector<FilmRecord> films;
    // By `Side`
    std::array<std::vector<FormationUnit>, 2> before;
    std::array<std::vector<FormationUnit>, 2> after;
};

/// The same teams and the same seed give the same fight.
Outcome simulate(const Team& left, const Team& right, Random& random);

}  // namespace velmoran::server
