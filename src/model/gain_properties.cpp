/*
 * Carries one property change of a gain push into the player's figures, and then into the report
 * as a notice, a chat line and a currency mark. The two halves choose by id independently: a
 * switch decides how the figure moves, and a table whether and how the gain is told. An id may
 * therefore change a figure without a notice, as the level does, or be told without moving a
 * figure here, as a copper gain is.
 */
#include "model/gain_properties.h"

#include <algorithm>

#include "content/resource.h"
#include "content/strings.h"
#include "core/format.h"
#include "model/common_data.h"
#include "model/player.h"

namespace velmoran {
namespace {

/// How the gain of a property is told.
struct Announcement {
    PropertyId id;
    // Takes the amount as its `%d`; an empty pattern keeps the gain out of the chat.
    FormatPattern chatLine;
    std::string_view label;
    std::string_view icon;
    // Which mark of the report this property sets; null for experience, which has none.
    std::optional<bool> GainFlags::*flag;
};

const Announcement* announcementOf(PropertyId id) {
    using namespace Resource;
    using F = GainFlags;
    static const Announcement kRows[] = {
        {PRO_PLAYER_MONEY, "您获得了%d铜钱", strings::getitem_copper, RES_TIP_TONGBI, &F::isTongBiAdd},
        {PRO_PLAYER_CREDIT, "您获得了%d声望", strings::shop_shengWang, RES_TIP_SHEANGWANG, &F::isShengWangAdd},
        {PRO_PLAYER_PHYSICALPOWER, "您获得了%d点体力", strings::getitem_tili, RES_TIP_TILI, &F::isTiLiAdd},
        {PRO_PLAYER_GAIN_EXP, "您获得了%d点经验值", strings::getitem_exp, RES_TIP_JINGYAN, nullptr},
        {PRO_PLAYER_CURRENCY, "您获得了%d天币", strings::getitem_tianbi, RES_TIP_TIANBI, &F::isTianBiAdd},
        {PRO_PLAYER_HUNT_DEBRIS, "您获得了%d仙器碎片", "仙器碎片", RES_TIP_SUIPIAN, &F::isSuiPianAdd},
        {PRO_PLAYER_GUILDDONATE, "", "帮贡", RES_TIP_BANGGONG, &F::isBangGongAdd},
        {PRO_PLAYER_NUMENSOUL, "您获得了%d兽魂", "兽魂", RES_TIP_SHOUHUN, &F::isShouHunAdd},
        {PRO_PLAYER_SPECIALCENTS, "您获得了%d仙器精华", "仙器精华", RES_TIP_JINGHUA, &F::isJingHuaAdd},
        {PRO_PLAYER_CARD_TYPE_1, "您获得了%d绿色玉牌", "绿色玉牌", RES_TIP_LVSE_PAIZI, &F::isLvPaiAdd},
        {PRO_PLAYER_CARD_TYPE_2, "您获得了%d蓝色玉牌", "蓝色玉牌", RES_TIP_LANSE_PAIZI, &F::isLanPaiAdd},
        {PRO_PLAYER_CARD_TYPE_3, "您获得了%d紫色玉牌", "紫色玉牌", RES_TIP_ZISE_PAIZI, &F::isZiPaiAdd},
        {PRO_PLAYER_CARD_TYPE_4, "您获得了%d橙色玉牌", "橙色玉牌", RES_TIP_CHENGSE_PAIZI, &F::isChengPaiAdd},
    };
    // Null for an id without a row, which `announce` takes as nothing to tell.
    return findBy(kRows, id, &Announcement::id);
}

void announce(const PropertyChange& change, GainReport& report) {
    const Announcement* how = announcementOf(change.id);
    if (!how) return;
    const bool isStamina = change.id == PRO_PLAYER_PHYSICALPOWER;
    // Zero counts as a gain for stamina alone: a stamina change of 0 still gives a notice, a chat
    // line and `staminaGained`, while 0 of another currency only marks it as not gained.
    const bool gained = change.value > 0 || (isStamina && change.value == 0);
    // Set before the return below, so that a loss leaves `false` and differs from a currency the
    // push did not touch. If a push changes one currency twice, the later change decides.
    if (how->flag) report.marks.*how->flag = gained;
    if (!gained) return;

    GainNotice notice = GainNotice::ofAmount(change.value, how->label, how->icon);
    if (change.id == PRO_PLAYER_MONEY) notice.hiddenBy = GainNotice::HiddenBy::MoneyTree;
    if (change.id == PRO_PLAYER_GUILDDONATE)
        notice.text = format("+%d%s", change.value, how->label);  // never shortened
    report.events.emplace_back(std::move(notice));
    if (!how->chatLine.empty()) report.systemMsg.push_back(format(how->chatLine, change.value));
    // Accumulated, so that a later change in the same push cannot clear it.
    report.staminaGained |= isStamina;
}

// For figures sent as a new value, not as a difference: 0 or less leaves the old one standing.
void setIfPositive(int32_t& figure, int64_t value) {
    if (value > 0) figure = value;
}

// The change may be negative, and a loss larger than the figure stops at zero: 5 with a change of
// -8 gives 0.
void addDownToZero(auto& figure, int64_t change) {
    figure = std::max<int64_t>(0, figure + change);
}

void reachVipLevel(int level, GainReport& report) {
    player().updateVipLevel(level);
    const char* congratulation = isTencentVersion() ? "恭喜您荣升充值Torvan" : "恭喜您荣升充值VIP";
    // Reads the level back from the player, so the line shows what is held after the update, not
    // the argument.
    report.systemMsg.push_back(format("%s%d\n", congratulation, player().vipLevel));
}

// The value is an increment to the running total. `tempVip` is the last level celebrated: with
// `vipLevel` 3 and `tempVip` 2, a charge adds one event for level 3 and raises `tempVip` to 3, and
// the next charge at that level adds none. The level is the one held at this moment, so a level
// entry that comes after the charge in a push is celebrated only at a later charge.
void addCharge(int64_t amount, GainReport& report) {
    if (amount <= 0) return;
    Player& self = player();
    self.totalCharge += amount;
    report.totalChargeGrew = true;
    if (self.tempVip >= self.vipLevel) return;
    self.tempVip = self.vipLevel;
    report.events.emplace_back(VipLevelUp{self.vipLevel});
}

// Quality is held both as a field and as an attribute, which have to change together. A value of 0
// or less changes neither and sets no mark.
void reachQuality(int quality, GainReport& report) {
    if (quality <= 0) return;
    player().quality = static_cast<int8_t>(quality);
    player().setAttribute(ATTR_QUALITY, quality);
    report.marks.isPlayerUpStar = true;
}

// What a value means depends on its id. Level, experience, the copper total and the arena figures
// are new values that replace the old; the currencies and jade are differences to add. Mixing up
// the two would either lose the balance or count it twice.
void changeFigure(const PropertyChange& change, GainReport& report) {
    Player& self = player();
    const int64_t value = change.value;
    switch (change.id) {
        case PRO_PLAYER_LEVEL: self.setAttribute(ATTR_LEVEL, value); break;
        case PRO_PLAYER_EXP: self.exp = value; break;
        case PRO_PLAYER_EXP2: self.exp2 = value; break;
        case PRO_PLAYER_LEVELUP_EXP: self.levelUpExp = value; break;
        case PRO_PLAYER_QUALITY: reachQuality(value, report); break;

        case PRO_PLAYER_TOTALMONEY: self.money = std::max<int64_t>(0, value); break;
        case PRO_PLAYER_CURRENCY: self.currency += value; break;
        case PRO_PLAYER_CREDIT: self.credit += value; break;
        case PRO_PLAYER_CREDIT_LEVEL: setIfPositive(self.creditLevel, value); break;
        case PRO_PLAYER_PHYSICALPOWER: self.physicalPower += value; break;
        case PRO_PLAYER_HUNT_DEBRIS: addDownToZero(self.centsFragment, value); break;
        case PRO_PLAYER_SPECIALCENTS: addDownToZero(self.specialCentsCount, value); break;
        case PRO_PLAYER_GUILDDONATE: addDownToZero(self.guildDonate, value); break;
        case PRO_PLAYER_NUMENSOUL: addDownToZero(self.deityBeastResCount, value); break;
        case PRO_PLAYER_CARD_TYPE_1: self.jadeBrand[JadeColor::Green] += value; break;
        case PRO_PLAYER_CARD_TYPE_2: self.jadeBrand[JadeColor::Blue] += value; break;
        case PRO_PLAYER_CARD_TYPE_3: self.jadeBrand[JadeColor::Purple] += value; break;
        case PRO_PLAYER_CARD_TYPE_4: self.jadeBrand[JadeColor::Orange] += value; break;

        case PRO_PLAYER_ARENAWIN: setIfPositive(self.arenaWin, value); break;
        case PRO_PLAYER_ARENALOSE: setIfPositive(self.arenaLose, value); break;
        case PRO_PLAYER_ARENARANK: setIfPositive(self.arenaRank, value); break;
        case PRO_PLAYER_ARENA_WINRATE: setIfPositive(self.arenaWinRate, value); break;

        case PRO_PLAYER_VIPLEVEL: reachVipLevel(value, report); break;
        case PRO_PLAYER_CURRENCY_TOTAL: addCharge(value, report); break;

        // Copper and experience gains are only announced, because their figures come under ids of
        // their own, `PRO_PLAYER_TOTALMONEY` and `PRO_PLAYER_EXP`. Adding them here too could
        // count them twice.
        case PRO_PLAYER_MONEY:
        case PRO_PLAYER_GAIN_EXP:
        case PRO_BATTLE_PROPERTIES: break;
    }
}

}  // namespace

void applyProperty(const PropertyChange& change, GainReport& report) {
    changeFigure(change, report);
    announce(change, report);
}

}  // namespace velmoran
