#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

/// One step of a tutorial; `GuideContent` explains the fields.
struct GuideStepRecord {
    int32_t photoId = 0;
    std::string photoName;
    int32_t photoPosition = 0;
    std::string guideContent;
    std::string sound;
    std::string linkContainer;
    std::string linkWidget;
    std::string linkParam;
    int8_t arrowDir = 0;
    std::string guideTip;
    std::string uiID;

    void fields(auto& io) {
        io(photoId, utf(photoName), photoPosition, utf(guideContent), utf(sound), utf(linkContainer), utf(linkWidget),
           utf(linkParam), arrowDir, utf(guideTip), utf(uiID));
    }
};

/// A tutorial that the server pushes in a message of its own.
struct PushedGuideRecord {
    int32_t fireType = 0;
    int32_t progressId = 0;
    std::vector<GuideStepRecord> steps;

    void fields(auto& io) { io(fireType, progressId, blobs<int16_t>(steps)); }
};

/// A tutorial that comes with new quests.
struct TaskGuideRecord {
    int32_t fireType = 0;
    int32_t progressId = 0;
    std::vector<GuideStepRecord> steps;

    void fields(auto& io) { io(fireType, progressId, list<int32_t>(steps)); }
};

struct USER_FirstLoginGuideResponse {
    static constexpr MessageId id = Protocol::USER_FirstLoginGuideResponse;
    PushedGuideRecord guide;

    void fields(auto& io) { io(guide); }
};

struct BATTLE_SendGuideResponse {
    static constexpr MessageId id = Protocol::BATTLE_SendGuideResponse;
    PushedGuideRecord guide;

    void fields(auto& io) { io(guide); }
};

/// Companions that can now be recruited. The three lists go together, entry by entry.
struct BATTLE_SendUnlockCompanion {
    static constexpr MessageId id = Protocol::BATTLE_SendUnlockCompanion;
    std::vector<int32_t> companionIds;
    std::vector<int32_t> portraitIds;
    std::vector<std::string> names;

    void fields(auto& io) { io(companionIds, portraitIds, names); }
};

/// What the clearance of a stage has brought.
struct BATTLE_GetPassedInstenceRewardResponse {
    static constexpr MessageId id = Protocol::BATTLE_GetPassedInstenceRewardResponse;
    int32_t exp = 0;
    int32_t copper = 0;
    int32_t yueli = 0;
    int32_t prestige = 0;

    void fields(auto& io) { io(exp, copper, yueli, prestige); }
};

}  // namespace velmoran
