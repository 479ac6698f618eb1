/*
 * Runs the board on which treasure carriers cross the screen and can be robbed. The constructor
 * asks for a batch, init builds the fixed parts, and yunBaoRefurbish draws carriers and counters
 * from the shared record that attendActivityData returns. Sprites, the own run's clock and the rob
 * handler know a carrier by its index in that record's list, so sprites must not outlive the list
 * they were drawn from. Between batches one-second timers keep the times moving. Going back and
 * robbing both stop the clocks and clear inst before the next screen opens.
 */
#include "features/modes/escort/sky_xun_bao.h"

#include <algorithm>

#include "core/runtime.h"
#include "features/modes/escort/escort_data.h"
#include "features/modes/escort/escort_strips.h"
#include "model/escort.h"
#include "model/player.h"
#include "shell/fights.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/tips/tip_subjects.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/widgets/currency_bar.h"
#include "ui/hour_glass.h"
#include "ui/notice_ui.h"
#include "ui/title_plate.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kStripHeight = 320;
/// The strip reaches below the screen; this much of it shows.
constexpr float kStripShown = 200;
constexpr float kCentreShare = 0.3f;
constexpr Color kLineColour{0, 255, 0};
constexpr int kLowest = 400;  // of the carriers' heights, in thousandths of the screen
constexpr int kHighest = 800;
// The same second in two units: kTick spaces the timers, kTick_ms is what each tick passes on to
// the carriers. Change them together, or the times drift from the clock.
constexpr Seconds kTick = 1;
constexpr int64_t kTick_ms = 1000;
/// More would stand on one another across the road; the later ones of a batch stay off the board.
constexpr int kMostCarriers = 50;

constexpr auto kRules =
    "活动介绍|寻宝：宝物分为福、禄、寿、喜、财五种品质，品质越高，运送成功后的奖励越丰厚。\n"
    "运宝：每次运宝需要20分钟，每天可以运宝3次。\n"
    "打劫：只能看到等级相差15级以内的玩家，打劫成功可以抢走对方的一部分铜钱，两次打劫之间需要间隔5分钟。"
    "||帮派玩法|"
    "护送：加入帮派的玩家运宝时，可以请一位帮派成员护送，护送者的等级最多比自己高15级；每位成员每天可以护送3次。"
    "运宝被打劫时由护送者代为迎战；没有被打劫的宝物送达后，护送者可得到奖励的10%"
    "，被打劫则没有奖励。只有喜和财品质的宝物可以请人护送。";

/// A carrier on the board. A touch that began on it counts as a tap when it ends, however far it moved.
class SkyBaoWuUnit : public QWidget {
public:
    // The unit takes the size of its picture, which yunBao then uses to keep the sprite within the
    // screen's edges.
    SkyBaoWuUnit(const std::string& picture, int position) : id(position) {
        auto& image = add<QImage>(picture).get();
        setSize(image.size());
        image.setPos(middle());
        setEnableTouch(true, true);
    }

    void onTouchMoved(const Touch& /*touch*/) override {}
    void onTouchEnded(const Touch& /*touch*/) override { click(); }

    int id;  // its place in the board's list
};

/// Whether the boards of this run have seeded the dice.
struct BoardRun {
    bool seeded = false;
};

int32_t randomHeightShare() {
    return runtime().random.between(kLowest, kHighest);
}

/// The fight of a robbery, whose request has gone already.
void requestBattleFromSky() {
    // The result type has to be the one addEscortResult registers its page under, or a won robbery
    // would end without the loot page.
    Fights::current().begin({.requestBattleType = BattleRequestType::TYPE_SKY_TREASURE,
                             .battleResultType = BattleResultType::Robbery,
                             .returnFunctionId = FUNCTION_SKYXUNBAO},
                            Protocol::CHARGEDART_LootRequest);
}

}  // namespace

