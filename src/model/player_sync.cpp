/*
 * Writes the server's replies and pushes into the shared records of the player, the VIP and growth
 * tables and the common data, with one `apply` overload for each message. The login overload
 * refills these records together and has to run its steps in order; the others replace the few
 * fields that their message carries. Where a signal is emitted, it comes after the change, so that
 * listeners read the new state.
 */
#include "model/player_sync.h"

#include "content/resource.h"
#include "content/strings.h"
#include "core/runtime.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "model/friends.h"
#include "model/game_function.h"
#include "model/global_var.h"
#include "model/growth_tables.h"
#include "model/player.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "protocol/player_login.h"

namespace velmoran {
namespace {

void loadCommonData(const USER_PlayerLoginResponse& login, const Segment& segment) {
    CommonData& data = commonData();
    data.takePlayerLogin(segment);
    data.serverTime = login.serverTime;
    // Server time minus local time: with the server at 1500 and the local clock at 1000 the offset
    // is 500, which added to the local clock gives server time again.
    data.serverClockOffset = login.serverTime - runtime().clock.nowMs();
    data.battleSpeedUpLevel = login.battleSpeedUpLevel;
    data.EQMAX = login.EQMAX;
    // The login `apply` reads this flag to tell a first login from a later one, so it has to make
    // that test before calling here.
    data.playerDataOk = true;
}

void loadVipTables(const USER_PlayerLoginResponse& login) {
    VipTables& vip = vipTables();
    // Emptied first, so that a level absent from this login does not linger. The settings below
    // are overwritten id by id.
    vip.vipLevels.clear();
    for (const VIPLevel& level : login.vipLevels) vip.vipLevels[level.level] = level;
    for (const VIPSettingRecord& setting : login.vipSettings) vip.vipSettings[setting.id] = VIPSetting(setting);
    vip.vipInfos = login.vipInfos;
    vip.vipDataIos = login.vipPrices.tiers;
}

void loadGrowthTables(const USER_PlayerLoginResponse& login) {
    growthTables().deityBeastData = login.deityBeasts;
    // Replaces the rows of one gem kind at a time; a kind that the login does not list keeps its
    // rows.
    for (const auto& [kind, rows] : login.gems.gemData) growthTables().gemstoneData.gemData[kind] = rows;
}

/// Gives whether any slot has opened.
bool openFormationSlots(Player& self) {
    bool opened = false;
    for (int i = 0; i < kFormationSlots; ++i) {
        int32_t& slot = self.formationSlots[i];
        // A positive slot holds a companion's id. Any value that is neither positive nor one of
        // the two constants means the slot is still closed.
        const bool isOpen = slot > 0 || slot == kSlotPlayer || slot == kSlotEmpty;
        // A slot that needs level 20 stays closed at 19 and opens at 20. Once set to empty it
        // counts as open, so the next call does not report it again.
        if (isOpen || self.formationSlotsOpenLevel[i] > self.level) continue;
        slot = kSlotEmpty;
        opened = true;
    }
    return opened;
}

void applyUnitProperty(AbstractUnit& unit, const UnitProperty& property, UnitReport& report) {
    // Zero and negative values change nothing, not even the experience.
    if (property.value <= 0) return;
    switch (property.type) {
        case UnitProperty::Type::Exp: unit.exp = property.value; break;
        case UnitProperty::Type::LevelUpExp: unit.levelUpExp = property.value; break;
        // Only an amount to show: the unit's experience total comes separately, as `Exp`.
        case UnitProperty::Type::ExpGained:
            if (!unit.isPlayer()) break;
            report.notices.push_back(
                GainNotice::ofAmount(property.value, strings::getitem_exp, Resource::RES_TIP_JINGYAN));
            break;
        case UnitProperty::Type::Level:
            unit.setAttribute(ATTR_LEVEL, property.value);
            if (!unit.isPlayer()) break;
            unit.setAttribute(ATTR_FORMATION_LEVEL, property.value);
            // Counts level properties, not levels: a push that takes the player from 10 to 13 in
            // one property adds 1.
            ++report.levelUps;
            break;
    }
}

}  // namespace

void apply(const USER_PlayerLoginResponse& login, const Segment& segment) {
    const bool sameRole =
        player().id == login.unit.profile.id && commonData().accountInfo().serverId == segment.getSrcId();
    // Worked out before anything is loaded, while the records still describe the previous login.
    // On a first login `playerDataOk` is false, so that is no change of role.
    const bool roleChanged = commonData().playerDataOk && !sameRole;
    // Has to precede the loading below, or it would throw away the new role's data.
    if (roleChanged) Model::current().forgetRole();

    player().load(login);
    loadCommonData(login, segment);
    loadVipTables(login);
    loadGrowthTables(login);
    gameFunction().loadFunctionItems(login.functions, login.openFunctions);
    commonData().setFunctionStatesOk();
    loadFriends(login.friendLists);
    // Takes its value from the player, so it has to follow `player().load`.
    globalVar().setGlobalValue("openedGridAmouetGoodsBag", int{player().allNum});

    if (roleChanged) signals().roleChanged.emit();
    signals().loggedIn.emit();
}

UnitReport apply(const USER_UnitPropertyInfo& push) {
    UnitReport report;
    AbstractUnit* unit = player().findRole(push.role);
    if (!unit) return report;
    for (const UnitProperty& property : push.properties) applyUnitProperty(*unit, property, report);
    for (const auto& [attribute, value] : push.attributes) unit->setAttribute(attribute, value);

    // Slots are compared with the player's level, so this waits until the whole push is applied. A
    // companion's level never counts here, as only the player raises `levelUps`.
    if (report.levelUps > 0 && openFormationSlots(player())) signals().formation.emit();
    signals().level.emit(push.role);
    return report;
}

void apply(const USER_PLAYER_COLOR& push) {
    player().playerNameColor = push.nameColor;
}

void apply(const USER_SyncCardInfo& push) {
    // The push is the complete list: a colour that it leaves out is gone afterwards.
    player().jadeBrand.clear();
    for (const auto& [color, count] : push.tokens) player().jadeBrand[color] = count;
}

void apply(const USER_NumenUpSkillResponse& push) {
    player().skill = push.skill;
    player().skillDesc = push.skillDesc;
}

void apply(const USER_SyncDragonBallExp& push) {
    player().offlineExpTime = push.offlineExpTime;
    player().offlineExp = push.offlineExp;
}

void apply(const USER_DragonBallExpResponse& reply) {
    apply(USER_SyncDragonBallExp{.offlineExpTime = reply.offlineExpTime, .offlineExp = reply.offlineExp});
}

void apply(const USER_SyncActivityInfos& push) {
    player().activityInfos = push.activities;
}

void apply(const HUNTFATE_SyncFateBag& push) {
    player().fateInBag = makeFates(push.fates);
    signals().bag.emit();
}

void apply(const HUNT_AUTO_DEVOUR_RESPONSE& push) {
    player().fateInBag = makeFates(push.fates);
}

void apply(const HUNTFATE_UnfoldBagResponse& reply) {
    if (reply.openCells > 0) player().openFateSize = reply.openCells;
}

void apply(const GEM_SyncBackpack& push) {
    // Whatever a server sends, the gem bag keeps what its grid's pages are for, as it does with gains.
    player().gemstoneBag = makeItems(push.gems, Belongings::kMostGems);
    signals().bag.emit();
}

void apply(const GEM_SyncEquimentSynth& push) {
    player().stonesync = push.states;
}

void apply(const BATTLE_SendUnlockFunction& push) {
    for (const int32_t function : push.functionIds) gameFunction().openFunction(static_cast<FunctionId>(function));
}

void apply(const BATTLE_OpenStageInstanceResponse& reply) {
    Player& self = player();
    self.stageInfo.setNewProgress(reply.progress);
    // Recorded even when `setNewProgress` finds no such chapter and opens nothing.
    self.openProgress = reply.progress;
}

void apply(const USER_CompanionRecuritResponse& reply) {
    // Null when the team is full or has this companion already; then the refining data is dropped
    // and no signal goes out. The pointer leads into the `pets` vector, so use it before the team
    // changes again.
    Pet* joined = player().addPet(Pet(reply.companion));
    if (!joined) return;
    joined->refingData = reply.refining;
    signals().formation.emit();
}

void apply(const Refining_IosResponse& reply) {
    Player& self = player();
    self.refiningFreeCount = reply.refiningFreeCount;
    self.refingItemId = reply.refingItemId;
    self.refingItemName = reply.refingItemName;
    self.refingItemCost = reply.refingItemCost;
    for (const RecruitRefingData& nodes : reply.roles) {
        // `findRole` also accepts the player's own role id, so the player's nodes arrive by the
        // same path.
        if (AbstractUnit* unit = self.findRole(nodes.ownerId)) unit->refingData = nodes;
    }
}

void apply(const Guild_Response& reply) {
    Player& self = player();
    self.refiningCost = reply.refiningCost;
    // The same field is written by the refining replies, so whichever reply comes last sets the
    // count.
    self.refiningFreeCount = reply.refiningFreeCount;
    self.guildDonate = reply.guildDonate;
}

}  // namespace velmoran
