#pragma once

#include <cstdint>
#include <optional>

#include "model/model.h"
#include "protocol/progress_id.h"

namespace velmoran {

/// Which fate screen asks for all the fates of some qualities to be devoured; the request carries it.
enum QualitySelectForm : int8_t { TOUGELAN = 0, XIANQI_BEIBAO = 1 };

/// What a screen leaves for the screen of another area that opens after it.
struct ScreenFlags {
    std::optional<PackedProgress> openStage;    // the stage that the chapter map opens on and highlights
    std::optional<PackedProgress> openStageId;  // where a quest last led; a guide's end makes it `openStage`
    std::optional<int32_t> guidTask;            // the quest whose stage the map's arrow follows
    bool isComeFromXiaJie = false;              // the map was opened from the hub, so it shows its last page
    bool isComeFromGuid = false;                // the map was opened by the end of a guide
    bool needSetInstToNil = true;               // false: the map's next exit keeps `openStage`

    bool goToJianbaoge = false;     // the recruitment hall opens on its treasure cabinet
    bool isClickGuild = false;      // the next guild reply opens the guild scene
    bool isComeFromBattle = false;  // the guild hall opens on the guild war
    bool seizeTreasure_battleResult = false;
    int lookNetPlayerVipLevel = 0;  // of the player whose team has been asked for
    QualitySelectForm qualitySelectForm = XIANQI_BEIBAO;
};

inline ScreenFlags& screenFlags() {
    return roleState<ScreenFlags>();
}

}  // namespace velmoran