uint64_t boardSeed(int64_t secondsSince1970) {
    uint64_t seed = 0;
    // For example 1700000123 gives 3210000071 and one second later 1700000124 gives 4210000071, so
    // neighbouring seconds lie far apart. Zeros at the end vanish, 120 giving 21, and a time of
    // zero or less gives 0. An int64_t has at most 19 digits, so the reversed number fits in 64
    // unsigned bits.
    for (auto seconds = static_cast<uint64_t>(std::max<int64_t>(secondsSince1970, 0)); seconds > 0; seconds /= 10) {
        seed = seed * 10 + seconds % 10;
    }
    return seed;
}

void seedBoardDice() {
    // The exchange sets the mark and returns what it was before, so a second board in the same run
    // goes on with the dice as they stand instead of starting them again.
    if (!std::exchange(runState<BoardRun>().seeded, true)) runtime().random = Random(boardSeed(runtime().clock.now()));
}

SkyXunBao::SkyXunBao() : QLayer(kTransparent) {
    publishAs(inst);
    seedBoardDice();
    request();
    // The board has no way back before its first list, so a list refused or never answered ends the visit.
    backToHubWhenUnanswered<CHARGEDART_InitRequest>(*this, [this] { return !isFirst_; });
}

void SkyXunBao::request() {
    sendRequest(CHARGEDART_InitRequest{});
}

void SkyXunBao::init() {
    add<QBackground>(Resource::RES_XUNBAO_BACKGROUND);
    // The carriers, drawn later at the same height, cross over the title and the buttons.
    add<QFunctionTitle>(strings::xunbao_skyXunBao);
    auto& back = add<QButtonBackToSky>().get();
    back.onClicked = [this] {
        stopClocks();
        dropCarriers();
        // Cleared before the hub opens: carrierArrived and tickCoolDown test inst and do nothing
        // from here on.
        inst = nullptr;
        open(route::Home{});
    };
    auto& premium = add<PurseLabel>(Currency::Tianbi).z(20).at(16, sh() - 24, ANCHOR_LEFTCENTER);
    tianbi_ = premium;
    tongbi_ = add<PurseLabel>(Currency::Tongbi).z(20).at(premium.right() + 40, sh() - 24, ANCHOR_LEFTCENTER);
    // The strip has to stand before the calls below: yunBaoRefurbish writes to its labels and may
    // disable its start button, and the chat and news hang on bgImg_.
    buildStrip();
    buildButtons();
    refreshChatInfo();
    yunBaoRefurbish();
    refreshYunBaoInfo();
}

void SkyXunBao::buildStrip() {
    auto& strip = add<QPanelDialog>(sw(), kStripHeight).at(0, kStripShown, ANCHOR_TOPLEFT);
    bgImg_ = strip;
    const float centreWidth = sw() * kCentreShare;
    const float top = strip.h() - 14;
    auto& centre = strip.add<QPanelT1>(centreWidth, kStripShown - 24).at(sw() / 2, top, ANCHOR_TOPCENTER);
    btImg_ = centre;
    // On a screen 1000 wide the centre takes 300, from 350 to 650, and each side panel 335: from 8
    // to 343 on the left and from 657 to 992 on the right.
    const float sideWidth = (sw() - centreWidth) / 2 - 15;
    strip.add<QPanelText>(sideWidth, kStripShown - 24).at(8, top, ANCHOR_TOPLEFT);
    strip.add<QPanelText>(sideWidth, kStripShown - 24).at(sw() - 8, top, ANCHOR_TOPRIGHT);

    const LabelStyle line = plain(20, kLineColour).shadowed({1, -1}, kBlack);
    const float middle = centre.w() / 2;
    const float lineTop = centre.h() - 22;
    xunBaoNum_ = centre.add<QLabel>(" ", line).at(middle, lineTop);
    daJieNum_ = centre.add<QLabel>(" ", line).at(middle, lineTop - 28);
    yunBaoTime_ = centre.add<QLabel>(" ", line).at(middle, lineTop - 56);
    addRule(centre, centre.w() - 24, {middle, lineTop - 80});
    auto& start = centre.add<QButtonGreen>("开始寻宝").at(middle, 40);
    start.onClicked = [this] { startCarry(); };
    start.setEnabled(attendActivityData().carrycout > 0);
    yunBaoBtn = start;
}

