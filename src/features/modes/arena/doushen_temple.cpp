/*
 * Builds and runs the arena hall: the row of opponents, the player's own panel, the prize panel
 * and the throne. The constructor asks for the list, and init builds the screen from doushenData()
 * once it is there. A challenge stores the present opponents and rank in the arena snapshot before
 * it sends anything; the next hall compares that snapshot with the new rank in replaceTargetRole.
 * Leaving without a challenge clears the snapshot, so no old result is replayed.
 */
#include "features/modes/arena/doushen_temple.h"

#include <cmath>

#include <fmt/format.h>

#include "content/amount.h"
#include "content/resource.h"
#include "content/strings.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "native/analytics.h"
#include "protocol/player_sync.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/scene_manager.h"
#include "shell/tutorial/guide_manager.h"
#include "ui/animation.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/icon_label.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/screen_stack.h"
#include "ui/title_plate.h"

namespace velmoran {
namespace {

constexpr float kInfoHeight = 196;
constexpr float kThroneRoom = 200;
constexpr float kRowTop = 96;  // from the screen's top, clear of the title's plate
constexpr float kLine = 30;
// A price equal to this hides the price label in createRoleInfo.
constexpr int kHiddenPrice = 2;
constexpr int kShownCoolDownBelowVip = 4;
// Added to the payCount of the next VIP level for the tip, so a payCount of 5 is told as 15.
constexpr int kVipTipExtra = 10;
constexpr float kTitleGap = 16;
// Charged for each minute begun in the record that goes with clearing the cool-down; challenge has
// the sum.
constexpr int kCoolDownPriceStep = 5;

// Puts an empty label right after its caption and returns that label, for setRoleInfo to fill. A
// caption 60 wide at x = 16 puts the value at 84 with the usual gap of 8.
QLabel& valueLabel(QWidget& panel, std::string_view caption, Point at, float gap = 8) {
    auto& title = panel.add<QLabel>(caption, plain(20, COLOR_YELLOW)).at(at, ANCHOR_LEFTCENTER);
    return panel.add<QLabel>("", plain(20)).at(at.x + title.w() + gap, at.y, ANCHOR_LEFTCENTER);
}

}  // namespace

DoushenTemple::DoushenTemple() : QLayer(kTransparent) {
    // The handle is set before the request goes out, so the hall can be found through inst by the
    // time an answer comes.
    publishAs(inst);
    announceHost(PopupHost::Arena, *this);
    setEnableTouch(true, true);
    request();
    // The hall has no way back before its list, so a list refused or never answered ends the visit.
    backToHubWhenUnanswered<BATTLE_RankListArenaRequest>(*this, [this] { return built_; });
}

void DoushenTemple::request() {
    sendAndWait(BATTLE_RankListArenaRequest{});
    // On the hall, which outlasts the loading screen that the list may find still up.
    Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
}

void DoushenTemple::init() {
    // A second answer changes nothing here. The flag is also what the constructor's check for an
    // unanswered request reads, so it has to be set as soon as building starts.
    if (built_) return;
    built_ = true;
    DoushenData& data = doushenData();
    const VIPInfo* counters = vipTables().findVipInfoById(VIP_ID_ARENA_TIME);
    // Without the counters the next challenge is shown as free.
    payCost_ = counters ? counters->payCost : 0;

    add<QBackground>(Resource::RES_DOUSHEN_BG).z(-10);
    auto& title = add<QFunctionTitle>(strings::doushen_title).get();
    auto& back = add<QButtonBackToSky>().get();
    back.onClicked = [] { switchToSceneById(SCENE_ID_HOME); };
    auto& rules = add<QButtonNoBorder>(strings::doushen_rewardRules).at(110, sh() - 34);
    rules.onClicked = [this] { createRule(); };
    // The question mark belongs to the button, though it stands beside its face.
    auto& mark = rules.add<QImage>(Resource::RES_DOUSHEN_WENHAO).at(-6, rules.h() / 2, ANCHOR_RIGHTCENTER);
    mark.setEnableTouch(true);
    mark.onClicked = [this] { createRule(); };
    auto& list = add<QButton>(Resource::RES_DOUSHEN_DOUSHENBANG, strings::doushen_List).at(270, sh() - 36);
    list.setDefaultEffect();
    // Just asks for the list; showDoushenList opens the dialog from the reply.
    list.onClicked = [] { sendAndWait(BATTLE_RankListTopTenRequest{}); };
    rankBtn = list;
    // On a narrow screen the title steps aside from the top list's button, which the middle would touch.
    title.setX(std::max(title.x(), list.right() + kTitleGap + title.w() / 2));
    firstPlayerPos_ = {sw() - kThroneRoom / 2, back.y() - back.h() - 150};

    // The order matters. createRoleInfo prints payCost_ and makes the labels that load fills
    // through setRoleInfo; load also places the throne at firstPlayerPos_ and sets btns and
    // rowPlace_, which replaceTargetRole needs. The rank-up therefore comes after both.
    createRoleInfo();
    load();
    replaceTargetRole();
    if (data.cdTimes > 0) startArenaCountdown();
}

// Makes the live row for load and the old row for the rank-up. Both stand at rowPlace_, so one
// covers the other exactly; load has to set that point first.
Owned<DoushenTempleRoleBtn> DoushenTemple::makeRow(const std::vector<ArenaOpponent>& opponents) {
    auto row = make<DoushenTempleRoleBtn>(opponents);
    row->setAnchor(ANCHOR_CENTER);
    row->setPos(rowPlace_);
    return row;
}

void DoushenTemple::load() {
    const DoushenData& data = doushenData();
    const float rowWidth = DoushenTempleRoleBtn::widthFor(5);
    rowPlace_ = {(sw() - kThroneRoom) / 2 + 10, sh() - kRowTop - ArenaCard::kSize.height / 2};
    // Keeps the row's left edge at least 10 from the screen's edge. On a screen 900 wide the
    // centre would be 360; a row 800 wide pushes it to 410, so it starts at 10 and reaches toward
    // the throne instead.
    rowPlace_.x = std::max(rowPlace_.x, rowWidth / 2 + 10);
    auto& row = add(makeRow(data.opponents)).get();
    btns = row;
    for (Handle<ArenaCard>& body : row.items) {
        ArenaCard& card = *body;
        // Card numbers start at 1, hence the step back for the opponents list. The number and id
        // are captured by value, so the handlers don't depend on that list later.
        const int index = card.num;
        const int32_t id = data.opponents[static_cast<size_t>(index - 1)].id;
        card.onLook = [this, index, id] { tapCard(index, id); };
        card.onChallenge = [this, index, id] { challenge(index, id); };
    }
    // The tutorial points at the first opponent. Its figure gets a handler of its own that does
    // the same as a look at card 1; with an empty row both guide handles stay unset.
    if (!row.items.empty()) {
        guideItem = row.items.front()->clickRole;
        guideBtn = row.items.front()->btn;
        guideItem->setEnableTouch(true);
        guideItem->onClicked = [this, id = data.opponents.front().id] { tapCard(1, id); };
    }
    setRoleInfo();
}

QWidget& DoushenTemple::createRoleInfo() {
    auto& panel = add<QWidget>(sw(), kInfoHeight).at(0, 0, ANCHOR_BOTTOMLEFT);
    infoPanel_ = panel;

    auto& own = panel.add<QPanelText>(420, kInfoHeight - 12).at(10, 6, ANCHOR_BOTTOMLEFT);
    infoAnimate_ = own;
    auto& box = own.add<QPanelS>(124, own.h() - 20).at(10, 10, ANCHOR_BOTTOMLEFT);
    // Kept for setRoleInfo, which adds the player's figure at this point of the box each time it
    // runs.
    ctnPosition_ = {box.x() + box.w() / 2, box.y() + 18};
    // Each line below lowers y before using it. The panel is 184 high, so the rank stands at 156
    // and the four values under it at 126, 96, 66 and 36.
    float y = own.h() - 28;
    const float x = box.x() + box.w() + 16;
    auto& rankTitle = own.add<QLabel>(strings::doushen_chemistry, plain(20, COLOR_YELLOW)).at(x, y, ANCHOR_LEFTCENTER);
    infoPaiming_ = rankTitle;
    rank_ = own.add<QLabel>("", plain(20)).at(x + rankTitle.w() + 8, y, ANCHOR_LEFTCENTER);
    roleName_ = valueLabel(own, "姓名", {x, y -= kLine});
    level_ = valueLabel(own, strings::doushen_AbstractUnit_Level, {x, y -= kLine});
    force_ = valueLabel(own, strings::doushen_militaryPowerAll, {x, y -= kLine});
    victorRatio_ = valueLabel(own, strings::doushen_winRate, {x, y -= kLine});

    auto& times = panel.add<QPanelText>(310, kInfoHeight - 12).at(440, 6, ANCHOR_BOTTOMLEFT);
    y = times.h() - 28;
    restCount_ = valueLabel(times, strings::doushen_challengeTime, {16, y});
    // Stands on the count for now, as the count is still empty; setRoleInfo moves it behind the
    // text once the width is known.
    timesUnit_ = times.add<QLabel>("次", plain(20, COLOR_YELLOW)).at(restCount_->pos(), ANCHOR_LEFTCENTER);
    coolDownLabel_ = valueLabel(times, strings::doushen_challengeCD, {16, y -= kLine + 6});
    // From this VIP level on the value is hidden but still exists, so showCoolDown can go on
    // writing to it.
    if (player().vipLevel >= kShownCoolDownBelowVip) coolDownLabel_->setVisible(false);
    auto& price = times.add<QLabel>(fmt::format("本次消耗{}天币", payCost_), plain(20, COLOR_GREEN))
                      .at(16, y -= kLine + 6, ANCHOR_LEFTCENTER);
    price.setVisible(payCost_ != kHiddenPrice);
    // There is no tip when the table has no next level to offer.
    if (const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_ARENA_TIME)) {
        times
            .add<QLabel>(strings::doushen_vipTip(next->vipLevel, next->payCount + kVipTipExtra),
                         plain(18, COLOR_GOLD).wrapped(times.w() - 30))
            .at(16, y -= kLine + 6, ANCHOR_LEFTCENTER);
    }
    createPrize(panel);
    return panel;
}

