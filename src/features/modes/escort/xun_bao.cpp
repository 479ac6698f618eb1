/*
 * Lets the player raise a treasure's quality, choose a guard and start the run. The constructor
 * takes quality and rewards from xunBaoData and either lets a light roll over the cards until it
 * rests on that quality or shows it at once. Later changes come in through RefreshQuality, which
 * brings buttons, price and highlight into line. A guard arrives from the guild list through
 * chooseGuard and stays in escort_ until start sends the id or dropGuard forgets it. While the
 * light rolls, setRolling locks the buttons, the way back included.
 */
#include "features/modes/escort/xun_bao.h"

#include "content/amount.h"
#include "features/modes/escort/escort_data.h"
#include "features/modes/escort/escort_strips.h"
#include "model/escort.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/hand_tip.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kGap = 100;
constexpr Size kDialog{XunBaoCard::kSize.width * XunBao::kCards + kGap, QDialog::STD_SIZE.height * 1.2f};
constexpr uint8_t kBackdrop = 150;
constexpr float kPanelWidth = 300;  // of the guard's and the run's halves
constexpr Seconds kRollTick = 0.02;
// Ticks between two moves of the light; rollTick shortens and later lengthens this distance.
constexpr int kRollStep = 20;
// 220 ticks of 0.02 seconds are 4.4 seconds.
constexpr int kStopAfter = 220;  // ticks before the roulette may stop
constexpr int kSlowFrom = 110;   // ticks before the steps grow again
constexpr auto kNoRuns = "今日运宝次数已经用完啦！";

// The cards stand in the order of the enum's values, so a cast leads from card to quality and
// indexOf leads back.
TreasureQuality qualityAt(int index) {
    return static_cast<TreasureQuality>(index);
}

// A quality outside the five cards is held on the nearest, so that the roll still comes to rest on a card.
int indexOf(TreasureQuality quality) {
    return std::clamp(static_cast<int>(quality), 0, XunBao::kCards - 1);
}

bool runsLeft() {
    return attendActivityData().carrycout > 0;
}

// A reward list shorter than the five cards pays nothing on the cards it leaves out.
int32_t rewardOf(int index) {
    const std::vector<int32_t>& values = xunBaoData().value;
    return size_t(index) < values.size() ? values[size_t(index)] : 0;
}

}  // namespace

XunBao::XunBao() : QDialog(strings::skyact_treasureHunt, kDialog, kBlack.withAlpha(kBackdrop)) {
    publishAs(inst);
    // Read before the panels are built, since buildRunPanel shows the reward for it.
    quality_ = xunBaoData().quality;
    const Point corner = inner(ANCHOR_TOPLEFT);
    const float cardsWidth = XunBaoCard::kSize.width * kCards;
    const float left = corner.x + (contentWidth() - cardsWidth) / 2;
    for (int index = 0; index < kCards; ++index) {
        xunbaoUnits_[size_t(index)] =
            add<XunBaoCard>(qualityAt(index), rewardOf(index))
                .at(left + XunBaoCard::kSize.width * float(index), corner.y - 6, ANCHOR_TOPLEFT);
    }
    const float panelsY = corner.y - XunBaoCard::kSize.height - 16;
    buildGuardPanel(corner.x + 20, panelsY);
    buildRunPanel(corner.x + contentWidth() / 2 + 10, panelsY);
    if (quality_ != TreasureQuality::Cai) putBestEffect();
    if (quality_ == TreasureQuality::Cai) shuXinBtn_->setEnabled(false);
    // The glow placed above goes again for a player below bestLevel, who may not jump straight to
    // the best quality.
    if (player().vipLevel < bestLevel()) removeBestEffect();
    refreshCost();
    // The outcome is in quality_ already; the roll only shows it. The buttons are set for it when
    // the light stops.
    if (xunBaoData().refresh == 1) {
        Dialog::openConfirmOneBtn(strings::xunbao_freeRefurbish(xunBaoData().remainTime),
                                  whileAlive([this] { startRoll(); }), *this);
    } else {
        setButtonStates(quality_);
        highlight(indexOf(quality_));
    }
    onClosed = [this] { popClose(); };
}

void XunBao::buildGuardPanel(float x, float y) {
    auto& caption = add<QLabel>(strings::xunbao_huSong, plain(20).shadowed()).at(x, y, ANCHOR_TOPLEFT);
    huSongName_ = add<QLabel>(" ", plain(20, COLOR_YELLOW).shadowed()).at(caption.right() + 8, y, ANCHOR_TOPLEFT);
    addRule(*this, kPanelWidth, {x + 150, y - 40});
    auto& button = add<QButtonGreen>("帮派护送").at(x + 150, y - 80);
    button.onClicked = [this] { guard(); };
    huSongBtn_ = button;
}

