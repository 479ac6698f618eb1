#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "model/game_item.h"
#include "protocol/refining.h"
#include "protocol/unit.h"

namespace velmoran {

/// Anything with fighting attributes, equipment and fates: the player, a companion, a member of another's team.
class AbstractUnit : public UnitProfile {
public:
    int level = 0;  // follows ATTR_LEVEL

    /// By part, so slot 1 comes first. None is null: an empty slot holds a placeholder that is not `isHave`.
    std::array<ItemPtr, kEquipSlots> items;
    std::map<int, FatePtr> equipFates;  // by slot, 1 to kFateSlots
    std::optional<RecruitRefingData> refingData;

    bool isPlayer() const { return type_ == Type::Player; }
    /// How requests name this unit.
    RoleId roleId() const { return isPlayer() ? kPlayerRole : id; }

    void setAttribute(AttrId attribute, int32_t value);
    /// 0 for one that was never stored. Fight power and the VIP percentage lose their fraction.
    int32_t getAttribute(AttrId attribute) const;
    double getExactAttribute(AttrId attribute) const;
    /// Weighted by the coefficients of the player's login, whoever the unit is. Screens round it down.
    double getFightPower() const;

    /// Puts the item into a slot, counted from 1, in place of what is there. False without an item or such a slot.
    bool equipEquipment2(const ItemPtr& item, int slot);
    /// Takes the worn item out of a slot and leaves a placeholder. Null when nothing is worn there.
    /// A fresh placeholder, so that a piece that goes back to the bag is not worn as well, and an empty slot adds none.
    ItemPtr unloadEquipment(int slot);
    /// Whether a worn piece can be upgraded.
    bool checkEquipmentUpdateState() const;

    /// Puts a fate into the first free slot. False when every slot holds one.
    bool putOnFate(const FatePtr& fate);
    void takeOffFate(int slot) { equipFates.erase(slot); }

    /// The file of the animated figure.
    std::string animationFile() const;
    // Each is empty when the figure has no such sound.
    std::string getSkillSoundName() const;
    std::string getAttackSoundName() const;
    std::string getVoiceSoundName() const;

protected:
    enum class Type { Player, Pet };

    explicit AbstractUnit(Type type);

    /// Replaces the profile, the attributes, the equipment and the fates.
    void load(const UnitRecord& record);

private:
    void emptySlot(int slot);

    Type type_;
    std::map<AttrId, int32_t> attributes_;
};

}  // namespace velmoran