QWidget& DoushenTemple::createPrize(QWidget& parent) {
    const DoushenData& data = doushenData();
    const float left = 760;
    // Takes the width left to the right of x = 760, but at least 190. A screen 1136 wide gives
    // 366; one 900 wide would give 130 and gets 190.
    auto& prize =
        parent.add<QPanelText>(std::max(sw() - left - 10, 190.0F), kInfoHeight - 12).at(left, 6, ANCHOR_BOTTOMLEFT);
    float y = prize.h() - 26;
    prize.add<QLabel>(strings::doushen_prizeTitle, heading(22, COLOR_GOLD).outlined()).at(prize.w() / 2, y);
    prize.add<QIconLabel>(Resource::RES_SHENGWANG, fmt::format("声望：{}", data.rewardPop), plain(20))
        .at(16, y -= 42, ANCHOR_LEFTCENTER);
    prize.add<QIconLabel>(Resource::RES_TONGBI, fmt::format("铜币：{}", returnResNum(data.rewardCoin)), plain(20))
        .at(16, y -= 38, ANCHOR_LEFTCENTER);
    if (data.remainingTime > 0) {
        prize.add<QLabel>(strings::doushen_prizeTip(data.remainingTime), plain(18, COLOR_GREEN))
            .at(prize.w() / 2, y -= 38);
    }
    return prize;
}

