/*
 * Checks which buttons and rows a tip holds for items, fates, players, convoys and companions.
 * Each test builds a subject and a TipContext, passes them to tipOf and compares the titles of the
 * actions or the texts of the rows. The result also depends on the shared model (the player, the
 * bag, friends, opened functions), which some tests change halfway to show a button come or go.
 * Later expectations in such a test therefore rest on the earlier changes.
 */
#include "../model/model_test.h"
#include "model/friends.h"
#include "model/game_function.h"
#include "shell/tips/tip_subjects.h"

namespace velmoran {
namespace {

class Tips : public ModelTest {
protected:
    Tips() {
        // Id, name and job are what the tests below compare others with: a subject with id 1 or
        // the name 我 counts as the player, and job 1 is not among the staff's classes.
        player().id = 1;
        player().name = "我";
        player().jobId = 1;
        player().level = 20;
    }
};

// Joins the titles with single spaces in the order of the actions, so an expected string fixes the
// order of the buttons too. A tip without actions gives an empty string.
std::string buttons(const auto& subject, const TipContext& context) {
    std::string titles;
    for (const TipAction action : tipOf(subject, context).actions)
        titles += (titles.empty() ? "" : " ") + titleOf(action);
    return titles;
}

std::vector<std::string> textsOf(const Tip& tip) {
    std::vector<std::string> texts;
    texts.reserve(tip.rows.size());
    for (const TipRow& row : tip.rows) texts.push_back(row.text);
    return texts;
}

TEST_F(Tips, ItemsOfferWhatTheirSceneAndStateAllow) {
    const ItemRecord sword{.type = ITEM_TYPE_EQUIP, .level = 3, .quality = 4, .sellFlag = 3, .itemId = 47};
    const ItemRecord ore{.type = ITEM_TYPE_MATERIAL, .sellFlag = 3};
    const ItemRecord gift{.type = ITEM_TYPE_PRESENT_BAG, .sellFlag = 2};
    const ItemRecord gem{.type = ITEM_TYPE_STONE};
    // In the bag the sword and the ore, with sellFlag 3, can be sold, while the gift with sellFlag
    // 2 can only be used. In QIANGQIAN_SCENE the gem's buttons turn on isBag first: a gem outside
    // the bag comes off, and updateState adds 合成 before that; one in the bag goes in, and
    // hasEmptySocket adds 合成 after that.
    const struct {
        ItemRecord item;
        TipContext context;
        std::string expected;
    } cases[] = {
        {sword, {ITEM_BAG_SCENE}, "装备 卖出"},
        {ore, {ITEM_BAG_SCENE}, "卖出"},
        {gift, {ITEM_BAG_SCENE}, "使用"},
        {sword, {EQUIP_ON_ROLE_SCENE}, "卸下 强化"},
        {sword, {SHOP_SCENE}, "购买"},
        {ore, {WAREHOUSE_SCENE}, "取出"},
        {ore, {WAREHOUSE_BAG_SCENE}, "存入"},
        {ore, {CHAT_SCENE_BAG}, "插入"},
        {ore, {ENHANCE_LEVELUP_SCENE}, "寻找"},
        {sword, {CHAT_SCENE}, ""},
        {sword, {LOOK_ORTHER_ROLE}, ""},
        {gem, {QIANGQIAN_SCENE}, "卸下"},
        {gem, {.scene = QIANGQIAN_SCENE, .updateState = true}, "合成 卸下"},
        {gem, {.scene = QIANGQIAN_SCENE, .isBag = true, .updateState = true}, "镶嵌"},
        {gem, {.scene = QIANGQIAN_SCENE, .isBag = true, .updateState = true, .hasEmptySocket = true}, "镶嵌 合成"},
    };
    // The unary plus promotes the scene to an integer, so a failed case prints its number.
    for (const auto& [item, context, expected] : cases) EXPECT_EQ(buttons(item, context), expected) << +context.scene;

    // The map's stuffEquipId 47 matches the sword's itemId, which adds 合成 between the two buttons
    // that the worn sword had before.
    player().itemBag.push_back(makeItem({.type = ITEM_TYPE_PAPER_MAP, .stuffEquipId = 47, .stuffEquipLevel = 10}));
    EXPECT_EQ(buttons(sword, {EQUIP_ON_ROLE_SCENE}), "卸下 合成 强化");
    GameItem plenty(ore);
    plenty.isEnough = true;
    EXPECT_EQ(buttons(plenty, {ENHANCE_LEVELUP_SCENE}), "");
}

TEST_F(Tips, FatesOfferByQuality) {
    // Quality 0 can only be sold, while quality 2 can also be collected, and the button for all of
    // them changes from selling to collecting. In the bag the line falls between 1 and 2.
    EXPECT_EQ(buttons(Fate{.quality = 0}, {XUANXIU_SCENE}), "卖出 全部卖出");
    EXPECT_EQ(buttons(Fate{.quality = 2}, {XUANXIU_SCENE}), "收取 卖出 全部收取");
    EXPECT_EQ(buttons(Fate{.quality = 1}, {XIANQI_BAG_SCENE}), "");
    EXPECT_EQ(buttons(Fate{.quality = 2}, {XIANQI_BAG_SCENE}), "装备");
    EXPECT_EQ(buttons(Fate{}, {FATE_ON_ROLE_SCENE}), "卸下");
    EXPECT_EQ(buttons(Fate{}, {CONVERT_XIANQI_SCENE}), "兑换");
}

TEST_F(Tips, PlayersOfferByTheirTiesToThePlayer) {
    using enum TipContext::FriendTab;
    const PlayerCard other{.id = 2, .name = "子龙"};
    EXPECT_EQ(buttons(other, {CHAT_SCENE}), "查看属性 私聊 切磋 屏蔽");
    EXPECT_EQ(buttons(other, {GUILD_SCENE}), "查看属性 私聊");

    gameFunction().openFunction(FUNCTION_HAOYOU);
    player().guildJob = "帮主";
    EXPECT_EQ(buttons(other, {CHAT_SCENE}), "查看属性 私聊 加为好友 切磋 屏蔽");
    // A dstName equal to the player's own name leaves just viewing and chatting, even with the
    // friends function open.
    EXPECT_EQ(buttons(other, {.scene = CHAT_SCENE, .dstName = "我"}), "查看属性 私聊");
    EXPECT_EQ(buttons(other, {GUILD_SCENE}), "查看属性 加为好友 私聊 踢出帮派");
    EXPECT_EQ(buttons(PlayerCard{.id = 1, .name = "我"}, {GUILD_SCENE}), "查看属性 退出帮派");

    // The friend is entered by name alone and the ignored player by id alone, yet the card with id
    // 2 and name 子龙 matches both: 加为好友 and 屏蔽 are gone from the chat buttons.
    friends().friends.push_back({.name = "子龙"});
    friends().ignores.push_back({.id = 2});
    EXPECT_EQ(buttons(other, {CHAT_SCENE}), "查看属性 私聊 切磋");
    EXPECT_EQ(buttons(PlayerCard::of(friends().friends[0]), {FRIEND_SCENE}), "查看信息 删除好友 密语");
    EXPECT_EQ(buttons(other, {.scene = FRIEND_SCENE, .friendTab = Requests}), "查看信息");
    EXPECT_EQ(buttons(other, {.scene = FRIEND_SCENE, .friendTab = Blocked}), "查看信息 取消屏蔽");
    EXPECT_EQ(buttons(other, {GUILD_REQUEST_SCENE}), "查看属性 私聊 同意 拒绝");
}

TEST_F(Tips, OnlyAStrangersConvoyCanBeRobbedAndOnlyOnce) {
    // The player's id is 1, so a record is the player's own by myselfID 1 and the player's to
    // guard by friendID 1; neither can be robbed.
    const auto offer = [](const CarrierRecord& record) { return buttons(TotalPlayerInfo(record), {SKY_YUNBAO_SCENE}); };
    EXPECT_EQ(offer({.myselfID = 2}), "打劫");
    EXPECT_EQ(offer({.myselfID = 1}), "");
    EXPECT_EQ(offer({.myselfID = 2, .friendID = 1}), "");
    EXPECT_EQ(offer({.myselfID = 2, .canrobberytimes = -1}), "");
    // The record is the one that was offered 打劫 at first, so the activity's time alone takes the
    // button away.
    attendActivityData().time = 5;
    EXPECT_EQ(offer({.myselfID = 2}), "");
}

TEST_F(Tips, TheClassRowIsRedForAJobThatCannotWearThePiece) {
    const ItemRecord staff{.name = "杖", .type = ITEM_TYPE_EQUIP, .canUseClasses = {{2, "剑客"}, {3, "术士"}}};
    // Returns a copy of the row, as the tip it comes from dies with the call.
    const auto lastRow = [&](const TipContext& context) { return tipOf(staff, context).rows.back(); };
    EXPECT_EQ(lastRow({ITEM_BAG_SCENE}).text, "职业需求剑客 术士");
    EXPECT_EQ(lastRow({ITEM_BAG_SCENE}).color, kTipRed);
    // Job 3 in the context is on the staff's list and turns the row white in the bag. The shop
    // stays red for the same jobId, and an empty context has no class row at all.
    EXPECT_EQ(lastRow({.scene = ITEM_BAG_SCENE, .jobId = 3}).color, COLOR_WHITE);
    EXPECT_EQ(lastRow({.scene = SHOP_SCENE, .jobId = 3}).color, kTipRed);
    EXPECT_EQ(lastRow({}).text, "等级需求0级");
}

TEST_F(Tips, ACompanionsRatesGoTwoToARow) {
    // ATTR_KILL is 0 and leaves neither a row nor a gap: hit and dodge share a row and critical
    // stands alone on the next. The missing spell and life figures, in contrast, show as 0.
    const CompanionData hero{
        .compName = "赵云",
        .compQuality = 3,
        .skill = "龙胆",
        .desc = "常胜",
        .attributes = {{ATTR_HIT, 5}, {ATTR_POWER, 80}, {ATTR_KILL, 0}, {ATTR_DOGEG, 6}, {ATTR_CRITICAL, 7}}};
    EXPECT_THAT(textsOf(tipOf(hero, {})), ElementsAre("赵云", "★★★", "武力值:80    法术值:0", "生命值:0",
                                                      "命中:5%     闪避:6%", "暴击:7%", "龙胆", "常胜"));
}

TEST_F(Tips, PeoplesRowsHoldWhateverFiguresTheyCarry) {
    EXPECT_EQ(textsOf(tipOf(PlayerCard{.name = "散人", .level = 9}, {})).back(), "-") << "without a guild";

    // None and the out-of-range value 100 fall back to the same kind as GodOfWealth, so a bad
    // value still gives a readable row.
    const struct {
        TreasureQuality quality;
        std::string kind;
    } kinds[] = {{TreasureQuality::None, "护送对象：财"},
                 {TreasureQuality::Fu, "护送对象：福"},
                 {TreasureQuality::Xi, "护送对象：喜"},
                 {TreasureQuality::GodOfWealth, "护送对象：财"},
                 {TreasureQuality{100}, "护送对象：财"}};
    for (const auto& [quality, kind] : kinds) {
        const Tip tip = tipOf(TotalPlayerInfo(CarrierRecord{.myselfName = "孟德", .qualityValue = quality}), {});
        EXPECT_THAT(textsOf(tip), testing::Contains(kind)) << int(quality);
    }

    // The star row is second and stays there when empty, so quality 0 does not move the rows after
    // it. Quality 8 gives eight stars, without a cap at a lower number.
    const auto starRow = [](int8_t quality) { return tipOf(CompanionData{.compQuality = quality}, {}).rows[1].text; };
    EXPECT_EQ(starRow(0), "");
    EXPECT_EQ(starRow(8), "★★★★★★★★");
}

}  // namespace
}  // namespace velmoran
