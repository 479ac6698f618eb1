/*
 * Feeds hand-written wire bytes through decode and checks the resulting records, or the player's
 * state once apply has stored them. In the hex texts bare digits are bytes, quoted runs are
 * characters, and a length goes before each string. inBlob wraps a nested record where the wire
 * carries it as a blob.
 */
#include "model/escort.h"
#include "model/guide.h"
#include "model/player_sync.h"
#include "model/talk.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using testing::FieldsAre;
using Records = ModelTest;

// ffffffff reads back as -1. The texts 'p' and 'u' are read past but not kept, so they are absent
// from the nine fields expected below.
const std::string kRecruitStep =
    "ffffffff 0001'n' 00000001 0001'c' 0001's' 0007'recruit' 0009'btnZhaomu' 0001'p' 03 0003'tap' 0001'u'";

TEST_F(Records, OnlyAQuestsGuideGainsAStepThatConfirmsARecruit) {
    // The pushed form counts its steps in two bytes and wraps each in a blob; the quest form below
    // counts in four bytes and holds the step inline.
    const Guide pushed(
        decode<PushedGuideRecord>(hex("00000001 00000009 0001" + inBlob(kRecruitStep)), "guide").value());
    EXPECT_THAT(pushed.guideContents, ElementsAre(FieldsAre(-1, "n", 1, "c", "s", "recruit", "btnZhaomu", 3, "tap")));

    Guide ofQuest(decode<TaskGuideRecord>(hex("00000003 00000009 00000001" + kRecruitStep), "guide").value());
    EXPECT_EQ(ofQuest.fireType, Guide::FIRE_TYPE_TASK_LINK);
    ofQuest.removeCurrentContent();
    // Only one step was decoded, so a current one after its removal is one that the guide added
    // itself.
    EXPECT_EQ(ofQuest.getCurrentContent()->getWidgetId(), "recruit|btnZhaomu2");
    ofQuest.removeCurrentContent();
    ofQuest.removeCurrentContent();
    EXPECT_TRUE(ofQuest.isDone());
}

TEST_F(Records, AGuidesVoiceGoesByThePlayersSex) {
    // Entries are sex:name pairs separated by commas, and a male takes 0 as well as 1. No match,
    // an empty entry after a trailing comma, or a name that climbs out with ../ gives no file.
    const std::tuple<std::string, int, std::string> rows[] = {
        {"0:both", kMale, "voices/guide/both.mp3"},
        {"1:his,2:hers", kMale, "voices/guide/his.mp3"},
        {"1:his,2:hers", kFemale, "voices/guide/hers.mp3"},
        {"1:his", kMale, ""},
        {"1:his,", kFemale, ""},
        {"0:../secret", kMale, ""},
        {"", kMale, ""},
    };
    for (const auto& [sound, sex, file] : rows) EXPECT_EQ(GuideContent{.sound = sound}.voiceFile(sex), file) << sound;
}

TEST_F(Records, ThePlayerSpeaksUnderThePlayersName) {
    player().name = "Lin";
    // An iconId of -1 swaps in the player's name, while 0 keeps the written one.
    EXPECT_EQ(readTalkItem({.name = "hero", .iconId = -1}).name, "Lin");
    EXPECT_EQ(readTalkItem({.name = "hero", .iconId = 0}).name, "hero");
}

TEST_F(Records, SpiritNodesGoToTheirRoleOrAreDropped) {
    addPet(8);
    const std::string node =
        "00000001 00000002 00000003 0001'n' 00000004 0001'd' 00000005 0000000000000006 00000007 00000008 00000009"
        "0000000a  01 0000007f 0000000b 0000000c 0000000d 0000000e 0001'p' 0000000f  00000010";
    // Role 8 is the pet added above. 0x63 is role 99, which nobody here has, and its entry must
    // not land on the player instead.
    const std::string reply = "00000003 0002" + inBlob("00000008 01" + node) + inBlob("00000063 00") +
                              "00000004 00000004'pill' 0001 00000005";

    apply(decode<Refining_IosResponse>(hex(reply), "nodes").value());

    EXPECT_THAT(player().getPet(8)->refingData.value().everyRefiningData,
                ElementsAre(FieldsAre(1, 2, 3, "n", 4, "d", 5, 6, 7, 8, 9, 10,
                                      ElementsAre(FieldsAre(ATTR_CRITICAL, 12, 13, 14, "p", 15)), 16)));
    EXPECT_FALSE(player().refingData);
    EXPECT_EQ(player().refingItemName, "pill");
}

std::string carrier(std::string_view id, std::string_view robberies, std::string_view quality, std::string_view tail) {
    return inBlob(fmt::format("{} 0003'Lin' 00000002 0001'g' 0001'j' 00000003 0003'Mei' 00000004 {}"
                              "00000005 00000006 00000007 00000008 00000009 0000000a {} 0001'm' 000004b0 01 {}",
                              id, robberies, quality, tail));
}

TEST_F(Records, TheEscortBoardKnowsTheOwnCarrierAndThoseRobbedAlready) {
    player().id = 1;
    // The player's id, set first, makes carrier 1 the own one. fffffffd is -3: the sign tells that
    // the player robbed this carrier already, and the amount leaves canrobberytimes at 3.
    const std::string board = "01 0003" + carrier("00000001", "00000002", "03", "") +
                              carrier("00000002", "fffffffd", "05", "00000384 01") +
                              carrier("00000003", "00000000", "03", "") + "00000003 00000004 00000005";

    apply(decode<CHARGEDART_InitResponse>(hex(board), "board").value());

    EXPECT_THAT(attendActivityData(), FieldsAre(testing::SizeIs(3), 3, 4, 5));
    const TotalPlayerInfo& own = attendActivityData().infos.at(0);
    const TotalPlayerInfo& god = attendActivityData().infos.at(1);
    const TotalPlayerInfo& other = attendActivityData().infos.at(2);
    EXPECT_THAT(own.iconFile(), testing::EndsWith("/myself_xizi.png"));
    EXPECT_THAT(god.iconFile(), testing::EndsWith("/yunbao_caishen.png"));
    EXPECT_THAT(other.iconFile(), testing::EndsWith("/yunbao_xi.png"));
    // The wire's 0x4b0 is 1200 and is kept a thousand times larger, as 1,200,000.
    EXPECT_THAT(std::tie(own.canrobberytimes, own.lootByMyself, own.getMoney, own.surplusTime),
                FieldsAre(2, false, 9, 1'200'000));
    EXPECT_THAT(std::tie(god.canrobberytimes, god.lootByMyself, god.bangzhu), FieldsAre(3, true, 1));
    EXPECT_THAT(std::tie(other.canrobberytimes, other.lootByMyself), FieldsAre(0, false));
    EXPECT_EQ(treasureName(TreasureQuality{99}), "财");

    // A second reply replaces the three carriers and does not add to them; 0x5a is 90.
    apply(decode<CHARGEDART_InitResponse>(hex("00 0000 00000000 00000001 0000005a"), "empty board").value());
    EXPECT_THAT(attendActivityData(), FieldsAre(testing::IsEmpty(), 0, 1, 90)) << "counters of no carriers";
}

}  // namespace
}  // namespace velmoran
