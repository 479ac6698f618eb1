#pragma once

#include <cstdint>
#include <vector>

#include "model/game_item.h"
#include "model/model.h"

namespace velmoran {

/// Which fate screen asks for all the fates of some qualities to be devoured; the request carries it.
enum QualitySelectForm : int8_t { TOUGELAN = 0, XIANQI_BEIBAO = 1 };

/// What the fate screens keep between visits: the palace grid, the veil and the lazy settings, and the shop's list.
struct FateData {
    /// The fates in the palace grid, in cell order; a fate's cell is its place here.
    FateList fateCount;
    int currQuality = -1;   // the veil of the last opening
    int nextQuality = 0;    // the veil of the next draw
    bool bolJinSe = false;  // the veil is golden
    int32_t money4star = 0;
    /// A single draw brought a fate that the veil has yet to show.
    bool isWin = false;
    // The palace's auto-select marks, which the server keeps.
    int huntZise = 0;
    int huntChengse = 0;
    int huntHuise = 0;
    /// One flag a quality, white to orange; 1 devours. Later entries go back as the server sent them.
    std::vector<int8_t> fateDevourQuality;
    /// Entry 0 collects by itself when the grid is full, entry 1 devours by itself after each collect.
    std::vector<bool> fatetTouLanState;
    QualitySelectForm qualitySelectForm = XIANQI_BEIBAO;
    /// The fate shop's offers.
    FateList fateCents;

    bool lazySwitch(size_t entry) const { return entry < fatetTouLanState.size() && fatetTouLanState[entry]; }
};

inline FateData& fateData() {
    return roleState<FateData>();
}

}  // namespace velmoran
