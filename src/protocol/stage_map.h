#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/fields.h"

namespace velmoran {

/// The three independent sets of chapters.
enum class StageType : int8_t { TYPE_COMMON = 0, TYPE_ELITE = 1, TYPE_ACTIVITY = 2 };

/// Passed stages travel as one 16-bit mask a chapter.
constexpr int kMaxStagesPerChapter = 16;

struct FightRecord {
    int8_t progressId = 0;
    int32_t progressNeedPower = 0;
    std::string progressContent;

    void fields(auto& io) { io(progressId, progressNeedPower, utf(progressContent)); }
};

struct StageProfile {
    int32_t itemId = 0;  // within its chapter
    std::string itemTitle;
    std::string content;
    int32_t level = 0;
    int32_t x = 0;  // pixels from the left edge of the unscaled map
    int32_t y = 0;  // pixels from its top edge
    int32_t iconId = 0;
    int32_t money = 0;
    int32_t exp = 0;

    void fields(auto& io) { io(itemId, utf(itemTitle), utf(content), level, x, y, iconId, money, exp); }
};

struct StageRecord {
    StageProfile profile;
    std::vector<FightRecord> fights;

    void fields(auto& io) { io(profile, list<int8_t>(fights)); }
};

struct ChapterProfile {
    int32_t stageId = 0;
    std::string stageTitle;
    int32_t imageId = 0;    // the map
    int32_t openImgId = 0;  // the picture of the chapter's opening
    std::string stageContent;

    void fields(auto& io) { io(stageId, utf(stageTitle), imageId, openImgId, utf(stageContent)); }
};

struct ChapterRecord {
    ChapterProfile profile;
    std::vector<StageRecord> stages;  // in path order

    void fields(auto& io) { io(profile, list<int32_t>(stages)); }
};

/// A packaged file that holds every chapter of one stage type, in page order.
struct StageMapFile {
    std::array<int8_t, 5> header{};
    std::vector<ChapterRecord> chapters;

    void fields(auto& io) { io(header, list<int32_t>(chapters)); }
};

constexpr std::string_view stageMapPath(StageType type) {
    if (type == StageType::TYPE_ELITE) return "image/stageImage/eliteStage.info";
    if (type == StageType::TYPE_ACTIVITY) return "image/stageImage/activityStage.info";
    return "image/stageImage/stage.info";
}

}  // namespace velmoran
