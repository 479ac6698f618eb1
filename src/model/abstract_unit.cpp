/*
 * Keeps the fighting data that the player and the companions share, and answers questions about
 * attributes, equipment, fates, figure and sounds. `load` fills a unit from a server record;
 * afterwards single changes go through `setAttribute`, `equipEquipment2`, `unloadEquipment` and
 * `putOnFate`. Slots count from 1 in every call, while `items` is indexed from 0. Several
 * attributes are not stored in the unit at all but read from `player()` or worked out when asked.
 */
#include "model/abstract_unit.h"

#include <algorithm>
#include <limits>

#include "content/res_names.h"
#include "content/sound_cfg.h"
#include "core/runtime.h"
#include "model/player.h"
#include "model/vip_tables.h"

namespace velmoran {
namespace {

constexpr int kLastGenericSkillSound = 2;

// Guards the `slot - 1` index: slot 0 would reach before the array and `kEquipSlots + 1` past it.
bool isEquipSlot(int slot) {
    return slot >= 1 && slot <= kEquipSlots;
}

// With 300 charged and a next level at 500 this gives 60. At the highest level there is no next
// row, and the result is 0.
double percentOfNextVipLevel() {
    const VIPLevel* next = findIn(vipTables().vipLevels, player().vipLevel + 1);
    // A level that asks for no charge would make the share endless.
    return next && next->min != 0 ? 100.0 * player().totalCharge / next->min : 0;
}

/// Every player figure sounds like the local player, whatever its own sex.
const SoundCfg* soundsOf(int iconId) {
    if (iconId != kPlayerFigure) return SoundCfg::find(iconId);
    return SoundCfg::find(player().sex == kMale ? SoundCfg::kMalePlayer : SoundCfg::kFemalePlayer);
}

// The member pointer lets the three sound getters share this. `->*` binds tighter than `+` but
// looser than a call, so only the `empty()` test needs parentheses.
std::string voiceFile(const SoundCfg* sounds, std::string SoundCfg::*cry) {
    if (!sounds || (sounds->*cry).empty()) return {};
    return "voices/" + sounds->*cry;
}

}  // namespace

// Fills every slot at once, since the other methods dereference `items` without a null check.
// `type_` is set before this, as `roleId` reads it for the placeholder's owner.
AbstractUnit::AbstractUnit(Type type) : type_(type) {
    for (int slot = 1; slot <= kEquipSlots; ++slot) emptySlot(slot);
}

void AbstractUnit::load(const UnitRecord& record) {
    // A record overwrites the beasts' levels that it names; those past its end keep what an earlier one said.
    std::vector<int8_t> beastLevels = std::move(deityBeastLevel);
    // Assigns only the base part. It has to precede the slots below, because the owner written
    // into items and placeholders comes from the new `id`.
    static_cast<UnitProfile&>(*this) = record.profile;
    const std::vector<int8_t>& named = record.profile.deityBeastLevel;
    // Only grows, so the copy has room and no held level is lost: {3, 5, 2} held and {4} named
    // give {4, 5, 2}.
    if (beastLevels.size() < named.size()) beastLevels.resize(named.size());
    std::ranges::copy(named, beastLevels.begin());
    deityBeastLevel = std::move(beastLevels);

    // Starts a fresh map, so attributes of an earlier record do not linger. The record's own
    // values come after and win over these two.
    attributes_ = {{ATTR_JOBID, jobId}, {ATTR_QUALITY, quality}};
    for (const auto& [attribute, value] : record.attributes) setAttribute(attribute, value);

    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        emptySlot(slot);
        if (const auto& worn = record.equipment[slot - 1].item) equipEquipment2(makeItem(*worn), slot);
    }

    equipFates.clear();
    for (const auto& [slot, fate] : record.fates) {
        // A null fate leaves its slot out of the map, which `putOnFate` reads as free.
        if (fate) equipFates[slot] = std::make_shared<Fate>(*fate);
    }
}

void AbstractUnit::setAttribute(AttrId attribute, int32_t value) {
    attributes_[attribute] = value;
    if (attribute == ATTR_LEVEL) level = value;
    if (attribute == ATTR_SEX) sex = static_cast<int8_t>(value);
}

