/*
 * Fills the role from a login and answers questions about its limits, prices and stage progress.
 * `load` replaces the unit, figures, belongings, team, quests and stages in one pass, in an order
 * that matters because later steps use what earlier ones stored. The limits are worked out at each
 * call from the current figures and tables, so they follow a change without being refreshed.
 */
#include "model/player.h"

#include <algorithm>

#include "model/vip_tables.h"
#include "protocol/player_login.h"

namespace velmoran {
namespace {

constexpr int kMaxLockedLines = 3;
constexpr int kDefaultRefiningCost = 5;

PlayerStageInfo loadStages(StageType type, const StageState& state) {
    PlayerStageInfo stages = PlayerStageInfo::load(type);
    stages.syncProgress(state.passed, state.progress);
    return stages;
}

}  // namespace

void Player::load(const USER_PlayerLoginResponse& login) {
    AbstractUnit::load(login.unit);
    setAttribute(ATTR_FORMATION_LEVEL, login.formationLevel);
    static_cast<PlayerStats&>(*this) = login.stats;
    // The whole base is assigned, so any belongings not named here return to their defaults
    // instead of surviving from the previous login.
    static_cast<Belongings&>(*this) = {.itemBag = makeItems(login.itemBag),
                                       .bank = makeItems(login.bank),
                                       .gemstoneBag = makeItems(login.gemstoneBag, kMostGems),
                                       .fateInBag = makeFates(login.fateInBag),
                                       .fateInPalace = makeFates(login.fateInPalace)};

    pets = std::vector<Pet>(login.pets.begin(), login.pets.end());
    // Has to follow the replacement of the team, since it writes the level into each companion as
    // well.
    updateVipLevel(vipLevel);
    tempVip = vipLevel;

    // `addTask` adds to what is there, so the quests of the previous login must go first.
    tasks.clear();
    for (const TaskRecord& record : login.tasks) addTask(Task(record));

    stageInfo = loadStages(StageType::TYPE_COMMON, login.commonStages);
    stageInfo.setNewProgress(openProgress);
    eliteStageInfo = loadStages(StageType::TYPE_ELITE, login.eliteStages);
    activityStageInfo = loadStages(StageType::TYPE_ACTIVITY, login.activityStages);
}

int Player::getBagSize() const {
    // With `playerBagState` at 0 the VIP table decides; without an entry there, `bagSize` serves
    // as in the other states.
    const VIPLevelInfo* allowance = playerBagState == 0 ? vipTables().getPlayerVipInfo(VIP_ID_BAG_SIZE) : nullptr;
    return allowance ? allowance->getTotalCount() : bagSize;
}

int Player::openCells() const {
    // With an allowance of 40 and 5 in `openedNum`, state 0 gives 45 cells.
    return getBagSize() + (playerBagState == 0 ? openedNum : 0);
}

bool Player::isBagFull() const {
    return std::ssize(itemBag) >= openCells();
}

size_t Player::bankCells() const {
    // The floor of 1 also keeps a negative count from becoming a huge `size_t`.
    return static_cast<size_t>(std::max({int{bankMax}, int{bankCurrent}, 1}));
}

std::optional<int> Player::getCurLevelPhysicalUpperLimit(int ofLevel) const {
    for (const PhysicalUpperLimit& band : physicalUpperLimit) {
        const bool isLast = &band == &physicalUpperLimit.back();
        // The last band matches only if it is marked open-ended. An empty table skips the loop, so
        // `back()` is not reached.
        const bool reaches = isLast ? band.maxLevel == PhysicalUpperLimit::kOpenEnded : ofLevel <= band.maxLevel;
        if (band.minLevel <= ofLevel && reaches) return band.physicalValue;
    }
    return std::nullopt;
}

int Player::getRefiningCost(int lockedLines) const {
    // Must come before the lookup, where `size() - 1` would wrap around on an empty table. With
    // three prices, 5 locked lines are clamped to 3 and then to entry 2, the last.
    if (refiningCost.empty()) return kDefaultRefiningCost;
    const size_t entry = std::clamp(lockedLines, 0, kMaxLockedLines);
    return refiningCost[std::min(entry, refiningCost.size() - 1)];
}

int32_t Player::jadeCount(JadeColor color) const {
    return valueIn(jadeBrand, color);
}

void Player::updateVipLevel(int newLevel) {
    vipLevel = static_cast<int8_t>(newLevel);
    setAttribute(ATTR_VIPLEVEL, vipLevel);
    for (Pet& pet : pets) pet.setAttribute(ATTR_VIPLEVEL, vipLevel);
}

void Player::setGuild(int32_t guildId, std::string guildName, std::string post) {
    this->guildId = guildId;
    guild = std::move(guildName);
    guildJob = std::move(post);
}

PlayerStageInfo& Player::stagesOf(StageType type) {
    if (type == StageType::TYPE_COMMON) return stageInfo;
    return type == StageType::TYPE_ELITE ? eliteStageInfo : activityStageInfo;
}

}  // namespace velmoran
