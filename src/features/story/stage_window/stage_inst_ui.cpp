/*
 * Shows one stage and turns its buttons into a fight, a sweep or a stamina offer. The constructor
 * draws both panels and the buttons from the stage and from the shared replies, which are read
 * again on each use instead of being copied. A gain of stamina asks for the figures again, and
 * refreshBtn works out the repeat count from whatever reply is then stored. A tap runs its own
 * check first: a shortfall leads to buyPowerRequest, otherwise the fight or sweep starts. Whether
 * the stage was passed is fixed at construction and decides which reply and which buttons are
 * used.
 */
#include "features/story/stage_window/stage_inst_ui.h"

#include "features/story/chapter_map/stage_ui.h"
#include "features/story/stage_rewards/pass_stage_ui2.h"
#include "features/story/stage_window/enemy_names.h"
#include "features/story/stage_window/stage_tao_fa.h"
#include "features/story/stage_window/stamina_cost.h"
#include "features/story/story_data.h"
#include "model/battle_context.h"
#include "model/gain_report.h"
#include "model/map_open_stage.h"
#include "model/player.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "protocol/battle.h"
#include "protocol/trade.h"
#include "shell/fights.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tutorial/notify_center.h"
#include "shell/widgets/shortage.h"
#include "ui/dialog.h"
#include "ui/line.h"
#include "ui/popups/confirm.h"
#include "ui/screen_stack.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr int kStaminaPerFight = 5;
constexpr float kPortraitScale = 0.3f;
constexpr float kBoxScale = 0.7f;
constexpr int kMostRepeats = 10;
constexpr int32_t kRestoreAmount = 40;
constexpr Color kToPlay{255, 255, 19};
constexpr Color kNext{243, 255, 12};
constexpr Color kAhead{184, 184, 184};
constexpr auto kBagFull = "您的背包已满，继续讨伐将无法获得物品，是否继续？";

struct FightMark {
    const TableText* label;
    std::string_view flag;
    Color colour;
};

/// The three flags by the stage's current fight, from 1.
FightMark markOf(int fight, int current, bool passed) {
    // The last fight of a passed stage keeps the colour of a fight under way.
    if (passed && fight == kFightsPerStage) return {&strings::fuben1_passed, Resource::RES_FUBEN1_FLAG_PASSED, kNext};
    // With fight 2 current on a stage not yet passed, fight 1 ends here, fight 2 takes the next
    // case and fight 3 falls through to the grey one. On a passed stage the first two fights end
    // here.
    if (passed || fight < current) return {&strings::fuben1_passed, Resource::RES_FUBEN1_FLAG_PASSED, kToPlay};
    if (fight == current)
        return {&strings::fuben1_battle, Resource::RES_FUBEN1_FLAG_PASS, current == 1 ? kToPlay : kNext};
    return {&strings::fuben1_waitbattle, Resource::RES_FUBEN1_FLAG, kAhead};
}

}  // namespace

// A bound of 3 with stamina 100 gives 3, as 100 / 5 = 20 is no lower; stamina 12 gives 2, since
// the division drops the part of a fight. Stamina 4 comes to 0 and so returns 10: the result is a
// number for the button and the request, not proof that a fight can be paid for.
int repeatCount(int16_t battleTimes, int32_t stamina) {
    int count = kMostRepeats;
    if (battleTimes <= count) count = battleTimes;
    if (stamina / kStaminaPerFight <= count) count = stamina / kStaminaPerFight;
    return count == 0 ? kMostRepeats : count;
}

StageInstUI::StageInstUI(StageUI& map, const StageItems& stage)
    : QDialog("副本信息", kSize),
      map_(map),
      chapterId_(stage.stageId),
      itemId_(stage.itemId),
      passed_(stage.isPass),
      fight_(stage.getCurrentGlobalId()) {
    publishAs(inst);
    buildUpperPanel(figures());
    buildLowerPanel(stage);
    buildButtons(stage);
    // Other gains are ignored, since of all that a report may bring only the stamina changes the
    // repeat count.
    listen(signals().gains, [this](const GainReport& report) {
        if (report.staminaGained) request();
    });
}

