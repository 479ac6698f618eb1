#pragma once

#include "model/model.h"

namespace velmoran {

/// Whether the last change of each currency was a gain. A currency label glints once for it and clears the flag.
struct GainFlags {
    bool isTongBiAdd = false;     // copper
    bool isTianBiAdd = false;     // premium currency
    bool isShengWangAdd = false;  // prestige
    bool isTiLiAdd = false;       // stamina
    bool isSuiPianAdd = false;    // fate fragments
    bool isJingHuaAdd = false;    // fate essence
    bool isShouHunAdd = false;    // beast souls
    bool isBangGongAdd = false;   // guild contribution
    bool isLvPaiAdd = false;      // green jade
    bool isLanPaiAdd = false;     // blue jade
    bool isZiPaiAdd = false;      // purple jade
    bool isChengPaiAdd = false;   // orange jade
    bool isPlayerUpStar = false;  // the player's quality
};

inline GainFlags& gainFlags() {
    return roleState<GainFlags>();
}

}  // namespace velmoran
