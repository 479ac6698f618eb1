/*
 * Runs the selection side of the gem hunt and hands over to the doubling panel once a find is
 * known. The constructor only asks for the opening; the reply handler then calls `init()`, which
 * builds the widgets on its first run. From there the window shows one of two views: the gems with
 * the seek button, or the `GemDoubling` panel, and `refreshMainUI` and `refreshSeekUI` switch
 * between them. What is shown comes from `gemSeekData()`, so a reply must be stored there before a
 * refresh is called. `getVIPState()` decides whether a tap on a gem picks it or only shows its
 * tip.
 */
#include "features/modes/gem_hunt/gem_seek.h"

#include <numbers>

#include "features/modes/gem_hunt/gem_doubling.h"
#include "model/growth_tables.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/currency_bar.h"
#include "ui/activity_cell.h"
#include "ui/notice_ui.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

/// The arc of the gems: its centre below the window's middle, and how far it reaches.
constexpr float kArcRadius = 330;
constexpr float kArcDrop = 250;
// The angles run counterclockwise from the right, so going down from 140 to 40 places the gems
// from left to right over the top of the arc.
constexpr float kArcFrom = 140;  // degrees, the first gem at the left
constexpr float kArcTo = 40;
constexpr float kGemsTop = 110;  // from the content's top to the highest gem
constexpr Seconds kFlight = 1;
constexpr float kSeekY = 190;
constexpr std::array<float, 3> kHintY{140, 108, 34};

}  // namespace

// Published before the request goes out, so that the reply handler finds this window through
// `inst`. No widgets exist until `init()`.
GemSeek::GemSeek() : QWindow(strings::gemSeek_title) {
    publishAs(inst);
    sendAndWait(GEM_GamingOpenRequest{});
}

// True as well before the panel is built, which spares callers a separate check before they use
// `doubling()`.
bool GemSeek::isFirstMulUI() const {
    return !doubling_ || doubling_->isFirstOpenMulUI;
}

// May run more than once: the first run builds everything, a later one only refills the gem cells.
// The counter is refreshed before the branch on a pending find, as that branch returns early and
// never reaches `refreshMainUI`.
void GemSeek::init() {
    if (std::exchange(isFirst_, false)) {
        const Rect box = contentBox();
        auto& bg = add<QImage>(Resource::RES_GEM_SEEK_BG).at(box.center());
        // Fits the picture to the content's width; a picture of no width keeps its own scale,
        // which avoids a division by zero.
        if (bg.w() > 0) bg.setScale(box.size.width / bg.w());
        auto& selection = add<QWidget>(box.size).z(2).at(box.at(ANCHOR_BOTTOMLEFT), ANCHOR_BOTTOMLEFT);
        selection_ = selection;
        buildHeader();
        for (size_t hint = 0; hint < hints_.size(); ++hint) {
            hints_[hint] = selection.add<QLabel>(strings::gemSeek_viptip2, plain(20, COLOR_YELLOW).shadowed())
                               .at(box.size.width / 2, kHintY[hint]);
            hints_[hint]->setVisible(false);
        }
        buildCounter();
        auto& seek = selection.add<QButtonGreen>("探宝").at(box.size.width / 2, kSeekY);
        seek.onClicked = [this] { startSeek(); };
        seek.setVisible(false);
        seekButton_ = seek;
        initGem();
        // Lies above the selection layer (z 3 over 2) and stays hidden until a find opens it.
        doubling_ = add<GemDoubling>(*this, box.size).z(3).at(box.at(ANCHOR_BOTTOMLEFT), ANCHOR_BOTTOMLEFT);
        doubling_->setVisible(false);
    } else {
        initGem();
    }
    refreshUseTimes();
    if (gemSeekData().findPending()) return seekResponse();
    refreshMainUI();
}