void SkyXunBao::buildButtons() {
    const float y = sh() - 48;
    auto& rules = add<QButton>(Resource::RES_XUNBAO_EXPLAIN_BTN, strings::xunbao_show,
                               ButtonOptions{.title = heading(18).outlined()})
                      .at(sw() - 200, y);
    rules.putTitleOnRim();
    rules.onClicked = [this] { showRules(); };
    auto& change =
        add<QButton>(Resource::RES_XUNBAO_CHANGE_BTN, "换一批", ButtonOptions{.title = heading(18).outlined()})
            .at(sw() - 290, y);
    change.putTitleOnRim();
    change.onClicked = [this] {
        // The old sprites go before the request does, so that no tap can use an old index on the
        // new list.
        dropCarriers();
        Dialog::openWaiting(findGuideParent(), strings::sys_pleaseWaiting);
        request();
    };
}

void SkyXunBao::showRules() {
    // The notice is opened from a callback, so the callback holds a handle to the board and shows
    // nothing if the board has gone by then.
    Dialog::openWitingForFunc(strings::sys_pleaseWaiting, [self = Handle<SkyXunBao>(*this)] {
        if (self) showUI(make<NoticeUI>("玩法说明", kRules));
    });
}

void SkyXunBao::dropCarriers() {
    // The sprites all stand on this one layer and leave with it; the cleared handle makes
    // yunBaoRefurbish add a new one.
    if (layer_) layer_->removeFromParent();
    layer_ = nullptr;
}

void SkyXunBao::refreshResources() {
    // The purses exist only after init; a call before that does nothing.
    if (tianbi_) tianbi_->refreshResource();
    if (tongbi_) tongbi_->refreshResource();
}

void SkyXunBao::yunBaoRefurbish() {
    const AttendActivityData& board = attendActivityData();
    refreshResources();
    // A layer that still stands is drawn on again with its old sprites, so dropCarriers has to
    // come before a further batch.
    if (!layer_) layer_ = add<QWidget>(winSize()).z(0).at({}, ANCHOR_BOTTOMLEFT);
    // The own run's clock reads a place in the list, which this batch may have moved: only drawing it restarts it.
    timeAni_.stop();
    // Cleared for a batch without the own run; initBaoWu sets the index and shows the label again
    // when it meets the player's carrier.
    myId_.reset();
    yunBaoTime_->setVisible(false);
    initBaoWu();
    // Stopped before the new timer starts, so that after several batches the times still move one
    // second per second.
    allBaoTime_.stop();
    allBaoTime_ = scheduleFunc([this](Seconds) { tickAll(); }, kTick);
    xunBaoNum_->setString(strings::xunbao_spareXunBao(board.carrycout));
    // While a cool-down runs, its label is left to tickCoolDown, which counts this copy down.
    daJieTime_ = board.time;
    if (daJieTime_ <= 0) {
        daJieNum_->setString(strings::xunbao_spareDaJie(board.lootedcout));
    } else {
        canDaJieTime_.stop();
        canDaJieTime_ = scheduleFunc([this](Seconds) { tickCoolDown(); }, kTick);
    }
}

void SkyXunBao::initBaoWu() {
    const std::vector<TotalPlayerInfo>& carriers = attendActivityData().infos;
    int others = 0;
    for (size_t position = 0; position < carriers.size(); ++position) {
        const TotalPlayerInfo& carrier = carriers[position];
        // A carrier whose time is out of its crossing ends the list here.
        if (carrier.surplusTime == 0 || carrier.surplusTime > TotalPlayerInfo::kTotalTimeMs) return;
        const bool own = carrier.myselfID == player().id;
        // The own carrier is not counted, and the loop goes on past the limit: with 60 others
        // ahead of it, the first 50 are drawn, ten are skipped and the player's own still appears.
        if (!own && others++ >= kMostCarriers) continue;
        if (own) {
            // No second run while one is on the road; carrierArrived opens the button again.
            yunBaoBtn->setEnabled(false);
            myId_ = int(position);
            yunBaoTime_->setVisible(true);
            timeAni_.stop();
            timeAni_ = scheduleFunc([this](Seconds) { tickOwnRun(); }, kTick);
        }
        // The index in the list is passed, not the number drawn, so skipped carriers do not shift
        // what a tap refers to.
        yunBao(carrier, int(position));
    }
}

