/*
 * Runs the mode's window: the ladder on the left, the selected boss in the middle and its two
 * prize groups on the right. The constructor builds at once if the ladder is known, or else
 * requests it and waits for the reply handler to call init(). Choosing a row goes through select()
 * to refreshMonsterInfo(), which redraws the details and prizes. After a win the path is
 * startAni(), the reveal, playGiftBox() and finally endCardGame(), which clears the flags that
 * kept the challenge button shut.
 */
#include "features/modes/seize/seize_treasure.h"

#include "features/modes/seize/seize_cards.h"
#include "features/modes/seize/seize_data.h"
#include "features/modes/seize/seize_list_item.h"
#include "features/modes/seize/seize_reveal.h"
#include "model/battle_context.h"
#include "model/vip_tables.h"
#include "shell/fights.h"
#include "shell/widgets/prize_cell.h"
#include "ui/bag/bag_grid.h"
#include "ui/notice_ui.h"
#include "ui/stars.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// One above kRevealZ, so the mask also covers the reveal and the card game.
constexpr int kMaskZ = 100000;
constexpr float kGap = 8;
constexpr float kFigureScale = 2;
constexpr float kCompanionScale = 0.6f;
constexpr float kCompanionEffectScale = 5.0f / 3;
constexpr int kGridColumns = 3;

/// The effect of a prize's quality; none below blue.
Owned<QArmature> getQualityEffect(int quality) {
    switch (quality) {
        case 3: return make<QArmature>(Resource::RES_ITEM_EFFECT_BLUE);
        case 4: return make<QArmature>(Resource::RES_ITEM_EFFECT_PURPLE);
        case 5: return make<QArmature>(Resource::RES_ITEM_EFFECT_GOLD);
        default: return nullptr;
    }
}

// The member pointer chooses the win or the other group. Bosses with 3, 5 and 4 prizes give 5, and
// an empty ladder gives 0.
int longest(const SeizePrizes MonsterData::*group) {
    int cells = 0;
    for (const MonsterData& boss : seizeData().prizeData) cells = std::max(cells, int((boss.*group).prizes.size()));
    return cells;
}

}  // namespace

SeizeTreasure::SeizeTreasure() : QWindow(strings::seizeTreasure_title) {
    // Published before the request goes out, because the reply handler finds the window through
    // inst to call init().
    publishAs(inst);
    if (seizeData().prizeData.empty()) {
        sendAndWait(SEIZE_TREASURE_OPEN_REQUEST{});
        return;
    }
    init();
}

void SeizeTreasure::init() {
    // A second opening reply finds the window built: building again would lay a second ladder over the first.
    if (std::exchange(built_, true)) return;
    const Rect box = contentBox();
    const Size row = SeizeTreasureListItem::rowSize();
    // buildList works out the same width, row plus 15, for itself; change both together or the
    // columns no longer line up.
    const float listWidth = row.width + 15;
    buildList({box.at(ANCHOR_TOPLEFT) - Point{0, box.size.height}, {listWidth, box.size.height}});
    const float right = box.size.width - listWidth - kGap;
    // With 500 left of the list and its gap, the details get 240 and the prizes 500 - 240 - 8 =
    // 252.
    const float detailWidth = right * 0.48f;
    buildDetail({{box.left() + listWidth + kGap, box.bottom()}, {detailWidth, box.size.height}});
    buildPrizes(
        {{box.right() - (right - detailWidth - kGap), box.bottom()}, {right - detailWidth - kGap, box.size.height}});

    SeizeTreasureData& data = seizeData();
    const bool won = data.seizeTreasure_battleResult;
    // With the first boss locked there is none before it: the first shows, with its challenge shut.
    const int opening = std::max(1, won ? data.curPKMonsterId : data.getMonsterUnLockMaxID());
    list_->scrollTo(opening);
    list_->setFocusIndex(opening);
    refreshMonsterInfo(opening);
    // The win goes first: its reveal ends by opening the card game itself, so the pending-game
    // flag is not consulted on this path.
    if (won) return startAni();
    if (data.seizeTreasure_flipCard) playGiftBox();
}

