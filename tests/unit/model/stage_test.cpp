/*
 * Builds small stage maps, applies progress to them and compares a one-line picture of all
 * chapters with the expected text. Progress comes in two parts: a bit mask of passed stages for
 * each chapter, and one packed number that names the next fight. The last test puts its map into
 * the player, because BattleContext::forStage finds the stage there.
 */
#include "model/battle_context.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using Stages = ModelTest;

/// Chapters 1 to `chapters`, with three fights in each stage.
PlayerStageInfo world(int chapters, int stages) {
    // Chapter, stage and fight ids all start at 1, which lets packProgress(1, 2, 3) name the third
    // fight of the second stage in the first chapter.
    StageMapFile file;
    for (int chapterId = 1; chapterId <= chapters; ++chapterId) {
        auto& path = file.chapters.emplace_back(ChapterRecord{.profile = {.stageId = chapterId}}).stages;
        for (int id = 1; id <= stages; ++id) path.push_back({.profile = {.itemId = id}, .fights = {{1}, {2}, {3}}});
    }
    return PlayerStageInfo(file);
}

/// A character a stage: '.' hidden, '*' passed, else the number of its current fight.
std::string picture(const PlayerStageInfo& info) {
    std::string text;
    for (const Stage& chapter : info.allstages) {
        if (!text.empty()) text += ' ';
        for (const StageItems& stage : chapter.stageitems) {
            // Hidden is asked first, so a passed stage that is not shown would still appear as a
            // dot. The digit holds for fights 1 to 9.
            text += !stage.isShow ? '.' : stage.isPass ? '*' : char('0' + getProgressId(stage.getCurrentGlobalId()));
        }
    }
    return text;
}

TEST_F(Stages, AMapFileIsReadAndAMissingOrShortOneGivesNoChapters) {
    const Bytes bytes = hex(
        "0102030405 00000001  00000009 0004'Peak' 0000000b 0000000c 0004'text' 00000001"
        "00000002 0004'Gate' 0001'c' 00000003 00000004 00000005 00000006 00000007 00000008  01 01 00000005 0001'f'");
    const std::string file(bytes.begin(), bytes.end());
    ASSERT_TRUE(writeFileAtomically(package / "image/stageImage/stage.info", file));
    // The elite file lacks its last byte and the activity file is not written at all. Both must
    // end in an empty map and one logged fault.
    ASSERT_TRUE(writeFileAtomically(package / "image/stageImage/eliteStage.info", file.substr(0, file.size() - 1)));

    const Stage chapter = PlayerStageInfo::load(StageType::TYPE_COMMON).allstages.at(0);
    EXPECT_EQ(chapter.stageTitle, "Peak");
    EXPECT_EQ(chapter.getStageImageName(), "image_11.jpg");
    EXPECT_EQ(chapter.getStageOpenImageName(), "image_12.jpg");
    const StageItems& stage = *chapter.getInstance(2);
    EXPECT_THAT(std::tie(stage.itemTitle, stage.x, stage.y), testing::FieldsAre("Gate", 4, 5));
    EXPECT_EQ(stage.iconName(), "image/stageIcon/ani_6.ctn");
    // Chapter, stage and fight are packed as 9, 2 and 1 into 589824 + 512 + 1 = 590337.
    EXPECT_EQ(stage.getCurrentGlobalId(), 9 * 65536 + 2 * 256 + 1);

    for (const auto type : {StageType::TYPE_ELITE, StageType::TYPE_ACTIVITY}) {
        PlayerStageInfo empty = PlayerStageInfo::load(type);
        // Syncing a map without chapters must not reach for a first stage; the index is then 0,
        // where a filled map counts from 1.
        empty.syncProgress({}, kNoProgress);
        EXPECT_EQ(empty.getCurrentStageIndex(), 0);
        EXPECT_EQ(logWatch.takeFaults(stageMapPath(type)), 1);
    }
}

TEST_F(Stages, TheServersStateOpensAndPassesStages) {
    // The lowest bit stands for stage 1. In the third row 0b011 passes two stages of chapter 2,
    // and the next fight in 3-2 opens all before it, so 2-3 and 3-1 show fight 1. The mask for a
    // fourth chapter is ignored, and a next fight in chapter 7 opens nothing.
    const std::tuple<std::vector<int16_t>, PackedProgress, std::string, int> rows[] = {
        {{}, kNoProgress, "1.. ... ...", 1},
        {{0b001}, packProgress(1, 2, 3), "*3. ... ...", 1},
        {{0b111, 0b011}, packProgress(3, 2, 1), "*** **1 11.", 3},
        {{0b111, 0b001, 0, 0b111}, packProgress(2, 2, 2), "*** *2. ...", 2},
        {{0b010}, packProgress(7, 1, 1), ".*. ... ...", 1},
    };
    for (const auto& [passed, next, expected, page] : rows) {
        PlayerStageInfo info = world(3, 3);
        info.syncProgress(passed, next);
        EXPECT_EQ(picture(info), expected);
        EXPECT_EQ(info.getCurrentStageIndex(), page) << expected;
    }

    PlayerStageInfo longChapter = world(1, 17);
    // INT16_MIN has only bit 15 set, which is stage 16. Stage 17 must stay hidden: a sign extended
    // into bit 16 would pass it too.
    longChapter.syncProgress(std::vector<int16_t>{INT16_MIN}, kNoProgress);
    EXPECT_EQ(picture(longChapter), "1..............*.");
    // An empty state takes the pass back but does not hide a stage that was already shown.
    longChapter.syncProgress({}, kNoProgress);
    EXPECT_EQ(picture(longChapter), "1..............1.");
}

TEST_F(Stages, WinningTheThirdFightPassesTheStageAndTheServerOpensTheNext) {
    // A reference to the player's own map, so that forStage below sees each change made through
    // info.
    PlayerStageInfo& info = player().stageInfo = world(1, 3);
    const auto context = [](int fight) {
        const auto made = BattleContext::forStage(StageType::TYPE_COMMON, packProgress(1, 1, fight), FUNCTION_XIAJIE);
        return std::pair(made.isPass, made.battlelow);
    };
    info.syncProgress({}, kNoProgress);
    EXPECT_EQ(context(1), std::pair(false, false));

    info.progressPassed(packProgress(1, 1, 1));
    info.progressPassed(packProgress(1, 1, 2));
    // Chapter 5 does not exist, and its win must not count for stage 1-1.
    info.progressPassed(packProgress(5, 1, 3));
    EXPECT_EQ(picture(info), "3..");
    // battlelow is set for the third fight while the stage is unpassed, and is gone once the stage
    // is passed.
    EXPECT_EQ(context(3), std::pair(false, true));

    info.progressPassed(packProgress(1, 1, 3));
    // The win alone leaves stage 2 hidden; only setNewProgress opens it.
    EXPECT_EQ(picture(info), "*..");
    EXPECT_EQ(context(3), std::pair(true, false));
    // A stage that the progress lacks takes nothing of the passed one fought before it.
    battleContext() = BattleContext::forStage(StageType::TYPE_COMMON, packProgress(1, 1, 3), FUNCTION_XIAJIE);
    EXPECT_FALSE(BattleContext::forStage(StageType::TYPE_COMMON, packProgress(4, 1, 1), FUNCTION_XIAJIE).isPass);

    info.setNewProgress(packProgress(1, 2, 1));
    EXPECT_EQ(picture(info), "*1.");
    EXPECT_TRUE(player().isStagePassed(packProgress(1, 1, 1)));
    EXPECT_FALSE(player().isStagePassed(packProgress(1, 2, 1)));
}

}  // namespace
}  // namespace velmoran