void SkyXunBao::yunBao(const TotalPlayerInfo& carrier, int position) {
    auto& sprite = layer_->add<SkyBaoWuUnit>(carrier.iconFile(), position).get();
    const float width = sprite.w();
    const float y = sh() * float(randomHeightShare()) / 1000;
    const auto left = double(carrier.surplusTime);
    const double done = (double(TotalPlayerInfo::kTotalTimeMs) - left) / double(TotalPlayerInfo::kTotalTimeMs);
    // The centre runs from half a width inside the left edge to half a width inside the right.
    // With a quarter of the time left, on a screen 1000 wide and with a sprite 100 wide, it starts
    // at 0.75 * 900 + 50 = 725 and ends at 950.
    sprite.setPos(float(done * (sw() - width)) + width / 2, y);
    sprite.onClicked = [this, position] { rob(position); };
    const bool own = carrier.myselfID == player().id;
    // The time left is in milliseconds and moveTo takes seconds. The arrival is reported before
    // the sprite removes itself.
    sprite.runAction(act::sequence({act::moveTo(left / 1000, {sw() - width / 2, y}),
                                    act::call([this, own] { carrierArrived(own); }), act::remove()}));
}

void SkyXunBao::carrierArrived(bool own) {
    // Other carriers' arrivals change nothing on the screen; only the own one frees the start
    // button.
    if (!own || !inst) return;
    yunBaoBtn->setEnabled(true);
    yunBaoBtn->setClickEnabled(true);
}

void SkyXunBao::tickAll() {
    // Works on the shared record by reference, because tickOwnRun and rob read the times from
    // there.
    for (TotalPlayerInfo& carrier : attendActivityData().infos) carrier.cycle(kTick_ms);
}

void SkyXunBao::tickOwnRun() {
    const std::vector<TotalPlayerInfo>& carriers = attendActivityData().infos;
    // Every new list is drawn at once and places the own carrier anew, so this only guards the index.
    if (!myId_ || size_t(*myId_) >= carriers.size()) return timeAni_.stop();
    // Milliseconds cut down to whole seconds: 61500 shows as 61.
    const int64_t seconds = carriers[size_t(*myId_)].surplusTime / 1000;
    if (seconds < 0) {
        yunBaoTime_->setVisible(false);
        return timeAni_.stop();
    }
    yunBaoTime_->setString(strings::xunbao_yunhui(QHourGlass::getTimeString(Seconds(seconds))));
}

void SkyXunBao::tickCoolDown() {
    if (!inst) return;
    // With 3 seconds to wait, three ticks show 3, 2 and 1; the fourth finds 0 and puts the number
    // of robberies left in their place.
    if (daJieTime_ > 0) {
        daJieNum_->setString(format("%s后可以打劫", QHourGlass::getTimeString(Seconds(daJieTime_))));
        --daJieTime_;
        return;
    }
    // Written back to the record, since yunBaoRefurbish reads the cool-down from there and would
    // otherwise start it again.
    attendActivityData().setTime(0);
    daJieNum_->setString(strings::xunbao_spareDaJie(attendActivityData().lootedcout));
    canDaJieTime_.stop();
    daJieTime_ = -1;
}

void SkyXunBao::stopClocks() {
    timeAni_.stop();
    allBaoTime_.stop();
    canDaJieTime_.stop();
}

void SkyXunBao::startCarry() {
    // The button is disabled for two reasons, no runs left or a run on the road; the counter tells
    // which message fits.
    if (!yunBaoBtn->enabled()) {
        if (attendActivityData().carrycout <= 0) return Dialog::openErrorMessage("寻宝次数已经用完啦！");
        return Dialog::openErrorMessage("您正在运宝，不能重复运宝哟！");
    }
    sendAndWait(CHARGEDART_GetChargeDartQualityRequest{});
}

