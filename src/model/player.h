#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/abstract_unit.h"
#include "model/belongings.h"
#include "model/model.h"
#include "model/pet.h"
#include "model/player_stage_info.h"
#include "model/task_list.h"
#include "protocol/companion.h"
#include "protocol/player_stats.h"
#include "protocol/sky_activity.h"

namespace velmoran {

struct USER_PlayerLoginResponse;

/// Companion ids in the order in which a screen lists them. A role index counts along such a list: 0 is the player,
/// 1 its first companion, and one past its last the spare-equipment bag.
using RoleOrder = std::vector<int32_t>;

/// The logged-in role: a unit with its figures, belongings, quests, team and progress.
/// A pointer to a companion is valid until the team changes or the login is renewed; screens keep ids.
class Player : public AbstractUnit, public PlayerStats, public Belongings, public TaskList {
public:
    Player() : AbstractUnit(Type::Player) {}

    /// Takes over everything that a login sends about the role.
    void load(const USER_PlayerLoginResponse& login);

    std::vector<Pet> pets;
    PlayerStageInfo stageInfo;
    PlayerStageInfo eliteStageInfo;
    PlayerStageInfo activityStageInfo;
    int tempVip = 0;  // the VIP level last celebrated

    // These come in messages of their own, and outlast a renewed login.
    int8_t playerNameColor = 0;  // blinks at `nameBlinkState`
    std::map<JadeColor, int32_t> jadeBrand;
    std::vector<ActivityData> activityInfos;
    int32_t refingItemId = 0;  // the item that can pay for a spirit reroll
    std::string refingItemName;
    std::vector<int32_t> refingItemCost;  // by number of locked lines

    // The team

    Pet* getPet(int32_t petId);
    /// The player for `kPlayerRole`, else the companion or null.
    AbstractUnit* findRole(RoleId role);
    /// The most companions that the team holds, many times the game's own: past it a server's new ones are not kept,
    /// and every change of the team, which the team's tabs follow, stays quick.
    static constexpr size_t kMostPets = 500;
    /// Null when the companion is in the team already, or the team holds `kMostPets`.
    Pet* addPet(Pet pet);
    void deletePetId(int32_t petId);
    int getPetNum() const { return static_cast<int>(pets.size()); }

    /// The companions in the order in which they joined.
    RoleOrder getPetIDs() const;
    /// Those in the formation, in slot order.
    RoleOrder getAlreadyOnPets() const;
    /// Those in the formation and then the others, each group by fight power.
    RoleOrder getSortPets() const;
    /// How many companions the formation holds.
    int onBattleCount() const;

    /// The unit at a role index; the player where the index names no companion.
    AbstractUnit& getSelectRole(int index, const RoleOrder& order);
    /// The role index of a role.
    static std::optional<int> getPetIndex(RoleId role, const RoleOrder& order);

    // Equipment

    /// Looks in the bag, and then at what the companions wear.
    ItemPtr findItemOrWorn(int32_t instanceId) const;
    /// Who wears the piece: a role, `kSpareBagRole` for one that lies in the bag, or nothing for none.
    std::optional<RoleId> wearerOf(int32_t instanceId) const;
    /// The role index of the piece's wearer, or of the spare-equipment bag.
    int getRoleIndexWithItem(const ItemRecord& item, const RoleOrder& order);
    /// The instance id of the first worn piece that a design map upgrades.
    std::optional<int32_t> getStuffEquipId(const ItemRecord& map) const;

    /// Moves a piece from the bag into a slot, counted from 1. The server sends the piece it replaces back itself.
    void putOn(RoleId role, int slot, int32_t instanceId);
    /// Moves what is worn in a slot into the bag.
    void takeOff(RoleId role, int slot);
    /// Freshens, in place, the very piece that a role wears, or for `kSpareBagRole` that lies in the bag.
    void updateGameItem(const ItemRecord& fresh, RoleId role);
    /// Whether a gem in the role's equipment can be combined.
    bool checkGemsUpdateStateInEquip(RoleId role) const;

    // Limits and prices

    int getBagSize() const;
    /// The cells that can hold items: under the VIP rule, those bought count as well.
    int openCells() const;
    bool isBagFull() const;
    /// The cells of the warehouse's grid, the most that it holds.
    size_t bankCells() const;
    /// The stamina cap of a level.
    std::optional<int> getCurLevelPhysicalUpperLimit(int ofLevel) const;
    /// The premium price of a spirit reroll.
    int getRefiningCost(int lockedLines) const;
    int32_t jadeCount(JadeColor color) const;

    /// Also stores the level as an attribute of the whole team.
    void updateVipLevel(int newLevel);

    // What changes of the role between logins, besides its figures' pushes

    /// Joins a guild with a post in it, or with id 0 leaves the last one.
    void setGuild(int32_t guildId, std::string guildName, std::string post);
    /// The name that a rename was granted.
    void rename(std::string newName) { name = std::move(newName); }

    // Progress

    PlayerStageInfo& stagesOf(StageType type);
    /// Whether a fight of the common stages is won.
    bool isStagePassed(PackedProgress fight) const { return stageInfo.isFightWon(fight); }
};

/// An empty player until the first login.
inline Player& player() {
    return roleState<Player>();
}

}  // namespace velmoran
