/*
 * Empties the palace's grid. Requests go out from keyChargeRequest, keySellRequest and autoDevour;
 * keyChargeAni and keySellAni then play the fates out of the cells given to them and finish in
 * reBagGrid, which draws what is left. A collect leads on: its last flight asks for a sale and, if
 * the lazy switch allows, for a devour. The lazy window sets the two switches that steer this.
 */
#include "content/res_names.h"
#include "content/strings.h"
#include "engine/actions.h"
#include "features/companions/fates/devour_all.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "model/player.h"
#include "shell/requests.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/check_box.h"
#include "ui/dialog.h"
#include "ui/panel.h"
#include "ui/widgets.h"
#include "ui/window.h"

// Taking fates out of the grid: the tips' actions, collecting and selling with their flights, the automatic devour
// and the lazy settings.

namespace velmoran {
namespace {

constexpr Seconds kCollectEvery = 0.1;
constexpr Seconds kCollectFlight = 0.1;
constexpr Seconds kSellFade = 0.3;
constexpr Seconds kSellSettle = 0.8;
constexpr int kPanelZ = 9999;
constexpr Size kLazySize{400, 280};
constexpr float kBoxScale = 1.6f;
constexpr float kRuleInset = 30;
constexpr float kPanelInset = 16;

}  // namespace

void BeautyPalace::answerTip(const FatePtr& fate, int cell, TipAction action) {
    switch (action) {
        case TipAction::Sell: sendRequest(HUNTFATE_SellOneRequest{fate->id}); break;
        case TipAction::Take: keyChargeRequest(Collect::One, cell); break;
        case TipAction::TakeAll: keyChargeRequest(Collect::All); break;
        case TipAction::SellAll: keySellRequest(); break;
        default: break;
    }
    unselect();
}

// What happens depends on the fate bag first. With 20 slots open, 20 fates give the full-bag
// message, 21 go to autoDevour, and up to 19 let the request out. reBagGrid leaves the unlocking
// to this method, so the refusal unlocks too.
void BeautyPalace::keyChargeRequest(Collect mode, int cell) {
    const Player& self = player();
    const size_t bagSize = self.fateInBag.size();
    const auto open = size_t(self.openFateSize);
    if (bagSize == open) {
        Dialog::openErrorMessage("仙器背包已满，快去整理一下吧~");
        return setEnble(1);
    }
    if (bagSize > open) {
        autoDevour();
        // With lazy switch 1 off autoDevour sends nothing, and no answer would come to unlock the
        // screen.
        if (!isClickGetAll) setEnble(1);
        return;
    }
    const FateList& grid = fateData().fateCount;
    switch (mode) {
        case Collect::One:
            if (cell >= 1 && size_t(cell) <= grid.size())
                sendRequest(HUNTFATE_GetOneRequest{grid[size_t(cell - 1)]->id});
            break;
        case Collect::All: sendRequest(HUNTFATE_GetAllRequest{}); break;
        case Collect::AllLocked:
            sendRequest(HUNTFATE_GetAllRequest{});
            setEnble(0);
            break;
    }
}

void BeautyPalace::keyChargeAni(const FateList& fates, const std::vector<int>& cells) {
    setEnble(0);
    if (fates.empty()) return setEnble(1);
    Handle<QWidget> panel = add<QWidget>(winSize()).z(kPanelZ).at(0, 0, ANCHOR_BOTTOMLEFT);
    collectNext(fates, cells, 0, panel);
}

// Starts one flight and passes the lists to the next call 0.1 s later, so three fates start at 0,
// 0.1 and 0.2 s. The chain stops when the panel is gone. `next` must lie inside `fates`;
// keyChargeAni rules out the empty list.
void BeautyPalace::collectNext(FateList fates, std::vector<int> cells, size_t next, const Handle<QWidget>& panel) {
    if (!panel) return;
    const Fate& fate = *fates[next];
    const int cell = next < cells.size() ? cells[next] : 0;
    if (QBagCell* shown = bagGrid->getCell(cell)) shown->setVisible(false);
    QImage& image = panel->add(fateImage(fate)).at(cellCenter(cell));
    const Point bag = xianqi->pos();
    const bool last = next + 1 == fates.size();
    image.runAction(act::sequence(
        {act::spawn({act::eased(ease::bounceOut, act::moveTo(kCollectFlight, bag)), act::fadeOut(kCollectFlight)}),
         act::call([this, last, panel] {
             if (!last) return;
             // Must be set before reBagGrid, which reads it to keep the screen locked for the sale
             // and devour requested below.
             isKeyChargeAni = true;
             reBagGrid();
             if (panel) panel->removeFromParent();
             keySellRequest();
             autoDevour();
         }),
         act::remove()}));
    AudioManager::playEffect(Resource::RES_SOUND_BEAUTY_COLLECT);
    if (last) return;
    runCallFunc([this, fates = std::move(fates), cells = std::move(cells), next,
                 panel] { collectNext(fates, cells, next + 1, panel); },
                kCollectEvery);
}

void BeautyPalace::keySellRequest() {
    sendRequest(HUNTFATE_SellAllRequest{});
}

void BeautyPalace::keySellAni(const FateList& fates, const std::vector<int>& cells) {
    setEnble(0);
    if (fates.empty()) return setEnble(1);
    Handle<QWidget> panel = add<QWidget>(winSize()).z(kPanelZ).at(0, 0, ANCHOR_BOTTOMLEFT);
    AudioManager::playEffect(Resource::RES_SOUND_SELL_BUY_ITEM);
    for (size_t k = 0; k < fates.size(); ++k) {
        const int cell = k < cells.size() ? cells[k] : 0;
        if (QBagCell* shown = bagGrid->getCell(cell)) shown->setVisible(false);
        QImage& image = panel->add(fateImage(*fates[k])).at(cellCenter(cell));
        image.runAction(act::fadeOut(kSellFade));
        image.add<QArmature>(Resource::RES_BEAUTY_COLLECT).at(image.middle()).playAndRemove();
    }
    runCallFunc(
        [this, panel] {
            reBagGrid();
            if (panel) panel->removeFromParent();
        },
        kSellSettle);
}

void BeautyPalace::autoDevour() {
    if (!fateData().lazySwitch(1)) return;
    // Marks a devour as running, which keeps keyChargeRequest from unlocking; the palace's timeout
    // listener clears it if the answer is lost.
    isClickGetAll = true;
    setEnble(0);
    sendDevourAll();
}

void BeautyPalace::showLazy() {
    auto& window = add<QWindow>(strings::FateBag_LAZY, kLazySize).z(kPanelZ).centered();
    FateData& data = fateData();
    // The check boxes write entries 0 and 1 directly, so the list must hold both; a longer list
    // keeps its length.
    data.fatetTouLanState.resize(std::max<size_t>(data.fatetTouLanState.size(), 2), false);
    const std::array<std::string_view, 2> labels{strings::FateBag_AUTOSELL, strings::FateBag_AUTOALL};
    const Rect box = window.contentBox();
    QPanelT1& panel = window.add<QPanelT1>(box.size.width - kPanelInset, box.size.height - kPanelInset)
                          .at(box.center(), ANCHOR_CENTER);
    const Point middle = panel.middle();
    for (size_t entry = 0; entry < labels.size(); ++entry) {
        const float y = middle.y + (entry == 0 ? 40.0f : -40.0f);
        auto& check = panel.add<QCheckBox>(data.lazySwitch(entry)).scale(kBoxScale).at(42, y);
        panel.add<QLabel>(labels[entry], plain(18).shadowed()).at(78, y, ANCHOR_LEFTCENTER);
        check.onStateChanged = [entry](bool on) {
            FateData& lazy = fateData();
            lazy.fatetTouLanState[entry] = on;
            if (entry != 1) return;
            if (on) return askDevourAll();
            lazy.qualitySelectForm = TOUGELAN;
        };
    }
    // The frame's own rule, laid across between the rows at half its width.
    QImage& rule = panel.add<QImage>(Resource::RES_WIN_LINE).rotation(90).scale(0.5f, 1).at(middle);
    // Turned by 90 degrees, the picture's height runs across the panel, so its length is taken
    // from the panel's width.
    rule.setSize(rule.w(), panel.w() - kRuleInset);
    // Ticks change the local state at once, but the server hears of them in one request as the
    // window goes, whether or not anything changed.
    window.whenCleanedUp([] {
        const FateData& lazy = fateData();
        sendRequest(HUNTFATE_tougelanState{int8_t(lazy.lazySwitch(0) ? 1 : 0), int8_t(lazy.lazySwitch(1) ? 1 : 0)});
    });
}

}  // namespace velmoran