// Returns a reference into the shared replies, so each call sees the latest answer; this is how
// refreshBtn picks up a new bound without being handed one.
const BATTLE_OpenInstanceUIResponse& StageInstUI::figures() const {
    return stageReplies().forStage(passed_);
}

// The fight within the stage is not compared, so any fight of the open stage matches. kNoProgress
// is ruled out before it is unpacked.
bool StageInstUI::isOpenStage() const {
    const PackedProgress open = mapOpenStage().stage;
    return open != kNoProgress && getStageId(open) == chapterId_ && getInstanceId(open) == itemId_;
}

void StageInstUI::buildUpperPanel(const BATTLE_OpenInstanceUIResponse& shown) {
    const float width = contentWidth();
    auto& panel = add<QPanelT1>(width, contentHeight() / 2 - 30).at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    const float line = panel.h() - 24;
    const StageItems* stage = map_.passItem();
    panel.add<QLabel>(stage ? stage->itemTitle : "", heading(22).shadowed()).at(15, line, ANCHOR_LEFTCENTER);
    panel.add<QLabel>("推荐等级" + std::to_string(shown.levelMin) + "-" + std::to_string(shown.levelMax), plain(19))
        .at(panel.w() / 2, line);
    addStaminaCost(panel, line);
    // The tip stands on its bottom edge, 5 above the dividing line (h / 2 - 5 against h / 2 - 10),
    // so a text that wraps grows upward, away from the enemies.
    panel.add<QLabel>(shown.tip, plain(18).wrapped(panel.contentWidth() * 0.8f))
        .at(panel.w() / 2, panel.h() / 2 - 5, ANCHOR_BOTTOMCENTER);
    panel.add<QLine>(panel.contentWidth()).at(panel.w() / 2, panel.h() / 2 - 10);
    auto& enemies = panel.add<QLabel>("敌人", heading(22).shadowed()).at(15, panel.h() / 4, ANCHOR_LEFTCENTER);
    addEnemyNames(panel, shown.enemys, enemies.right() + 20, panel.h() / 4, plain(19));
}

void StageInstUI::buildLowerPanel(const StageItems& stage) {
    // The upper panel takes half the height less 30 and this one half less 40; with the gap of 7
    // between them, 63 of the content height is left for the buttons.
    auto& panel = add<QPanelT1>(contentWidth(), contentHeight() / 2 - 40)
                      .at(inner(ANCHOR_TOPLEFT) - Point{0, contentHeight() / 2 - 30 + 7}, ANCHOR_TOPLEFT);
    panel.setBorder({10, 10, 10, 10});
    auto& strip = panel.add<QPanel>(Resource::RES_TEXT_BG, panel.contentWidth(), panel.contentHeight()).centered();
    // A stage without progress counts as standing at its first fight.
    const StageProgress* current = stage.getCurrentProgress();
    const int now = current ? current->progressId : 1;
    const float width = strip.w();
    for (int fight = 1; fight <= kFightsPerStage; ++fight) {
        const FightMark mark = markOf(fight, now, stage.isPass);
        // The strip is cut in quarters: the fights centre on 1/8, 3/8 and 5/8 of the width, the
        // reward box near 7/8, and the signs stand on the borders at 1/4, 2/4 and 3/4.
        const float x = width * float(2 * fight - 1) / 8;
        auto& flag = strip.add<QImage>(mark.flag).at(x, strip.h() / 2 + 12);
        strip.add<QLabel>(*mark.label, heading(20, mark.colour)).at(x, flag.bottom() - 6, ANCHOR_TOPCENTER);
        auto& sign = strip.add<QImage>(Resource::RES_EQUIP_SIGN).at(width * float(fight) / 4, strip.h() / 2);
        // A sign is lit once the fight before it is won: with fight 2 current, the first is lit
        // and the other two are grey.
        sign.setGrey(!stage.isPass && fight >= now);
    }
    buildRewardBox(strip, stage, width * 7 / 8 + 15);
}