void SeizeTreasure::buildList(const Rect& area) {
    const Size row = SeizeTreasureListItem::rowSize();
    // At most four rows and 15 units of margin are visible; a lower content box shortens the list
    // further.
    auto& list = add<QList>(row.width + 15, std::min(area.size.height, row.height * 4 + 15))
                     .at(area.at(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    list.setMargin(3);
    list_ = list;
    // However long the ladder, a row is made as it comes into view, framed if its boss is the one selected.
    list.addLazy(seizeData().bossCount(), row, [this](int position) {
        const MonsterData* boss = seizeData().boss(position);
        auto item = make<SeizeTreasureListItem>(position, boss ? boss->level : 0);
        item->focus->setVisible(position == selectIndex_);
        return item;
    });
    list.onSelected = [this](int position) { select(position); };
}

void SeizeTreasure::buildDetail(const Rect& area) {
    auto& panel = add<QPanelT1>(area.size.width, area.size.height).at(area.origin, ANCHOR_BOTTOMLEFT);
    const Point middle = panel.middle();
    auto& ditu = panel.add<QImage>(Resource::RES_SEIZE_DITU).at(middle.x, panel.h() - 12, ANCHOR_TOPCENTER);
    ditu_ = ditu;
    nameInfo_ = ditu.add<QLabel>("", heading(25, COLOR_YELLOW).outlined()).z(2).at(ditu.w() / 2, ditu.h() - 24);
    starts_ = ditu.add<QStars>(0, -15).z(2).at(ditu.w() / 2, 30);
    auto& manual = ditu.add<QButton>(Resource::RES_SEIZE_SHUOMING).z(2).at(ditu.w() - 30, ditu.h() - 30);
    manual.onClicked = [this] {
        // The callback holds a handle and tests it, since the window may have gone by the time the
        // waiting dialog runs it.
        Dialog::openWitingForFunc(strings::sys_pleaseWaiting, [self = Handle<SeizeTreasure>(*this)] {
            if (self) showUI(make<NoticeUI>(strings::seizeTreasure_manualTitle, strings::seizeTreasure_manualTip));
        });
    };
    const float below = ditu.bottom();
    pkTimes_ = panel.add<QLabel>("", plain(20, COLOR_GREEN).shadowed()).at(middle.x, below - 20);
    auto& pk = panel.add<QButton>(Resource::RES_SEIZE_PK).at(middle.x, (below - 36) / 2);
    pk.onClicked = [this] { requestPKBattle(); };
    pkBtn = pk;
}

void SeizeTreasure::buildPrizes(const Rect& area) {
    auto& panel = add<QPanel>(Resource::RES_SEIZE_DIBAN, area.size.width, area.size.height - 30)
                      .at(area.origin, ANCHOR_BOTTOMLEFT);
    panel.add<QImage>(Resource::RES_SEIZE_BIAN).at(0, panel.h(), ANCHOR_TOPLEFT);
    // The same edge picture is mirrored: with its left anchor on the panel's right side, the
    // negative scale makes it extend inwards.
    panel.add<QImage>(Resource::RES_SEIZE_BIAN).scale(-1, 1).at(panel.w(), panel.h(), ANCHOR_TOPLEFT);
    panel.add<QImage>(Resource::RES_SEIZE_GIFTBOX).z(2).at(panel.w() / 2, panel.h() + 10);
    const float middle = panel.w() / 2;
    panel.add<QLabel>(strings::seizeTreasure_winprizeTip, heading(22, COLOR_YELLOW).outlined())
        .at(middle, panel.h() - 50);
    // The next VIP level that improves this privilege goes into the title; with no such level the
    // plain title is used.
    const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_SEIZE_TREASESURE_OPEN_CARD);
    const std::string otherTitle =
        next ? strings::seizeTreasure_prizelv(next->vipLevel) : std::string(strings::seizeTreasure_otherprizeTip);
    otherPrizesTitle_ =
        panel.add<QLabel>(otherTitle, heading(22, COLOR_YELLOW).outlined()).at(middle, panel.h() / 2 - 20);
    for (const auto& [which, y, member] :
         {std::tuple{1, panel.h() * 0.75f - 20, &MonsterData::win}, {2, panel.h() * 0.25f - 30, &MonsterData::other}}) {
        Grid& grid = which == 1 ? winPrizes_ : otherPrizes_;
        // Each grid is built once, sized for the longest list of any boss, and refreshWinItemPrize
        // hides the cells a boss doesn't need. Even with no prizes there is one cell.
        const int cells = std::max(1, longest(member));
        auto& cellsGrid = panel.add<QBagGrid>(kGridColumns, 1, cells).at(middle, y);
        cellsGrid.pagenum->setVisible(false);
        cellsGrid.onSelected = [this, which](QBagCell& /*cell*/, int index) { tapPrize(which, index); };
        grid = {cellsGrid, cells};
    }
}

void SeizeTreasure::select(int position) {
    SeizeTreasureData& data = seizeData();
    const MonsterData* boss = data.boss(position);
    if (!boss) return;
    // A locked first boss is the one the window opens on, there being none before it, so it is shown, not refused.
    if (data.isMonsterLock(position) && position != 1) {
        // The refused row loses its frame and selectIndex_ stays unchanged, so the boss selected
        // before remains the current one.
        if (auto* row = list_->get<SeizeTreasureListItem>(position)) row->focus->setVisible(false);
        Dialog::openErrorMessage(strings::seizeTreasure_locktip(boss->level));
        return;
    }
    // Set before the refresh below, because refreshWinItemPrize reads the selection from here and
    // not from the position passed along.
    selectIndex_ = position;
    winPrizes_.totalCount = int(boss->win.prizes.size());
    otherPrizes_.totalCount = int(boss->other.prizes.size());
    // This reaches the rows that exist now; rows made later by scrolling compare themselves with
    // selectIndex_ in buildList.
    for (SeizeTreasureListItem* row : list_->getItems<SeizeTreasureListItem>()) {
        row->focus->setVisible(list_->positionOf(*row) == position);
    }
    refreshMonsterInfo(position);
}

void SeizeTreasure::refreshMonsterInfo(int position) {
    SeizeTreasureData& data = seizeData();
    pkTimes_->setString(strings::seizeTreasure_pktimes(data.curPkTimes, data.maxPkTimes));
    // More challenges used than allowed leave none, as all used do.
    const bool shut = data.seizeTreasure_battleResult || data.seizeTreasure_flipCard || data.isMonsterLock(position) ||
                      data.curPkTimes >= data.maxPkTimes;
    pkBtn->setClickEnabled(!shut);
    shut ? pkBtn->setImageButtonGray() : pkBtn->setImageButtonNormal();
    const MonsterData* boss = data.boss(position);
    // The challenge count and button are already up to date by here, even for a position outside
    // the ladder; the rest needs a boss.
    if (!boss) return;
    nameInfo_->setString(boss->monsterName);
    starts_->setCount(boss->curLv);
    refreshWinItemPrize(1);
    refreshWinItemPrize(2);
    // The old figure has to go first, or each selection would add another on top of it.
    if (portrait_) portrait_->removeFromParent();
    portrait_ = ditu_->add<QAnimation>(Figure(boss->portraitId), CtnAnimate::RIGHT_WAIT)
                    .scale(kFigureScale)
                    .z(1)
                    .at(ditu_->w() / 2, ditu_->h() * 0.24f);
}

void SeizeTreasure::refreshWinItemPrize(int which) {
    const MonsterData* boss = seizeData().boss(selectIndex_);
    Grid& grid = which == 1 ? winPrizes_ : otherPrizes_;
    if (!boss || !grid.grid) return;
    const std::vector<Prize>& prizes = (which == 1 ? boss->win : boss->other).prizes;
    // Runs over the grid's cells and not the prizes, so that cells filled for the previous boss
    // are emptied and hidden. With 6 cells and 4 prizes, cells 5 and 6 disappear.
    const int cells = grid.grid->getCellCount();
    for (int index = 1; index <= cells; ++index) {
        QBagCell& cell = *grid.grid->getCell(index);
        // The quality effect is an extra child of the cell, so its tag is the only way used here
        // to find it again.
        if (Node* old = cell.childByTag(kEffectTag)) old->removeFromParent();
        if (cell.icon) cell.icon->removeFromParent();
        cell.setCount(0);
        cell.setVisible(index <= std::ssize(prizes));
        if (index > std::ssize(prizes)) continue;
        const Prize& prize = prizes[size_t(index - 1)];
        const int quality = prize.quality();
        cell.bg->setPicture(getCellBg(quality));
        Owned<QArmature> effect = getQualityEffect(quality);
        if (const CompanionData* companion = prize.companion()) {
            cell.setHeadIcon(companion->compID);
            cell.icon->setSize(pictureSize(cell.icon->picture()));
            cell.icon->setScale(kCompanionScale);
            cell.setCount(1);
            // For a companion its own quality decides as well: at 2 or below it has no effect,
            // whatever the prize's quality gave.
            if (companion->compQuality <= 2) effect = nullptr;
            if (effect) effect->setScale(kCompanionEffectScale);
        } else {
            // Reached only for prizes that aren't companions, so a prize without an item is taken
            // to be a fate.
            cell.setIcon(prize.item() ? prize.item()->iconId : prize.fate()->iconId);
            // A resource counts by the amount that its description names, which its own count would put at 1.
            cell.setCount(int(prize.count()));
        }
        if (effect) cell.add(std::move(effect)).tag(kEffectTag).z(5).at(cell.middle()).play();
    }
}

void SeizeTreasure::tapPrize(int which, int index) {
    Grid& grid = which == 1 ? winPrizes_ : otherPrizes_;
    QBagCell* cell = grid.grid->getCell(index);
    if (!cell) return;
    // The selection mark is cleared before the checks, so a tap on a cell without a prize leaves
    // no mark behind.
    cell->sel->setVisible(false);
    const MonsterData* boss = seizeData().boss(selectIndex_);
    if (!boss || index > grid.totalCount) return;
    const std::vector<Prize>& prizes = (which == 1 ? boss->win : boss->other).prizes;
    // totalCount dates from the last selection, while a later opening reply can replace the boss's
    // prizes, so the index is checked against the current list too.
    if (index > std::ssize(prizes)) return;
    showPrizeTip(prizes[size_t(index - 1)], cell->sel);
}

void SeizeTreasure::requestPKBattle() {
    const MonsterData* boss = seizeData().boss(selectIndex_);
    if (!boss) return;
    // The boss goes to the server by id. The result type is the one addSeizeTreasure registers,
    // which sends a win to the hub instead of a result screen.
    startFight({.requestBattleType = BattleRequestType::TYPE_AREA,
                .battleResultType = BattleResultType::SeizeTreasure,
                .returnFunctionId = FUNCTION_SEIZETREASURE},
               SEIZE_TREASURE_BATTLE_REQUEST{boss->id});
}

void SeizeTreasure::setEnable(bool enabled) {
    // Any earlier mask is removed first, so disabling twice still leaves one mask and enabling
    // needs nothing more.
    if (touchMask_) touchMask_->removeFromParent();
    touchMask_ = nullptr;
    if (enabled) return;
    auto& mask = add<QLayer>().z(kMaskZ).get();
    mask.setSize(winSize());
    // The mask is a child of the window but has to cover the screen, so the screen's origin is
    // converted to the window's coordinates.
    mask.setPos(toLocal({}));
    mask.setAnchor(ANCHOR_BOTTOMLEFT);
    mask.setEnableTouch(true, true);
    touchMask_ = mask;
}

SeizeCardGame* SeizeTreasure::cardGame() const {
    return giftbg_.get();
}

void SeizeTreasure::startAni() {
    // Touches are blocked for the 0.03 s before the reveal exists; the reveal then takes touches
    // itself, so the mask can go.
    setEnable(false);
    scheduleFuncOnce(
        [this] {
            add<SeizeReveal>(*this).z(kRevealZ).at(toLocal({}), ANCHOR_BOTTOMLEFT);
            setEnable(true);
        },
        0.03);
}

void SeizeTreasure::playGiftBox() {
    // Keeps to one game at a time: a second call while one is up changes nothing.
    if (giftbg_) return;
    giftbg_ = add<SeizeCardGame>(*this).z(kRevealZ).at(toLocal({}), ANCHOR_BOTTOMLEFT);
}

void SeizeTreasure::endCardGame() {
    // Both flags have to be cleared before refreshMonsterInfo below, which keeps the challenge
    // button grey while either is set.
    seizeData().seizeTreasure_battleResult = false;
    seizeData().seizeTreasure_flipCard = false;
    sendRequest(SEIZE_TREASURE_CARD_CLOSE{});
    if (giftbg_) giftbg_->removeFromParent();
    giftbg_ = nullptr;
    refreshMonsterInfo(selectIndex_);
    const MonsterData* boss = seizeData().boss(selectIndex_);
    if (boss && boss->curLv < boss->maxLv) upStarAni();
}

void SeizeTreasure::upStarAni() {
    // The stars swell to three times their size in 0.4 s and settle back in 0.6 s.
    starts_->runAction(act::sequence({act::scaleTo(0.4, 3), act::scaleTo(0.6, 1)}));
}

void SeizeTreasure::onEnter() {
    QWindow::onEnter();
    gc();
}

void SeizeTreasure::onExit() {
    QWindow::onExit();
    // From here the reply handlers find no window, so they update the stored state and leave the
    // screen alone.
    inst = nullptr;
}

void SeizeTreasure::onCleanup() {
    QWindow::onCleanup();
    gc();
}

}  // namespace velmoran
