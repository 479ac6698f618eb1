#pragma once

#include <array>
#include <list>
#include <vector>

#include "protocol/fate.h"
#include "server/role/role.h"
#include "server/server.h"

namespace velmoran::server {

/// The role's side of the fate palace: the veil, the drawn fates that wait in the grid, and the lazy settings.
struct FatePalace {
    static constexpr auto section = "fate_palace";

    int8_t veil = 0;  // the quality of the next draw
    bool golden = false;
    std::list<OwnedFate> grid;
    bool autoCollect = false;
    bool autoDevour = false;
    std::vector<int8_t> devourFlags{1, 1, 0, 0, 0};

    SAVED_FIELDS(veil, golden, grid, autoCollect, autoDevour, devourFlags)
};

FatePalace& palaceOf(Call& call);

/// A grey or white fate with no experience: collecting it only takes it out of the grid.
bool isFodder(const OwnedFate& fate);

/// `fate` takes all that `food` is worth, and rises as far as that takes it.
void absorb(OwnedFate& fate, const OwnedFate& food);

/// Sends the whole fate bag, after the reply that changed it.
void syncFateBag(Call& call);

}  // namespace velmoran::server