void StageInstUI::buildRewardBox(QWidget& strip, const StageItems& stage, float x) {
    const float y = strip.h() / 2 + 12;
    strip.add<QLabel>(strings::fuben1_passedReward, plain(20)).at(x, 14);
    if (stage.isPass) {
        strip.add<QImage>(Resource::RES_FUBEN1_BOX_OPEN).at(x, y);
        return;
    }
    // The last companion and the last function of the list stand for it.
    std::optional<StageUnlock> companion;
    std::optional<StageUnlock> function;
    // The unlocks are keyed by the stage's final fight, so a lookup by fight_ itself would miss
    // while an earlier fight is current.
    if (const auto* unlocks = stageUnlocks().getOpenItemsFunOrPets(finalFightId(fight_))) {
        // The list is kept in the member because the click handler below reads it long after this
        // method has returned.
        funAndPets_ = *unlocks;
        for (const StageUnlock& unlock : funAndPets_) {
            if (unlock.kind == StageUnlock::Companion) companion = unlock;
            if (unlock.kind == StageUnlock::Function) function = unlock;
        }
    }
    // This may hold no callable, and calling an empty std::function throws, so it is tested before
    // use. A function then gets the plain box, but a tap still shows its unlocks, as the handler
    // looks at funAndPets_ and not at the picture.
    const std::function<std::string(FunctionId)>& hubIcon = notifyCenter().functionIcon;
    QButton* box = nullptr;
    if (companion) {
        box = &strip.add<QButton>(Figure(companion->value).portrait()).scale(kPortraitScale).at(x, y + 10);
        box->add<QLabel>(companion->name, heading(60)).at(box->w() / 2, 0);
    } else if (function && hubIcon) {
        box = &strip.add<QButton>(hubIcon(FunctionId(function->value))).scale(kBoxScale).at(x, y);
    } else {
        box = &strip.add<QButton>(Resource::RES_FUBEN1_BOX).scale(kBoxScale).at(x, y);
    }
    box->onClicked = [this] {
        if (!funAndPets_.empty()) return PassStageUI2::showUnlocks(funAndPets_);
        Dialog::openWaiting(findGuideParent(), strings::sys_pleaseWaiting);
        send(BATTLE_LookPassedInstenceRewardRequest{map_.passid()});
    };
}

// A passed stage gets taofa_ and taofaMore_, any other only onetaofa_. refreshBtn and fightButton
// rely on this: taofa_ is set whenever taofaMore_ is, and whenever onetaofa_ is not.
void StageInstUI::buildButtons(const StageItems& stage) {
    const bool rested = player().physicalPower >= kStaminaPerFight;
    const float y = inner(ANCHOR_BOTTOMCENTER).y + 4;
    const auto make = [&](std::string_view title, float x) -> QButtonGreen& {
        auto& button = add<QButtonGreen>(title).at(x, y, ANCHOR_BOTTOMCENTER);
        button.setOnTouchEffect(Resource::RES_SOUND_GOTO_BATTLE);
        button.setEnabled(rested);
        return button;
    };
    if (stage.isPass) {
        battleTime_ = repeatCount(figures().BattleTimes, player().physicalPower);
        taofa_ = make("讨  伐", w() / 4);
        taofa_->onClicked = [this] { fightOnce(); };
        taofaMore_ = make("讨伐" + std::to_string(battleTime_) + "次", w() * 3 / 4);
        taofaMore_->onClicked = [this] { sweep(); };
    } else {
        onetaofa_ = make("讨  伐", w() / 2 + 20);
        onetaofa_->onClicked = [this] { fightOnce(); };
    }
}

// Wakes the buttons without a look at the stamina, because fightOnce checks it again on the tap.
// The title and battleTime_ must change together, so that the count on the button is the one that
// sweep sends.
void StageInstUI::refreshBtn() {
    battleTime_ = repeatCount(figures().BattleTimes, player().physicalPower);
    if (taofaMore_) {
        taofaMore_->setTitle("讨伐" + std::to_string(battleTime_) + "次");
        taofaMore_->setEnabled(true);
        taofa_->setEnabled(true);
    }
    if (onetaofa_) onetaofa_->setEnabled(true);
}

void StageInstUI::request() {
    send(BATTLE_OpenInstanceUIRequest{map_.passid()});
}