void XunBao::buildRunPanel(float x, float y) {
    add<QLabel>(strings::xunbao_yunBaoTime(xunBaoData().chargedarttime / 60), plain(20).shadowed())
        .at(x, y, ANCHOR_TOPLEFT);
    const std::string reward = strings::xunbao_carryReward2(returnResNum(rewardOf(indexOf(quality_))));
    huSongPrize_ = add<QLabel>(reward, plain(20).shadowed()).at(x, y - 28, ANCHOR_TOPLEFT);
    addRule(*this, kPanelWidth, {x + 150, y - 60});
    auto& refreshButton = add<QButtonGreen>(strings::pantao_shuXin).at(x + 70, y - 95);
    refreshButton.onClicked = [this] { refresh(); };
    shuXinBtn_ = refreshButton;
    shuXinCost_ = add<QLabel>(" ", plain(18, COLOR_YELLOW).shadowed()).at(x + 70, y - 130);
    auto& startButton = add<QButtonGreen>(strings::xunbao_startCarry).at(x + 230, y - 95);
    startButton.onClicked = [this] { start(); };
    yunbaoBtn = startButton;
}

int XunBao::bestLevel() const {
    const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_TREASURE_REFRESH_DIRECTLY);
    // Without an entry the answer is 0, which a player without VIP levels meets too.
    return next ? next->vipLevel : 0;
}

void XunBao::putBestEffect() {
    // One glow at a time. It hangs on the last card, so the cards have to exist first.
    if (guideArrow_) return;
    auto& effect = HandTip::over(*xunbaoUnits_.back(), HandTip::Look::Glow);
    effect.onClicked = [this] { refreshToBest(); };
    guideArrow_ = effect;
}

void XunBao::removeBestEffect() {
    if (guideArrow_) guideArrow_->removeFromParent();
    guideArrow_ = nullptr;
}

// Works from the quality passed in, not from quality_, because RefreshQuality calls it before
// storing the new value.
void XunBao::setButtonStates(TreasureQuality quality) {
    if (quality == TreasureQuality::Cai) {
        shuXinBtn_->setEnabled(false);
        removeBestEffect();
    } else {
        // A reply that brings the treasure down from 财 opens the refresh again, which would else say it is the best.
        shuXinBtn_->setEnabled(true);
        shuXinBtn_->setClickEnabled(true);
    }
    if (player().vipLevel >= bestLevel()) {
        const VIPInfo counters = vipTables().countersOf(VIP_ID_TREASURE_REFRESH_DIRECTLY);
        // The glow returns only while payCount is 1, the treasure is not yet 财 and no glow is up.
        if (counters.payCount == 1 && quality != TreasureQuality::Cai && !guideArrow_) putBestEffect();
    } else {
        removeBestEffect();
    }
    // Only 喜 and 财 in a guild may be guarded. If the quality falls below them, a guard already
    // chosen is dropped as well, so start does not send the id.
    const bool guarded = quality == TreasureQuality::Xi || quality == TreasureQuality::Cai;
    if (player().guildId != 0 && guarded) {
        huSongBtn_->setEnabled(true);
        huSongBtn_->setClickEnabled(true);
    } else {
        huSongBtn_->setEnabled(false);
        dropGuard();
    }
}

void XunBao::dropGuard() {
    // Undoes chooseGuard. Title, name and escort_ have to change together: guard() decides by
    // escort_ whether a tap cancels, and the title tells the player so.
    huSongBtn_->setTitle("帮派护送");
    huSongName_->setString(" ");
    escort_.reset();
}

void XunBao::highlight(int index) {
    for (int card = 0; card < kCards; ++card) xunbaoUnits_[size_t(card)]->setHighlighted(card == index);
    // The reward follows the lit card, so during a roll it changes with every move of the light.
    huSongPrize_->setString(strings::xunbao_carryReward2(returnResNum(rewardOf(index))));
    huSongPrize_->setTint(treasureColor(qualityAt(index)));
}

void XunBao::refreshCost() {
    // Read from the VIP counters each time; RefreshQuality calls this again in case the price has
    // moved on.
    shuXinCost_->setString(format("花费：%d天币", vipTables().countersOf(VIP_ID_TREASURE_REFRESH).payCost));
}

void XunBao::refresh() {
    if (!runsLeft()) return Dialog::openErrorMessage(kNoRuns);
    if (!shuXinBtn_->enabled()) return Dialog::openErrorMessage("品质已经最高，快运宝吧!");
    const int32_t cost = vipTables().countersOf(VIP_ID_TREASURE_REFRESH).payCost;
    // Having exactly the price is enough.
    if (cost > player().currency) return Dialog::showTianbi();
    sendAndWait(CHARGEDART_RefreshQualityRequest{false}, {spent(cost, currency::kTianbi, "天界寻宝刷新")});
}

void XunBao::refreshToBest() {
    if (!runsLeft()) return Dialog::openErrorMessage(kNoRuns);
    const int32_t cost = vipTables().countersOf(VIP_ID_TREASURE_REFRESH_DIRECTLY).payCost;
    if (cost > player().currency) return Dialog::showTianbi();
    // The price is captured with the question, so the amount recorded is the one the player agreed
    // to. The glow goes before the request, which keeps a second tap from asking again;
    // setButtonStates may bring it back.
    Dialog::openConfirm(format("确定花费%d天币刷满品质吗？？", cost), whileAlive([this, cost] {
                            removeBestEffect();
                            sendAndWait(CHARGEDART_RefreshQualityRequest{true},
                                        {spent(cost, currency::kTianbi, "天界寻宝刷满", "固定价格")});
                            AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
                        }));
}