void GemSeek::buildHeader() {
    const Point corner = inner(ANCHOR_TOPLEFT);
    auto& premium = add<PurseLabel>(Currency::Tianbi).z(5).at(corner.x + 12, corner.y - 22, ANCHOR_LEFTCENTER);
    // Placed from the right edge of the first purse, so the first must be laid out before it.
    auto& copper = add<PurseLabel>(Currency::Tongbi).z(5).at(premium.right() + 40, corner.y - 22, ANCHOR_LEFTCENTER);
    purses_ = {premium, copper};

    const Point right = inner(ANCHOR_TOPRIGHT);
    auto& help =
        add<QButton>(Resource::RES_SEEK_SHUOMING, strings::xunbao_show, ButtonOptions{.title = heading(18).outlined()})
            .z(5)
            .at(right.x - 12, right.y - 10, ANCHOR_TOPRIGHT);
    help.onClicked = [this] {
        // The callback may run after the window has closed, so it holds a handle and tests it
        // instead of capturing `this`.
        Dialog::openWitingForFunc(strings::sys_pleaseWaiting, [self = Handle<GemSeek>(*this)] {
            if (self) pushUI(make<NoticeUI>(strings::gemSeek_title, strings::gemSeek_manualTip));
        });
    };
}

void GemSeek::buildCounter() {
    auto& caption =
        selection_->add<QLabel>(strings::gemSeek_useTimesTip, plain(20).shadowed()).at(24, 34, ANCHOR_LEFTCENTER);
    useTimes_ = selection_->add<QLabel>("", plain(20, COLOR_GREEN).shadowed())
                    .at(caption.right() + 4, caption.y(), ANCHOR_LEFTCENTER);
    auto& buy = selection_->add<QButton>(Resource::RES_HOME_ADD_POWER).at(caption.right() + 90, caption.y());
    buy.onClicked = [this] { BuyUseTimes(); };
}

// Spreads positions 1 to 6 evenly from 140 to 40 degrees, 20 degrees apart. Position 1 at 140
// degrees lies about 253 left of the middle and 89 below `top`; position 3 at 100 degrees lies
// about 57 left and 4 below. The width uses `kArcRadius` and the height `kArcDrop`, so the arc is
// a flattened ellipse.
Point GemSeek::gemPlace(int position) const {
    const float turn = kArcFrom + (kArcTo - kArcFrom) * float(position - 1) / float(kGems - 1);
    const float radians = turn * std::numbers::pi_v<float> / 180;
    const Size area = contentBox().size;
    const float top = area.height - kGemsTop;
    return {area.width / 2 + kArcRadius * std::cos(radians), top - kArcDrop + kArcDrop * std::sin(radians)};
}

void GemSeek::initGem() {
    const GemSeekData& data = gemSeekData();
    for (int position = 1; position <= kGems; ++position) {
        const GemSeekGem gem = data.gemAt(position);
        GemSlot& slot = gems_[size_t(position - 1)];
        // Cells and captions are made once and reused; later runs only change their contents.
        // Their places are set here alone, so whatever moves a cell has to put it back.
        if (!slot.cell) {
            auto& cell = selection_->add<QActivityCell>("", 0).at(gemPlace(position));
            cell.setEnableTouch(true, true);
            cell.onClicked = [this, position] { clickGem(position); };
            slot.cell = cell;
            slot.name =
                selection_->add<QLabel>("", plain(18, COLOR_YELLOW).outlined()).at(cell.x(), cell.bottom() - 14);
        }
        slot.cell->setIcon(gem.iconId != 0 ? getItemResName(gem.iconId) : std::string());
        slot.cell->sel->setVisible(false);
        slot.name->setString(data.gemCaption(position));
    }
}