int32_t AbstractUnit::getAttribute(AttrId attribute) const {
    using Limits = std::numeric_limits<int32_t>;
    // Clamped while still a double, because converting one outside the range of `int32_t` is
    // undefined. The cast then cuts towards zero: 60.9 becomes 60.
    return static_cast<int32_t>(std::clamp<double>(getExactAttribute(attribute), Limits::min(), Limits::max()));
}

double AbstractUnit::getExactAttribute(AttrId attribute) const {
    // The player's figures such as physical power and arena rank come back whichever unit is
    // asked; credit alone looks at `isPlayer` and falls back to the unit's own value.
    switch (attribute) {
        case ATTR_PORTRAIT: return portraitId;
        case ATTR_SEX: return sex;
        case ATTR_FIGHTPOWER: return getFightPower();
        case ATTR_PHYSICALPOWER: return player().physicalPower;
        case ATTR_VIPNEXT_PERCENT: return percentOfNextVipLevel();
        case ATTR_VIP_TOTALCHARGE: return player().totalCharge;
        case ATTR_RANK: return player().arenaRank;
        case ATTR_GUILDID: return player().guildId;
        case ATTR_CREDIT: return isPlayer() ? player().credit : valueIn(attributes_, attribute);
        case ATTR_CREDIT_LEVEL: return isPlayer() ? player().creditLevel : valueIn(attributes_, attribute);
        default: return valueIn(attributes_, attribute);
    }
}

double AbstractUnit::getFightPower() const {
    // Reads through `getExactAttribute`, so computed attributes can carry weight too. A
    // coefficient for ATTR_FIGHTPOWER itself would lead back here without end.
    return fightPower(player().fightPowerMap, [this](AttrId attribute) { return getExactAttribute(attribute); });
}

bool AbstractUnit::equipEquipment2(const ItemPtr& item, int slot) {
    if (!item || !isEquipSlot(slot)) return false;
    item->isHave = true;
    item->owner = roleId();
    // The former piece is dropped as it is, with its owner and `isHave` unchanged. To get it back
    // clean for the bag, call `unloadEquipment` first.
    items[slot - 1] = item;
    return true;
}

ItemPtr AbstractUnit::unloadEquipment(int slot) {
    if (!isEquipSlot(slot) || !items[slot - 1]->isHave) return nullptr;
    // Holds the piece by its own pointer, since `emptySlot` replaces the one in the array.
    ItemPtr item = items[slot - 1];
    item->isHave = false;
    item->owner.reset();
    emptySlot(slot);
    return item;
}

void AbstractUnit::emptySlot(int slot) {
    ItemPtr& placeholder = items[slot - 1] = std::make_shared<GameItem>();
    // Parts count from 0, so slot 1 gets part 0.
    placeholder->part = static_cast<int8_t>(slot - 1);
    placeholder->owner = roleId();
}

bool AbstractUnit::putOnFate(const FatePtr& fate) {
    for (int slot = 1; slot <= kFateSlots; ++slot) {
        // A slot is free when it has no entry or a null one. With 1 and 3 taken, the fate goes to
        // 2.
        if (equipFates.contains(slot) && equipFates.at(slot)) continue;
        equipFates[slot] = fate;
        return true;
    }
    return false;
}

bool AbstractUnit::checkEquipmentUpdateState() const {
    return std::ranges::any_of(items, &GameItem::canUpdate);
}

std::string AbstractUnit::animationFile() const {
    return iconId == kPlayerFigure ? getCtnResName(jobId, sex) : getCtnResName(iconId);
}

std::string AbstractUnit::getSkillSoundName() const {
    const SoundCfg* sounds = soundsOf(iconId);
    // A figure with an entry but no skill sound of its own gets a generic one at random. A figure
    // without an entry stays silent, as `voiceFile` gives an empty name for null.
    if (sounds && sounds->skillSound.empty()) {
        return Resource::RES_SOUND_SKILL(runtime().random.between(0, kLastGenericSkillSound));
    }
    return voiceFile(sounds, &SoundCfg::skillSound);
}

std::string AbstractUnit::getAttackSoundName() const {
    return voiceFile(soundsOf(iconId), &SoundCfg::attackSound);
}

std::string AbstractUnit::getVoiceSoundName() const {
    return voiceFile(soundsOf(iconId), &SoundCfg::voice);
}

}  // namespace velmoran
