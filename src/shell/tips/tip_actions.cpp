/*
 * Chooses a tip's buttons from the subject, the scene and the live state of the player, friends,
 * guild and convoys. Three of the overloads switch on the scene, then return a fixed list or pass
 * a table of conditional offers through offered(); the convoy one folds the scene into its single
 * condition. Nothing is kept between calls, so a list holds only for the moment it was asked for.
 */
#include "shell/tips/tip_actions.h"

#include "content/strings.h"
#include "model/friends.h"
#include "model/game_function.h"
#include "model/player.h"

namespace velmoran {
namespace {

using enum TipAction;

// An offer written without a condition, such as {LookInfo}, always applies.
struct Offer {
    TipAction action;
    bool applies = true;
};

std::vector<TipAction> offered(std::initializer_list<Offer> offers) {
    std::vector<TipAction> actions;
    // Order is kept, and the floater relies on it: the first three actions fill the column next to
    // the panel, later ones the outer column.
    for (const auto& [action, applies] : offers) {
        if (applies) actions.push_back(action);
    }
    return actions;
}

bool isUsable(ItemType type) {
    return type == ITEM_TYPE_TASK || type == ITEM_TYPE_BOX || type == ITEM_TYPE_CHANGE_NAME ||
           type == ITEM_TYPE_PRESENT_BAG || type == ITEM_TYPE_MONEY_BAG;
}

bool isSellable(const ItemRecord& item) {
    // An equality, not a bit test: either flag alone, or a further bit beside the two, leaves Sell
    // out.
    return item.sellFlag == (ITEM_SELLFLAG_TOPLAYER | ITEM_SELLFLAG_TONPC);
}

std::vector<TipAction> gemActions(const TipContext& context) {
    if (context.isBag) return offered({{Inlay}, {Compound, context.hasEmptySocket && context.updateState}});
    return offered({{Compound, context.updateState}, {TakeOff}});
}

bool canBefriend(const PlayerCard& other) {
    // Friends are matched by name, whereas blocking in chatActions() goes by id.
    return !findBy(friends().friends, other.name, &Friend::name) && gameFunction().isFunctionOpened(FUNCTION_HAOYOU);
}

std::vector<TipAction> chatActions(const PlayerCard& sender, const TipContext& context) {
    if (context.dstName == player().name) return {LookInfo, Talk};
    return offered(
        {{LookInfo}, {Talk}, {AddFriend, canBefriend(sender)}, {Duel}, {Block, friends().canAddIgnore(sender.id)}});
}

std::vector<TipAction> guildActions(const PlayerCard& member) {
    if (member.name == player().name) return {LookInfo, ExitGuild};
    // The job is compared as text, so the player's guildJob must read exactly like this string for
    // KickOut to appear.
    const bool leads = player().guildJob == strings::tips_bangzhu;
    return offered({{LookInfo}, {AddFriend, canBefriend(member)}, {Talk}, {KickOut, leads}});
}

std::vector<TipAction> friendActions(TipContext::FriendTab tab) {
    using enum TipContext::FriendTab;
    // A tab that is neither Friends nor Blocked leaves CheckFriend alone.
    return offered(
        {{CheckFriend}, {DeleteFriend, tab == Friends}, {Whisper, tab == Friends}, {Unblock, tab == Blocked}});
}

}  // namespace

std::vector<TipAction> actionsFor(const GameItem& item, const TipContext& context) {
    switch (context.scene) {
        case ITEM_BAG_SCENE:
            return offered({{PutOn, item.isEquipment()}, {Use, isUsable(item.type)}, {Sell, isSellable(item)}});
        case EQUIP_ON_ROLE_SCENE:
            return offered({{TakeOff}, {Compound, item.canUpdate()}, {Enhance, item.canEnhance()}});
        case SHOP_SCENE: return {Buy};
        case WAREHOUSE_SCENE: return {TakeOut};
        case WAREHOUSE_BAG_SCENE: return {Store};
        case QIANGQIAN_SCENE: return gemActions(context);
        case CHAT_SCENE_BAG: return {Insert};
        case ENHANCE_LEVELUP_SCENE: return offered({{Find, !item.isEnough}});
        default: return {};
    }
}

std::vector<TipAction> actionsFor(const Fate& fate, const TipContext& context) {
    constexpr int kFodderQuality = 1;  // good only to be absorbed
    // Quality 0 in XUANXIU_SCENE gives Sell and SellAll; quality 1 gives Take, Sell and TakeAll,
    // but then has no PutOn in XIANQI_BAG_SCENE.
    const bool junk = fate.quality <= 0;
    switch (context.scene) {
        case XUANXIU_SCENE: return offered({{Take, !junk}, {Sell}, {TakeAll, !junk}, {SellAll, junk}});
        case XIANQI_BAG_SCENE: return offered({{PutOn, fate.quality != kFodderQuality}});
        case FATE_ON_ROLE_SCENE: return {TakeOff};
        case CONVERT_XIANQI_SCENE: return {Convert};
        case CHAT_SCENE_BAG: return {Insert};
        default: return {};
    }
}

std::vector<TipAction> actionsFor(const PlayerCard& other, const TipContext& context) {
    switch (context.scene) {
        case CHAT_SCENE: return chatActions(other, context);
        case GUILD_SCENE: return guildActions(other);
        case FRIEND_SCENE: return friendActions(context.friendTab);
        case GUILD_REQUEST_SCENE: return {LookInfo, Talk, Agree, Refuse};
        default: return {};
    }
}

std::vector<TipAction> actionsFor(const TotalPlayerInfo& convoy, const TipContext& context) {
    // The player counts as a party to the convoy both as its owner and as the friend named in it.
    const bool ours = convoy.myselfID == player().id || convoy.friendID == player().id;
    const bool coolingDown = attendActivityData().time > 0;
    // One failed condition empties the list, which leaves the tip without buttons.
    return offered({{Rob, context.scene == SKY_YUNBAO_SCENE && !ours && !coolingDown && !convoy.lootByMyself}});
}

}  // namespace velmoran