void DoushenTemple::setRoleInfo() {
    const Player& self = player();
    const DoushenData& data = doushenData();
    // A name with the blinking colour state is drawn with a glint and without the colon that the
    // plain form puts in front.
    if (self.playerNameColor == nameBlinkState) {
        roleName_->setGlint(self.name);
    } else {
        roleName_->setString(":" + self.name);
    }
    level_->setString(fmt::format(":{}", self.level));
    // Fight power is cut down to a whole number, so 1234.9 is shown as 1234.
    force_->setString(fmt::format(":{}", static_cast<int64_t>(std::floor(self.getFightPower()))));
    rank_->setString(fmt::format(":{}", self.arenaRank));
    victorRatio_->setString(fmt::format(":{}%", self.arenaWinRate));
    restCount_->setString(std::to_string(data.pvpTimes));
    timesUnit_->setPos(restCount_->x() + restCount_->w() + 4, restCount_->y());
    showCoolDown(data.cdTimes);

    // The former figure goes first, so that running this again doesn't stack a second one on it.
    // buildThrone does the same with the throne.
    if (playerFigure_) playerFigure_->removeFromParent();
    playerFigure_ = infoAnimate_->add<QAnimation>(Figure(Figure::kPlayer), CtnAnimate::RIGHT_WAIT).at(ctnPosition_);
    buildThrone();
}