void XunBao::guard() {
    if (!huSongBtn_->enabled()) {
        if (quality_ != TreasureQuality::Xi && quality_ != TreasureQuality::Cai) {
            return Dialog::openErrorMessage("只有喜和财能用帮派护送！");
        }
        return Dialog::openErrorMessage("您的帮派没有人能帮您护送");
    }
    // After a roll the button is opened by quality alone, so the guild has to be tested here.
    if (player().guildId == 0) return Dialog::openErrorMessage("您的帮派没有人能帮您护送");
    // Comes before the test for runs, so a guard can be dismissed even when none are left.
    if (escort_) return dropGuard();
    if (!runsLeft()) return Dialog::openErrorMessage(kNoRuns);
    sendAndWait(ChartgeDartGetProtecterListRequest{});
}

void XunBao::chooseGuard(const EscortCandidate& guard) {
    escort_ = guard;
    huSongBtn_->setTitle("取消护送");
    huSongName_->setString(guard.name);
}

void XunBao::start() {
    if (!yunbaoBtn->enabled()) return;
    if (!runsLeft()) return Dialog::openErrorMessage(kNoRuns);
    // An id of 0 stands for a run without a guard.
    sendAndWait(CHARGEDART_StartRequest{escort_ ? escort_->id : 0});
    popClose();
}

void XunBao::RefreshQuality(int8_t result, TreasureQuality quality, const std::string& message) {
    setButtonStates(quality);
    refreshCost();
    quality_ = quality;
    // The result only picks the colour of the message, and other values show none; the quality is
    // taken over in each case.
    if (result == 1) Dialog::showFlyString(message, {0, 255, 0});
    if (result == 0) Dialog::showFlyString(message, {255, 0, 0});
    highlight(indexOf(quality));
}

void XunBao::setRolling(bool on) {
    for (QButton* button : {static_cast<QButton*>(shuXinBtn_.get()), static_cast<QButton*>(yunbaoBtn.get()),
                            static_cast<QButton*>(huSongBtn_.get())}) {
        button->setEnabled(!on);
        button->setClickEnabled(!on);
    }
    on ? backButton->setImageButtonGray() : backButton->setImageButtonNormal();
    backButton->setClickEnabled(!on);
}

void XunBao::startRoll() {
    setRolling(true);
    refreshing_ = true;
    movingLeft_ = false;
    // Starting at 1 keeps the first tick from counting as a multiple of the step; the first move
    // comes at 20.
    refreshTime_ = 1;
    step_ = kRollStep;
    // From index 0 the light starts on the drawn card; from any other it goes on where it stood.
    if (refreshIndex_ == 0) refreshIndex_ = indexOf(quality_);
    roll_ = scheduleFunc([this](Seconds) { rollTick(); }, kRollTick);
}

void XunBao::rollTick() {
    if (!refreshing_) return;
    // The light moves when the tick count is a multiple of the step. At 20 the step drops to 18,
    // so the next moves come at 36, 48, 56 and 60, until the step is 2. Past tick 110 it grows by
    // one per move, giving 112, 114, 116, 120 and ever longer waits.
    if (refreshTime_ % step_ == 0) {
        bool stopped = false;
        // Late enough and on the drawn card: since the light sweeps to and fro over all five, it
        // comes to that card after tick 220.
        if (refreshIndex_ == indexOf(quality_) && refreshTime_ > kStopAfter) {
            refreshing_ = false;
            refreshTime_ = 0;
            step_ = kRollStep;
            roll_.stop();
            stopped = true;
        }
        highlight(refreshIndex_);
        if (stopped) {
            // Opens every button, so the refresh and the guard are narrowed afterwards to what the
            // quality allows.
            setRolling(false);
            const bool best = quality_ == TreasureQuality::Cai;
            shuXinBtn_->setEnabled(!best);
            shuXinBtn_->setClickEnabled(!best);
            const bool guarded = best || quality_ == TreasureQuality::Xi;
            huSongBtn_->setEnabled(guarded);
            huSongBtn_->setClickEnabled(guarded);
        }
        if (refreshIndex_ >= kCards - 1) movingLeft_ = true;
        if (refreshIndex_ <= 0) movingLeft_ = false;
        // The light turns at both ends: 0, 1, 2, 3, 4, 3, 2. The index moves after the highlight,
        // so at the stop the lit card is the drawn one though the index is already one further.
        refreshIndex_ += movingLeft_ ? -1 : 1;
        if (refreshTime_ > kSlowFrom) {
            ++step_;
        } else if (step_ > 2) {
            step_ -= 2;
        }
        AudioManager::playEffect(Resource::RES_SOUND_RANDOM);
    }
    ++refreshTime_;
}

void XunBao::onExit() {
    QDialog::onExit();
    // A roll still under way ends with the dialog, so no later tick reaches its cards.
    roll_.stop();
    removeBestEffect();
    inst = nullptr;
}

}  // namespace velmoran