void SkyXunBao::rob(int position) {
    const std::vector<TotalPlayerInfo>& carriers = attendActivityData().infos;
    // A sprite is dropped with the list it was drawn from, so this only guards the index.
    if (size_t(position) >= carriers.size()) return;
    // A copy, because the callback runs when the player picks an action, and the list may have
    // been replaced by then.
    const TotalPlayerInfo carrier = carriers[size_t(position)];
    ItemTips::showTips(carrier, *this, {SKY_YUNBAO_SCENE}, [this, carrier](TipAction action) {
        // The tip can report other actions; the board acts only on a robbery.
        if (action != TipAction::Rob) return;
        // Tested when the robbery is chosen, not when the tip opens, so the count is the one that
        // holds at that moment.
        if (attendActivityData().lootedcout <= 0) return Dialog::openErrorMessage(strings::xunbao_dajieNum);
        stopClocks();
        const bool god = carrier.qualityValue == TreasureQuality::GodOfWealth;
        sendRequest(CHARGEDART_LootRequest{carrier.myselfID, god ? 1 : 0});
        escortState().quality = carrier.myselfID;
        // Stored in the shared escort state, since the board is left before the fight has an
        // outcome.
        escortState().lootMsg = strings::tips_lootMsg(carrier.myselfName, treasureName(convoyKind(carrier)));
        inst = nullptr;
        requestBattleFromSky();
    });
}

void SkyXunBao::refreshChatInfo() {
    // While the timer waits, further calls do nothing. The lines are read when it fires, so those
    // that came in between are drawn too.
    if (!chatInfoDue_.running()) chatInfoDue_ = scheduleFuncOnce([this] { buildChatInfo(); }, 0);
}

void SkyXunBao::buildChatInfo() {
    // Chat can arrive before init has built the strip; init asks for the chat itself once the
    // strip stands.
    if (!bgImg_) return;
    if (touchLayer_) touchLayer_->removeFromParent();
    // Five narrower than the side panel beneath: on a screen 1000 wide it spans 12 to 342, inside
    // the panel's 8 to 343.
    const float width = (sw() - sw() * kCentreShare) / 2 - 20;
    auto& strip = bgImg_->add<QWidget>(width, kEscortStripHeight).z(2).at(12, bgImg_->h() - 18, ANCHOR_TOPLEFT);
    strip.setEnableTouch(true, true);
    strip.onClicked = [] { open(route::Chat{}); };
    drawChatLines(strip);
    touchLayer_ = strip;
}

void SkyXunBao::setChatMsg(const std::vector<std::string>& lines) {
    std::vector<std::string>& news = escortState().chatMsg;
    // Only the newest few are ever drawn, so only they are kept, however much news a long stay brings.
    const size_t taken = std::min(lines.size(), EscortState::kNewsShown);
    news.insert(news.end(), lines.end() - std::ptrdiff_t(taken), lines.end());
    // If four are kept, three are held and six arrive, the last four of the six are added, making
    // seven, and the three at the front go.
    if (news.size() > EscortState::kNewsShown) news.erase(news.begin(), news.end() - EscortState::kNewsShown);
    refreshYunBaoInfo();
}

void SkyXunBao::refreshYunBaoInfo() {
    const std::vector<std::string>& news = escortState().chatMsg;
    // News that comes before the strip stands stays in the escort state, and init draws it.
    // Without any news an earlier strip is left in place.
    if (news.empty() || !bgImg_) return;
    if (rightLayer_) rightLayer_->removeFromParent();
    const float width = (sw() - sw() * kCentreShare) / 2 - 20;
    auto& strip = bgImg_->add<QWidget>(width, kEscortStripHeight).z(2).at(sw() - 12, bgImg_->h() - 18, ANCHOR_TOPRIGHT);
    drawNewsLines(strip, news);
    rightLayer_ = strip;
}

void SkyXunBao::onEnter() {
    QLayer::onEnter();
    // Needed again because onExit clears the handle.
    publishAs(inst);
    guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
    gc();
}

void SkyXunBao::onExit() {
    QLayer::onExit();
    stopClocks();
    inst = nullptr;
}

void SkyXunBao::onCleanup() {
    QLayer::onCleanup();
    gc();
}

}  // namespace velmoran