void DoushenTemple::buildThrone() {
    if (throne_) throne_->removeFromParent();
    const ArenaChampion& first = doushenData().firstPlayer;
    auto& throne = add<QWidget>(kThroneRoom, 260).at(firstPlayerPos_, ANCHOR_CENTER);
    throne_ = throne;
    const Point foot{throne.w() / 2, 50};
    throne.add<QImage>(Resource::RES_DOUSHEN_BAOZUO).at(foot.x, foot.y, ANCHOR_CENTER);
    auto& figure =
        throne.add<QArmature>(arenaFigure(ArenaFigure::Gold, first.sex, first.jobId)).at(foot.x, foot.y + 20);
    figure.play(0);
    figure.setEnableTouch(true, true);
    figure.setDefaultEffect();
    // Keeps just the id and looks up the VIP level at the tap, so the page opens with the level
    // known then.
    figure.onClicked = [id = first.id] {
        open(route::OtherPlayer{.playerId = id, .vipLevel = doushenData().vipLevelOf(id)});
    };
    throne.add<QLabel>(first.name, heading(20, COLOR_GOLD).outlined()).at(foot.x, throne.h() - 14);
    throne.add<QLabel>("第一名", heading(20).outlined()).at(foot.x, 10);
}

void DoushenTemple::showCoolDown(int32_t seconds) {
    if (coolDownLabel_) coolDownLabel_->setString(coolDownText(seconds));
}

void DoushenTemple::tapCard(int index, int32_t playerId) {
    if (!btns) return;
    DoushenTempleRoleBtn& row = *btns;
    const auto frame = [&row](int at) -> ArenaCard* {
        return at >= 1 && at <= static_cast<int>(row.items.size()) ? row.items[static_cast<size_t>(at - 1)].get()
                                                                   : nullptr;
    };
    // The old focus is cleared before the new one is set. In the other order, tapping the same
    // card twice would leave it without focus. A number outside the row gives null and is passed
    // over.
    if (ArenaCard* last = frame(row.lastSelectedIndex)) last->setfocus(false);
    if (ArenaCard* card = frame(index)) card->setfocus(true);
    row.lastSelectedIndex = index;
    open(route::OtherPlayer{.playerId = playerId, .vipLevel = doushenData().vipLevelOf(playerId)});
}

void DoushenTemple::challenge(int index, int32_t playerId) {
    DoushenData& data = doushenData();
    if (data.pvpTimes <= 0) return Dialog::openErrorMessage("今天的挑战次数已用完");
    // Tells onExit to keep the snapshot, which the next hall needs to see whether the rank rose.
    PKExit_ = true;
    selectRoleId_ = playerId;
    arenaSnapshot().oldPKIndex = index;
    // Has to come before either request, since the copy must hold the opponents and rank from
    // before the fight.
    copyData();
    if (data.cdTimes > 0) {
        // Whole minutes, rounded down, with one more added for the sum: 125 seconds give 2 minutes
        // and (2 + 1) * 5 = 15, and 59 seconds give 0 minutes and 5. This branch asks just for the
        // cool-down to be cleared; the opponent waits in selectRoleId_.
        const int minutes = data.cdTimes / 60;
        send(BATTLE_ClearArenaCDRequest{}, {{currency::kTianbi, "斗神殿", fmt::format("{}分钟", minutes), "减少",
                                             (minutes + 1) * kCoolDownPriceStep}});
        return;
    }
    send(BATTLE_RankListChallengeRequest{playerId});
}

void DoushenTemple::copyData() {
    ArenaSnapshot& snapshot = arenaSnapshot();
    snapshot.oldBtns = doushenData().opponents;
    snapshot.oldRank = player().arenaRank;
}

void DoushenTemple::onClose() {
    removeFromParent();
    // inst is static, so it can still be written after the hall has been taken from its parent.
    inst = {};
}

void DoushenTemple::onEnter() {
    QLayer::onEnter();
    guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
    AudioManager::playBgMusic(Resource::RES_MUSIC_BG_ARENA);
    shown_ = true;
    gc();
}

void DoushenTemple::onExit() {
    QLayer::onExit();
    // With oldPKIndex at 0 and no oldRank, replaceTargetRole returns at once on the next visit.
    if (!PKExit_) {
        ArenaSnapshot& snapshot = arenaSnapshot();
        snapshot.oldPKIndex = 0;
        snapshot.oldRank.reset();
    }
    shown_ = false;
}

void DoushenTemple::onCleanup() {
    QLayer::onCleanup();
    gc();
}

}  // namespace velmoran
