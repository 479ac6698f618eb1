/*
 * Builds the touchable parts of a replay as children of the battle and keeps handles to them, so
 * that a build can remove the piece it replaces. The skip goes through a gate of VIP right, passed
 * fight and countdown before pressSkip() hands over to Battle::skip(). The speed choice lives in
 * the shared speed state and is applied to the battle timing at each build and each press. The
 * round counter follows currRound_, which is kept even while no counter is shown.
 */
#include "features/battle/battle_controls.h"

#include "content/strings.h"
#include "features/battle/battle.h"
#include "features/battle/battle_timing.h"
#include "features/battle/speed_state.h"
#include "model/common_data.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/routes.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/panel.h"
#include "ui/round_number.h"

namespace velmoran {
namespace {

constexpr int kSkipCountdown = 15;
// Above the effects and the flying numbers, which must not hide what the player may touch.
constexpr int kControlZ = 10001;
constexpr float kCorner = 12;
constexpr float kSpeedScale = 0.8f;
constexpr int kHighestVip = 20;
constexpr Seconds kTurnTime = 0.4;
constexpr auto kBoardButton = "调整技能";

/// The seconds until the skip opens: the first with "s", every later one with "s秒".
std::string skipCountdown(int seconds, bool first) {
    return std::to_string(seconds) + (first ? "s" : "s秒");
}

// A right granted at a lower level holds for the higher ones: with the entry at level 4, a player
// of level 6 finds it on the way up from 0.
bool holdsSkip() {
    for (int v = 0; v <= player().vipLevel; ++v) {
        const VIPLevelInfo* info = vipTables().findVipLevelInfo(VIP_ID_BATTKE_SKIP, v);
        if (info && info->payCount == 1) return true;
    }
    return false;
}

// The level that the VIP hint names; 1 when no level up to 20 grants the skip.
int lowestSkipLevel() {
    for (int v = 0; v <= kHighestVip; ++v) {
        const VIPLevelInfo* info = vipTables().findVipLevelInfo(VIP_ID_BATTKE_SKIP, v);
        if (info && info->payCount == 1) return info->vipLevel;
    }
    return 1;
}

}  // namespace

BattleControls::BattleControls(Battle& battle) : battle_(battle) {}

void BattleControls::buildSkip() {
    times_ = kSkipCountdown;
    canSkipBattle_ = false;
    // The old countdown stops before its button and label are replaced, or it would go on lowering
    // the fresh times_ beside the new timer.
    countdown_.stop();
    for (const Handle<Node>& old : {Handle<Node>(skipBattle_), Handle<Node>(vipTip_)}) {
        if (old) old->removeFromParent();
    }
    // Only measured, not added to the field: the skip leaves room for the speed button even when
    // that is not offered. On a screen 960 wide, with a speed picture of 100 (80 when scaled) and
    // a skip of 120, the skip's centre is at 796 and its right edge at 856, 12 short of the speed
    // button's left edge at 868.
    const QImage probe(Resource::RES_BATTLE_SPEED_OFF);
    const float speedWidth = probe.w() * kSpeedScale;
    auto& skip = battle_.add<QButton>(Resource::RES_BATTLE_SKIP).z(kControlZ).hidden().get();
    skip.setPos(sw() - kCorner * 2 - speedWidth - skip.w() / 2, sh() - kCorner - skip.h() / 2);
    skip.onClicked = [this] { pressSkip(); };
    skipBattle_ = skip;
    vipTip_ = battle_
                  .add<QLabel>("VIP" + std::to_string(lowestSkipLevel()) + "级\n可跳过战斗",
                               plain(20, COLOR_YELLOW).shadowed())
                  .z(kControlZ)
                  .hidden()
                  .at(skip.right() - 10, skip.y(), ANCHOR_RIGHTCENTER);
    // A battlefield's sky can be as light as the words, so they stand on a dark band.
    vipTip_->add<QPanel>(Resource::RES_TEXT_BG, vipTip_->w() + 16, vipTip_->h() + 8).z(-1).centered();
    // Shadowed like the VIP words, for the same light skies.
    skipTip_ = skip.add<QLabel>(skipCountdown(times_, true), plain(20).shadowed())
                   .hidden()
                   .at(skip.w() / 2, 0, ANCHOR_TOPCENTER);

    BattleContext& context = battleContext();
    using enum BattleRequestType;
    // Without the right, only the hint appears; the skip stays hidden and no countdown runs.
    if (!holdsSkip()) return vipTip_->setVisible(true);
    // Fights other than common and elite stages count as passed, so the right alone is enough for
    // them. A stage fight keeps the value it came with, and if not passed shows neither button nor
    // hint.
    if (context.requestBattleType != TYPE_COMMON_STAGE && context.requestBattleType != TYPE_ELITE_STAGE) {
        context.isPass = true;
    }
    if (!context.isPass) return;
    skipTip_->setVisible(true);
    skip.setVisible(true);
    // Visible but grey and disabled, so the player sees the seconds run down before it can be
    // pressed.
    skip.setImageButtonGray();
    skip.setEnabled(false);
    canSkipBattle_ = true;
    countdown_ = battle_.scheduleFunc([this] { openSkipButton(); }, 1);
}

void BattleControls::openSkipButton() {
    --times_;
    // The timer runs on after the button opens, and times_ falls below zero until pressSkip()
    // stops it; therefore the tests ask for more than zero and not for zero itself.
    if (times_ > 0) return skipTip_->setString(skipCountdown(times_, false));
    if (battle_.isFinishedBattle() || !skipBattle_) return;
    skipBattle_->setImageButtonNormal();
    skipBattle_->setEnabled(true);
    skipTip_->setVisible(false);
}

void BattleControls::pressSkip() {
    // Asked again at the press, since the last film may have opened the result while the button
    // was still on the screen.
    if (!canSkipBattle_ || battle_.isFinishedBattle() || times_ > 0) return;
    countdown_.stop();
    battle_.skip();
}

void BattleControls::buildRound(int cards) {
    removeRound();
    // At least one card, whatever the caller counted.
    cards_ = std::max(cards, 1);
    auto& round = battle_.add<QImage>(Resource::RES_ROUND_BG).z(kControlZ).get();
    round.setAnchor(ANCHOR_TOPCENTER);
    round.setPos(sw() / 2, sh());
    round_ = round;
    // A quarter of the width, used from both edges: on a board 400 wide the current round stands
    // at 100 and the last one at 300.
    const float third = round.w() / 4;
    auto& counter = round.add<QTurnpageNumber>(1, cards_).at(third, round.h() * 0.42f);
    counter.setScale(0.6f);
    counter.setTurnDelay(kTurnTime);
    counter_ = counter;
    round.add<QImage>(Resource::RES_ROUND_CURR).scale(0.85f).at(third, round.h() * 0.86f);
    round.add<QRoundNumber>(kLastRound).scale(0.6f).at(round.w() - third, round.h() * 0.42f);
    round.add<QImage>(Resource::RES_ROUND_MAX).scale(0.85f).at(round.w() - third, round.h() * 0.86f);
}

void BattleControls::removeRound() {
    if (round_) round_->removeFromParent();
    // Reset with the board, so that the next fight's first attack in round 1 does not turn a card.
    currRound_ = 1;
}

void BattleControls::enterRound(int round) {
    if (round == currRound_) return;
    // Noted even without a counter, so that currRound() stays right for its callers.
    currRound_ = round;
    if (counter_) counter_->turnToNext();
}

void BattleControls::rebuildCounter() {
    if (!round_ || !counter_) return;
    // Place and scale are read before the old counter goes; the new one begins at 1 and is set to
    // the current round below.
    const Point at = counter_->pos();
    const float scale = counter_->scaleX();
    counter_->removeFromParent();
    auto& counter = round_->add<QTurnpageNumber>(1, cards_).scale(scale).at(at);
    counter.setTurnDelay(kTurnTime);
    counter.setNumber(currRound_);
    counter_ = counter;
}

void BattleControls::buildSpeed(bool offered) {
    // A display that does not offer the button leaves an existing one as it is.
    if (!offered) return;
    removeSpeed();
    const bool on = speedState().battleSpeedUpState == 1;
    auto& button = battle_.add<QButton>(on ? Resource::RES_BATTLE_SPEED_ON : Resource::RES_BATTLE_SPEED_OFF)
                       .z(kControlZ)
                       .scale(kSpeedScale)
                       .get();
    button.setPos(sw() - kCorner - button.w() * kSpeedScale / 2, sh() - kCorner - button.h() * kSpeedScale / 2);
    button.onClicked = [this] { toggleSpeed(); };
    speedButton_ = button;
    // The choice of an earlier fight is applied again here, because the end of a battle resets the
    // pace.
    battleTiming().setSpedUp(on);
}

void BattleControls::toggleSpeed() {
    // Below the required level the press only shows a message; state, picture and pace stay
    // unchanged.
    if (player().level < commonData().battleSpeedUpLevel) {
        return Dialog::openErrorMessage(std::to_string(commonData().battleSpeedUpLevel) + strings::battle_level_tip);
    }
    // A reference into the shared state, so the next buildSpeed() starts from this choice.
    int& state = speedState().battleSpeedUpState;
    state = state == 0 ? 1 : 0;
    speedButton_->setPushUpImage(state == 1 ? Resource::RES_BATTLE_SPEED_ON : Resource::RES_BATTLE_SPEED_OFF);
    battleTiming().setSpedUp(state == 1);
}

// Takes away the button alone; the pace is reset by the battle where it ends.
void BattleControls::removeSpeed() {
    if (speedButton_) speedButton_->removeFromParent();
}

void BattleControls::buildBoardButton() {
    // The old button goes before the switch is asked, so one built earlier does not remain after
    // the switch is turned off.
    if (boardButton_) boardButton_->removeFromParent();
    if (!route::SkillBoard::show) return;
    auto& button = battle_.add<QButtonGreen>(kBoardButton).z(kControlZ).get();
    button.setPos(kCorner + button.w() / 2, sh() - kCorner - button.h() / 2);
    button.onClicked = [] { open(route::SkillBoard{}); };
    boardButton_ = button;
}

}  // namespace velmoran