// Ignored while the doubling panel is up. With `isClickGemIcon_` set, a tap shows the gem's tip;
// otherwise it moves the selection mark to that gem and remembers the position for `startSeek` and
// the flight.
void GemSeek::clickGem(int position) {
    if (doubling_ && doubling_->isShowMulUI) return;
    clickGemIconIndex_ = position;
    if (isClickGemIcon_) return showGem(position);
    for (GemSlot& slot : gems_) slot.cell->sel->setVisible(false);
    gems_[size_t(position - 1)].cell->sel->setVisible(true);
    // Only the first pick has to free the seek button. The lock then skips that step until
    // `refreshMainUI` clears it and disables the button again.
    if (!clickGemIconLock_) resetSeekEnabel();
}

void GemSeek::showGem(int position) {
    const GemSeekGem gem = gemSeekData().gemAt(position);
    showStoneTip(gem.type, gem.level, gem.iconId);
}

void GemSeek::showStoneTip(GemKind kind, int32_t level, int32_t iconId) {
    // A kind and level without a table row still get a card, with attribute 0 and quality 1. The
    // card counts quality one higher than the table, so a table quality of 2 is shown as 3.
    const GemstoneDataItem* row = growthTables().gemstoneData.getGemItemByGemKindLv(kind, level);
    const GemCard card{.kind = kind,
                       .level = level,
                       .gemAttr = row ? row->gemAttr : 0,
                       .quality = (row ? row->gemQuality : 0) + 1,
                       .iconId = iconId};
    ItemTips::showTips(card, *this, {NONE_SCENE});
}

void GemSeek::resetSeekEnabel() {
    clickGemIconLock_ = true;
    seekButton_->setEnabled(true);
    seekButton_->setClickEnabled(true);
}

// Brings the window back to choosing, after `init()` or after the gems are taken. When the player
// may pick, the seek button starts disabled and waits for a tap on a gem; in the other states it
// is enabled at once and taps only show tips.
void GemSeek::refreshMainUI() {
    const SeekVipState state = getVIPState();
    if (state == SeekVipState::SEEK_VIP_OPEN) {
        clickGemIconLock_ = false;
        isClickGemIcon_ = false;
        seekButton_->setEnabled(false);
        seekButton_->setClickEnabled(false);
        hints_[0]->setString("");
        hints_[1]->setString("");
        hints_[2]->setString(strings::gemSeek_viptip2);
    } else {
        isClickGemIcon_ = true;
        seekButton_->setEnabled(true);
        seekButton_->setClickEnabled(true);
        if (state == SeekVipState::SEEK_VIP_VISIBEL) {
            if (const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_GEM_SEEK)) {
                // Names the level at which the privilege next changes.
                hints_[1]->setString(strings::gemSeek_viptip1(next->vipLevel));
            }
        } else {
            hints_[1]->setString("");
        }
        hints_[0]->setString(gemSeekData().vipTip);
        hints_[2]->setString("");
    }
    for (GemSlot& slot : gems_) slot.cell->sel->setVisible(false);
    resetMainUIVisible(true);
    // Lets gem taps through again, as `clickGem` drops them while this is set.
    if (doubling_) doubling_->isShowMulUI = false;
}

void GemSeek::resetMainUIVisible(bool visible) {
    for (GemSlot& slot : gems_) {
        slot.cell->setVisible(visible);
        slot.name->setVisible(visible);
    }
    seekButton_->setVisible(visible);
    for (Handle<QLabel>& hint : hints_) hint->setVisible(visible);
}

void GemSeek::startSeek() {
    if (gemSeekData().gemSeekTimes == 0) return Dialog::openErrorMessage(strings::gemSeek_noseektimes);
    for (GemSlot& slot : gems_) slot.cell->sel->setVisible(false);
    const bool picks = getVIPState() == SeekVipState::SEEK_VIP_OPEN;
    // A picking player sends the id of the gem last tapped; otherwise a fixed value leaves the
    // choice to the server.
    const int32_t gemId = picks ? gemSeekData().gemAt(clickGemIconIndex_).id : GEM_RevealerRequest::kServerPicks;
    sendAndWait(GEM_RevealerRequest{gemId});
}

