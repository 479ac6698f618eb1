/*
 * Builds the pavilion's screen from the prices in pavilionData, which must be filled before the
 * cabinet is made, and keeps its counters, chosen tier and touch block. Choosing a tier deals its
 * plates and shows the ten-times button, and refreshRes enables that button only while ten turns
 * can be paid. The chosen tier is held twice: isRepeat counts from 1 with 0 for none, plateType
 * from 0 with -1 for none.
 */
#include "features/companions/pavilion/treasure_cabinet.h"

#include <algorithm>
#include <map>
#include <ranges>

#include <fmt/format.h>

#include "content/amount.h"
#include "content/resource.h"
#include "content/strings.h"
#include "features/companions/pavilion/pavilion_data.h"
#include "features/companions/recruit/fengshen.h"
#include "features/companions/recruit/token_counters.h"
#include "model/player.h"
#include "protocol/credit.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/background.h"
#include "ui/buttons.h"
#include "ui/panel.h"

// The pavilion's frame: its counters, its tiers and its way back. The turns are in cabinet_turns.cpp.
namespace velmoran {
namespace {

constexpr float kFirstCounter = 36;  // from the left
constexpr float kPurseRow = 70;      // from the top
constexpr float kPursePitch = 180;
constexpr float kTierRow = 96;
constexpr float kTierPitch = 170;
constexpr float kCaptionDrop = 62;
constexpr float kChosenRise = 40;
constexpr int kBackZ = 10;
constexpr int kMaskZ = 100;
constexpr float kTenRoom = 150;  // right of the tiers
/// The dark table on which the plates are dealt, round their row and between the hall's shelves.
constexpr Size kTable{676, 256};
constexpr float kTableRow = 320;
constexpr float kTableMargin = 40;

struct TierLook {
    const TableText& deal;
    const TableText& deal1;
    const TableText& dealDes;
};

const std::array<TierLook, 4>& tierLooks() {
    static const std::array<TierLook, 4> looks{{
        {Resource::RES_JIANBAOGE_BTNGREENPLATE, Resource::RES_JIANBAOGE_BTNGREENPLATE1, strings::jianbao_DEALDES1},
        {Resource::RES_JIANBAOGE_BTNBLUEPLATE, Resource::RES_JIANBAOGE_BTNBLUEPLATE1, strings::jianbao_DEALDES2},
        {Resource::RES_JIANBAOGE_BTNPURPLEPLATE, Resource::RES_JIANBAOGE_BTNPURPLEPLATE1, strings::jianbao_DEALDES3},
        {Resource::RES_JIANBAOGE_BTNORANGEPLATE, Resource::RES_JIANBAOGE_BTNORANGEPLATE1, strings::jianbao_DEALDES4},
    }};
    return looks;
}

}  // namespace

TreasureCabinet::TreasureCabinet() {
    publishAs(inst);
    setEnableTouch(true, true);
    add<QBackground>(Resource::RES_JIANBAOGE_BG).z(-1);
    // The table narrows on a small screen: at a width of 700 it is 620 wide, and from 756 on it
    // keeps its full 676.
    add<QPanel>(Resource::RES_T2_BACK, std::min(kTable.width, sw() - 2 * kTableMargin), kTable.height)
        .z(-1)
        .at(sw() / 2, kTableRow);
    ret = add<QButtonBackArrow>().z(kBackZ);
    ret->setTitle(strings::jianbao_back);
    ret->onClicked = [this] { back(); };
    buildCounters();
    buildTiers();
    // A refusal, or a turn that is never answered, lets the player pick again, choose another tier or leave.
    listen(Requests::current().unanswered, [this](MessageId id) {
        // An unanswered message of another group must not lift the block of a turn still under
        // way.
        if (id.main != MAIN_CREDIT) return;
        cardStopShaky();
        setEnble(1);
    });
}

void TreasureCabinet::buildCounters() {
    res = addTokenCounters(*this);
    const Point purse{kFirstCounter, sh() - kPurseRow};
    shengwang = add<QIconLabel>(Resource::RES_SHENGWANG, strings::shop_shengWang + returnResNum(player().credit),
                                plain(20).outlined())
                    .at(purse, ANCHOR_LEFTCENTER);
    tongbi = add<QLabel>(strings::enhance_coins + returnResNum(player().money), plain(20).outlined().shadowed({2, -2}))
                 .at(purse + Point{kPursePitch, 0}, ANCHOR_LEFTCENTER);
}

void TreasureCabinet::buildTiers() {
    // The tiers that have a price, each as itself: an answer that leaves out a lower tier must not show it priced
    // at nothing in the place of a higher one.
    const std::map<int, int32_t>& priced = pavilionData().treasureMap;
    // Centres the row, then moves it left by half of kTenRoom for the ten-times button. With four
    // tiers and a width of 960, the first stands at 480 - 255 - 75 = 150 and the last at 660.
    const float first = sw() / 2 - kTierPitch * static_cast<float>(std::ssize(priced) - 1) / 2 - kTenRoom / 2;
    for (const int tier : priced | std::views::keys) {
        const TierLook& look = tierLooks()[static_cast<size_t>(tier - 1)];
        // Placed by the number of buttons so far, not by tier, so tiers 1 and 3 alone stand side
        // by side.
        ButtonDeal& button = add<ButtonDeal>(tier, look.deal, look.deal1)
                                 .at(first + kTierPitch * static_cast<float>(dealbtn.size()), kTierRow);
        button.posDeal = button.pos();
        button.add<QLabel>(look.dealDes, heading(20, COLOR_TITLE).outlined())
            .at(button.w() / 2, button.h() / 2 - kCaptionDrop);
        button.onPressed = [this] {
            for (const Handle<ButtonDeal>& each : dealbtn) each->setPos(each->posDeal);
        };
        button.onChosen = [this, &button] { chooseTier(button); };
        dealbtn.emplace_back(button);
    }
    const float right = dealbtn.empty() ? sw() / 2 : dealbtn.back()->right();
    tenTimes = add<QButtonGreen>(strings::jianbao_title).hidden().at(std::min(right + 90, sw() - 80), kTierRow);
    tenTimes->onClicked = [this] { sendRequest(); };
}

// Choosing the same tier again lifts its button but deals nothing. The rise is counted from
// posDeal, so repeated touches do not add up. fourPlate is given the tier because plateType still
// names the one before; plateType must be set ahead of refreshRes, which takes the price of ten
// turns from it.
void TreasureCabinet::chooseTier(ButtonDeal& button) {
    for (const Handle<ButtonDeal>& each : dealbtn) each->quench();
    button.setPos(button.posDeal + Point{0, kChosenRise});
    if (button.id == isRepeat) return;
    isRepeat = button.id;
    fourPlate(button.id);
    plateType = button.id - 1;
    tenTimes->setVisible(true);
    refreshRes();
}

// The old mask goes first, so that two calls with 0 do not stack two masks and a single 1 lifts
// the block. At kMaskZ it lies over the back arrow too, so the player cannot leave by it during a
// block.
void TreasureCabinet::setEnble(int flag) {
    if (layerMask) layerMask->removeFromParent();
    layerMask = {};
    if (flag != 0) return;
    layerMask = add<QLayer>(kTransparent).z(kMaskZ);
    layerMask->setEnableTouch(true, true);
}

void TreasureCabinet::refreshRes() {
    showTokens(res);
    showAmount(*shengwang, strings::shop_shengWang + returnResNum(player().credit));
    showAmount(*tongbi, strings::enhance_coins + returnResNum(player().money));
    if (plateType < 0) return;
    const PavilionData& prices = pavilionData();
    tenTimes->setVisible(true);
    // The same limits as in affords. The product needs 64 bits: a price of 300 million times ten
    // is 3,000 million, more than an int32_t holds.
    const bool affordable = player().credit >= int64_t{valueIn(prices.treasureMap, tier())} * kTurnsOfTen &&
                            player().money >= int64_t{valueIn(prices.treasureMapMoney, tier())} * kTurnsOfTen;
    tenTimes->setEnabled(affordable);
}

// A pending redeal is called off. The hall underneath has its own counters and detail, which turns
// made here may have put out of date, so both are brought up to date.
void TreasureCabinet::back() {
    plateSch.stop();
    if (Fengshen* hall = Fengshen::inst.get()) {
        hall->refreshRes();
        hall->setInfo(hall->selectId);
    }
    isRepeat = 0;
    removeFromParent();
}

}  // namespace velmoran
