#pragma once

#include <vector>

#include "features/battle/battle_film.h"

namespace velmoran {

/// The prologue of a first start, built in the client: five heroes against the demon army, two waves of help, a
/// final blow, and the stars that rise afterwards. Its words come from the package's "config/prologue.json".
class Movie {
public:
    static std::vector<BattleFilm> create();

    static FormationSetup initFormation1();
    static FormationSetup initFormation2();
    static FormationSetup initFormation3();
    /// The closing words, beneath the rising stars.
    static std::vector<std::string> captions();
};

}  // namespace velmoran