void GemSeek::seekResponse() {
    // The flight needs a gem the player picked in this window. A find left pending from before has
    // none, and neither has a find that the server picked.
    const bool flies = getVIPState() == SeekVipState::SEEK_VIP_OPEN && !gemSeekData().findPending() &&
                       clickGemIconIndex_ >= 1 && clickGemIconIndex_ <= kGems;
    // Only the window's first find can be the pending one.
    const bool pending = std::exchange(gemSeekData().initResult, 1) == GEM_GamingOpenResponse::kFindPending;
    // `initResult` has been set to 1 by now, so the next find in this window counts as a new one
    // and may fly.
    if (!flies || pending) return refreshSeekUI();
    QActivityCell& cell = *gems_[size_t(clickGemIconIndex_ - 1)].cell;
    const Point home = cell.pos();
    // The steps depend on their order: the cell is hidden at the button before it returns to
    // `home`, so the jump back is not seen. It has to return because the same cell is shown again
    // by the next `refreshMainUI`. The panel opens only when the flight is over, one second later.
    cell.runAction(act::sequence({act::moveTo(kFlight, seekButton_->pos()), act::hide(), act::call([this, &cell, home] {
                                      cell.setPos(home);
                                      refreshSeekUI();
                                  })}));
}

// Needs the panel that `init()` builds. `takeFind` keeps to this by testing the end state, and
// `init()` itself builds the panel before it reaches `seekResponse`.
void GemSeek::refreshSeekUI() {
    resetMainUIVisible(false);
    doubling_->refreshMultipleInitData();
    doubling_->refreshMultipleUI();
}

void GemSeek::refreshUseTimes() {
    // The label does not exist before `init()`, while a token reply only checks that there is a
    // window.
    if (!useTimes_) return;
    const GemSeekData& data = gemSeekData();
    useTimes_->setString(format("%d/%d", data.gemSeekTimes, data.gemSeekMaxTimes));
}

void GemSeek::refreshResData() {
    for (Handle<PurseLabel>& purse : purses_) {
        if (purse) purse->refreshResource();
    }
}

// Checks in turn for a token in the bag, a purchase left at this VIP level, and, once the player
// confirms, enough tokens. Here `payCount` is the number of tokens that a purchase needs.
void GemSeek::BuyUseTimes() {
    const int32_t tokenId = gemSeekData().itemId;
    const ItemPtr token = player().getItemByKind(tokenId);
    if (!token) return Dialog::openErrorMessage(strings::gemSeek_noitem);
    const VIPInfo counters = vipTables().countersOf(VIP_ID_GEM_SEEK_ADD);
    if (counters.freeCount <= 0) {
        const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_GEM_SEEK_ADD);
        // At the top level there is no next entry, so the current one supplies the text. With
        // neither, the player's own level and a count of 0 are shown.
        if (!next) next = vipTables().getNowVipInfo(VIP_ID_GEM_SEEK_ADD);
        const int level = next ? next->vipLevel : player().vipLevel;
        Dialog::openConfirmOneBtn(strings::gemSeek_buyNextVipTip(level, next ? next->payCount : 0));
        return;
    }
    // The name is copied, as the confirmation may come when the item is no longer in the bag. The
    // tokens are counted at that moment too, not when the question opens.
    const std::string name = token->name;
    Dialog::openConfirm(strings::gemSeek_buyTip(counters.payCount, name, counters.payCost),
                        [tokenId, name, needed = counters.payCount] {
                            // All the stacks count: tokens split over two stacks are enough when together they are.
                            const int held = player().findAllItemCount(tokenId);
                            if (needed > held) return Dialog::openErrorMessage(strings::gemSeek_noenoughItem(name));
                            sendAndWait(GEM_GainTokenRequest{});
                        });
}

void GemSeek::onExit() {
    QWindow::onExit();
    // The panel is missing when the window closes before its opening reply.
    if (doubling_) doubling_->releaseArmatures();
}

}  // namespace velmoran
