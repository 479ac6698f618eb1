#pragma once

#include "model/model.h"

namespace velmoran {

/// What a screen leaves for the screen of another area that opens after it.
struct ScreenFlags {
    bool isClickGuild = false;      // the next guild reply opens the guild scene
    bool isComeFromBattle = false;  // the guild hall opens on the guild war
    bool seizeTreasure_battleResult = false;
};

inline ScreenFlags& screenFlags() {
    return roleState<ScreenFlags>();
}

}  // namespace velmoran