void StageInstUI::fightOnce() {
    // A passed stage's page is remembered even when the stamina falls short.
    if (passed_) stageMapMemory().xiajienowstageid = map_.nowstageid();
    if (player().physicalPower < kStaminaPerFight) return buyPowerRequest();
    // Reached only when the fight can be paid for, 5 being just enough: a stage not yet passed
    // replaces the remembered page only when its fight starts.
    stageMapMemory().xiajienowstageid = map_.nowstageid();
    BattleContext context = BattleContext::forStage(map_.type(), fight_, FUNCTION_XIAJIE);
    // The activity map's fights are asked for, and played, as common ones.
    context.requestBattleType = BattleRequestType::TYPE_COMMON_STAGE;
    startFight(context, BATTLE_Request{fight_});
}

void StageInstUI::sweep() {
    // On the open stage the two counts of the reply decide; on any other the stamina must cover
    // one fight, so 4 leads to the offer and 5 does not.
    if (isOpenStage() ? figures().autoBattleTimes < figures().BattleTimes : player().physicalPower < kStaminaPerFight) {
        return buyPowerRequest();
    }
    if (!player().isBagFull()) return startSweep();
    // This window closes while the question is still up, so the handler carries copies of the
    // count and the fight and refers to the map, never to this window.
    Confirm& warning = Dialog::openConfirm(
        kBagFull,
        [count = battleTime_, fight = fight_, &map = map_] {
            StageTaoFa::awaitFirstResult();
            sendRequest(BATTLE_AutoBattleRequest{int8_t(count), fight});
            pop(make<StageTaoFa>(count), map);
        },
        [] { open(route::RoleInfo{}); });
    warning.ok_button->setTitle("继  续");
    warning.cancel_button->setTitle("整  理");
    popClose();
}

void StageInstUI::startSweep() {
    stageMapMemory().xiajienowstageid = map_.nowstageid();
    pop(make<StageTaoFa>(battleTime_), map_);
    // Answered by a result for each fight, or by none when it is stopped first: nothing is kept for it.
    StageTaoFa::awaitFirstResult();
    // The narrowing to int8_t loses nothing, as repeatCount returns at most 10. The members are
    // read here, before the window closes.
    sendRequest(BATTLE_AutoBattleRequest{int8_t(battleTime_), fight_});
    popClose();
}

// Tries a free restore, then a paid one, then only tells the player. No handler here touches this
// window, so an answer may come after it has closed.
void StageInstUI::buyPowerRequest() {
    const VipTables& vip = vipTables();
    // A privilege that the server has sent no record of counts as one with nothing left, and the player is told so.
    const VIPInfo restores = vip.countersOf(VIP_ID_PHYSICAL_POWER_BUY);
    // The amount named in the texts comes from a different privilege's record than the number of
    // restores left.
    const int32_t amount = vip.countersOf(VIP_ID_POWER_BUY).freeCount;
    const auto restore = [] { send(TRADE_PhsicalPowerRequest{kRestoreAmount}); };
    if (restores.freeCount > 0) {
        Dialog::openConfirm(strings::tips_buyPower2(amount, restores.freeCount) + strings::tips_buyPower1, restore);
        return;
    }
    if (restores.payCount > 0) {
        const std::string price = strings::tips_buyPower3(restores.payCost, amount);
        // With stamina left, the price comes first and then the question; at 0 the news that it
        // has run out leads, and the price ends the text.
        const std::string& empty = isOpenStage() ? strings::tips_buyPower5 : strings::tips_buyPower4;
        const std::string text =
            player().physicalPower > 0 ? price + strings::tips_buyPower1 : empty + strings::tips_buyPower1 + price;
        Dialog::openConfirm(text, [cost = restores.payCost] {
            // The purse is checked on the player's consent, not when the offer opens: at a cost of
            // 20, a currency of 19 sends nothing.
            if (player().currency < cost) return Dialog::showTianbi();
            // The server's answer reports the spending.
            send(TRADE_PhsicalPowerRequest{kRestoreAmount}, {spent(cost, currency::kTianbi, "购买体力")});
        });
        return;
    }
    std::string text = strings::tips_buyPower5;
    const VIPLevelInfo* next = vip.getNextVipInfo(VIP_ID_PHYSICAL_POWER_BUY);
    // The hint is added only for a level above the player's own.
    if (next && next->vipLevel > player().vipLevel) text += strings::tips_buyPowerVip2(next->vipLevel, next->payCount);
    Dialog::openMessage(text);
}

}  // namespace velmoran
