/*
 * Builds the palace screen and keeps its veil, buttons and grid in step with the shared FateData.
 * The constructor puts up the background and the way back and sends the opening request; init then
 * creates the rest and draws the stored state. After that, reBagGrid redraws the cells and
 * belleQuality the veil, and both refresh the batch button, whose face depends on grid and veil.
 * Touch is governed by one full-window mask that setEnble puts up or takes down, so a flow that
 * locks the screen relies on a later call to unlock it.
 */
#include "features/companions/fates/palace/beauty_palace.h"

#include "content/res_names.h"
#include "content/strings.h"
#include "content/util.h"
#include "model/badges.h"
#include "model/player.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/widgets/currency_bar.h"
#include "shell/widgets/home_icon.h"
#include "ui/audio_manager.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/gives_way.h"
#include "ui/notice_ui.h"
#include "ui/stars.h"
#include "ui/title_plate.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kGridTop = 128;    // below the screen's top
constexpr float kGridShift = -60;  // from the screen's middle
constexpr Point kBelleFromRight{150, 185};
constexpr float kButtonRow = 78;
constexpr float kButtonGap = 122;
constexpr float kLinesLeft = 228;
constexpr float kDesRow = 244;
constexpr float kVipLeft = 12;  // under the purses at the top left
constexpr float kVipGap = 18;
constexpr float kLineGap = 25;
constexpr float kSideRow = 185;  // the lazy button, from the screen's right, left of the way back
constexpr float kSideGap = 118;
constexpr float kSideTop = 55;
constexpr Point kLinesBand{210, 148};  // the foot of the dark band under the lines, from the bottom left
constexpr int kMaskZ = 100000;
constexpr int kBubbleZ = 9999;
// A payCount above this reads as no limit: 90001 does, while 90000 is still shown as a number.
constexpr int kUnlimitedUses = 90000;
constexpr int kPlainVeils = 3;  // below this quality the veil is uncovered
constexpr int kGoldenHead = 5;

constexpr auto kHelp = "1. 点击仙女即可选秀，每次选秀获得一件仙器。仙女的星级越高，得到好仙器的机会越大。\n"
                       "2. 仙器的品质越高，增加的属性越多。\n"
                       "3. 一星仙女：可获得灰色或绿色仙器，灰色仙器可卖出换取铜钱。\n"
                       "4. 二星仙女：可获得灰色或绿色仙器。\n"
                       "5. 三星仙女：可获得灰色、绿色或蓝色仙器。\n"
                       "6. 四星仙女：可获得绿色、蓝色或紫色仙器，或仙器碎片。\n"
                       "7. 五星仙女：可获得蓝色、紫色或橙色仙器，或仙器碎片，还有机会召唤女神。\n"
                       "8. 召唤女神：获得仙器精华，仙女化为金色，必出紫色或橙色仙器，有机会得到大量仙器经验的人参果，"
                       "还有小概率获得稀有的橙色仙器。";

std::optional<VIPLevelInfo> optionalOf(const VIPLevelInfo* info) {
    return info ? std::optional(*info) : std::nullopt;
}

Placing<QButton> medallion(QWidget& parent, std::string_view picture, std::string_view caption) {
    Placing<QButton> button = parent.add<QButton>(picture, caption);
    button->putTitleOnRim();
    return button;
}

}  // namespace

// Qualities 0 and 1 share the grey background. Whatever lies outside 0 to 4, a negative value
// included, falls through to orange.
std::string_view getCellBg(int quality) {
    switch (quality) {
        case 0:
        case 1: return Resource::RES_BEAUTY_GREY;
        case 2: return Resource::RES_BEAUTY_GREEEN;
        case 3: return Resource::RES_BAG_UNLOCK;
        case 4: return Resource::RES_BEAUTY_PURPLE;
        default: return Resource::RES_BEAUTY_ORANGE;
    }
}

BeautyPalace::BeautyPalace() {
    publishAs(inst);
    setEnableTouch(true, true);
    // The hall and the way back are there before the palace answers, so that a palace that never answers can still
    // be seen and left.
    add<QBackground>(Resource::RES_BEAUTY_BG).z(-1);
    add<QFunctionTitle>(strings::beauty_title);
    // Above the touch lock, so that a lock whose answer never comes cannot keep the player in the palace.
    add<QButtonBackToSky>().z(kMaskZ + 1);
    // A wait that timed out unlocks as a refusal does, or a devour chain whose answer was lost would stay locked.
    listen(Requests::current().unanswered, [this](MessageId id) {
        if (id.main != MAIN_HUNTFATE) return;
        isClickGetAll = false;
        // The next poll of a pending draw reads this and ends the draw; without it the animation
        // would run on until pollDraw gives up.
        isMsg = true;
        setEnble(1);
    });
    whenEntering([] {
        guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
        AudioManager::playBgMusic(Resource::RES_MUSIC_BG_BEAUTY);
        gc();
    });
    whenExiting([this] {
        if (btnBubble) btnBubble->removeFromParent();
    });
    whenCleanedUp([] { gc(); });
    sendRequest(HUNTFATE_InitRequest{});
}

// The order of the steps matters. The VIP rows are read first, for the counter, the VIP lines and
// the batch button use them. Belle comes before the buttons, whose places are measured from her,
// and the batch button before the summon, which stands to its left. The grid and the buttons must
// exist before reBagGrid and belleQuality, which write to them.
void BeautyPalace::init() {
    FateData& data = fateData();
    const float underPurses =
        add<CurrencyBar>(
            CurrencyBarOptions{.currencies = {Currency::Tianbi, Currency::Tongbi, Currency::Suipian, Currency::Jinghua},
                               .columns = 2,
                               .icons = {"", "", Resource::RES_BEAUTY_SEG, Resource::RES_BEAUTY_ESSENCE}})
            ->bottom();
    vip_huntAll = optionalOf(vipTables().getNowVipInfo(VIP_ID_HUNT_AUTO));
    vip_summon = optionalOf(vipTables().getNowVipInfo(VIP_ID_HUNT_FOURSTAT));

    auto& lazy = medallion(*this, Resource::RES_BEAUTY_LAZY, strings::beauty_LAZY).at(sw() - kSideRow, sh() - kSideTop);
    lazy.onClicked = [this] { showLazy(); };
    auto& help = medallion(*this, Resource::RES_XUNBAO_EXPLAIN_BTN, "说明").at(lazy.x() - kSideGap, sh() - kSideTop);
    help.onClicked = [this] {
        Dialog::openWitingForFunc(strings::sys_pleaseWaiting,
                                  [this] { add<NoticeUI>("选秀宫说明", kHelp).z(kBubbleZ).centered(); });
    };
    // Beside the way back, they step aside with it for the bag and the shop, whose frames would cut them.
    for (QButton* corner : {&lazy, &help}) corner->add<GivesWayToWindows>();

    emperor = add<QImage>(Resource::RES_EMPEROR).at(10, 0, ANCHOR_BOTTOMLEFT);
    btnChat = add<QButton>(Resource::RES_HOME_CHAT).at(70, emperor->top() + 40);
    tipNum = btnChat->add<QHomeIconNum>(badges().unreadWhispers).at(btnChat->w() - 8, btnChat->h() - 8);
    listen(signals().badges, [this] { tipNum->setNumber(badges().unreadWhispers); });
    btnChat->onClicked = [this] {
        tipNum->setNumber(0);
        open(route::Chat{});
    };
    add<QImage>(Resource::RES_BEAUTY_LINES).at(kLinesBand, ANCHOR_BOTTOMLEFT);
    add<QLabel>(strings::beauty_DES1, plain(20).shadowed()).at(kLinesLeft, kDesRow, ANCHOR_LEFTCENTER);
    add<QLabel>(strings::beauty_DES2, plain(20).shadowed()).at(kLinesLeft, kDesRow - kLineGap, ANCHOR_LEFTCENTER);

    belle = add<BelleButton>().at(sw() - kBelleFromRight.x, kBelleFromRight.y);
    belle->onClicked = [this] { tapBelle(); };
    buildButtons();
    buildSummon();
    buildVipLines(underPurses);
    buildGrid();

    // Fates handed over with the player's data replace the grid's list; when there are none, the
    // list already in FateData stays.
    if (!player().fateInPalace.empty()) data.fateCount = player().takePalaceFates();
    reBagGrid();
    belleQuality(data.currQuality);
}

void BeautyPalace::buildButtons() {
    // The buttons are laid from right to left: the bag 75 left of belle's edge, the batch draw 122
    // further, and the summon another 122.
    const float bagX = belle->left() - 75;
    xianqi = medallion(*this, Resource::RES_BEAUTY_BAG, strings::beauty_FATEBAG).at(bagX, kButtonRow);
    xianqi->onClicked = [] { Dialog::openWitingForFunc(strings::sys_pleaseWaiting, [] { open(route::FateBag{}); }); };
    xuanxiu = medallion(*this, Resource::RES_BEAUTY_AUTO, strings::beauty_AUTOXUAN).at(bagX - kButtonGap, kButtonRow);
    xuanxiu->onClicked = [this] { tapBatch(); };
}

void BeautyPalace::buildSummon() {
    const float x = xuanxiu->x() - kButtonGap;
    star = medallion(*this, Resource::RES_BEAUTY_4STARS, strings::beauty_PLEASER).at(x, kButtonRow);
    star->onClicked = [this] { tapSummon(); };
    add<QLabel>(strings::FateBag_COSTTIANBI(fateData().money4star), plain(18, COLOR_GREEN).shadowed())
        .at(x, star->bottom() - 18);
    // Without a limit no counter is built, and the null useCountText is what later makes
    // showCounter return at once.
    if (useCount >= kUnlimitedSummons) return;
    useCountText = star->add<QLabel>("", plain(16, COLOR_YELLOW).outlined()).at(star->w() / 2, star->h() + 12);
    useCountTipNum = star->add<QHomeIconNum>().at(star->w() - 8, star->h() - 8);
    showCounter();
    // A day already spent only greys it as the palace opens: a tap still says that the summons are gone.
    if (useCount == 0) star->setImageButtonGray();
}

void BeautyPalace::showCounter() {
    if (!useCountText) return;
    const bool unlimited = vip_summon && vip_summon->payCount > kUnlimitedUses;
    useCountText->setVisible(!unlimited);
    useCountTipNum->setVisible(!unlimited);
    if (unlimited) return;
    useCountText->setString("今日剩余" + std::to_string(useCount) + "次");
    useCountTipNum->setNumber(useCount);
}

void BeautyPalace::buildVipLines(float top) {
    float y = top - kVipGap;
    if (const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_HUNT_FOURSTAT)) {
        const std::string text = next->payCount > kUnlimitedUses
                                     ? strings::beauty_VIPRESTRICT2(next->vipLevel, "不限")
                                     : strings::beauty_VIPRESTRICT(next->vipLevel, next->payCount);
        add<QLabel>(text, plain(18, COLOR_YELLOW).shadowed()).at(kVipLeft, y, ANCHOR_LEFTCENTER);
        y -= kLineGap;
    }
    if (vip_huntAll && vip_huntAll->payCount == -1) {
        add<QLabel>(strings::beauty_DESNAME, plain(18, COLOR_YELLOW).shadowed()).at(kVipLeft, y, ANCHOR_LEFTCENTER);
    }
}

void BeautyPalace::buildGrid() {
    bagGrid = add<QBagGrid>(6, 3, kPalaceCells).at(sw() / 2 + kGridShift, sh() - kGridTop, ANCHOR_TOPCENTER);
    bagGrid->pagenum->setVisible(false);
    const Point wellMiddle = bagGrid->pageview->toWorld(bagGrid->pageview->middle());
    add<QImage>(Resource::RES_BEAUTY_WELL).z(-1).at(toLocal(wellMiddle));
    bagGrid->onSelected = [this](QBagCell& /*cell*/, int index) { tapCell(index); };
}

// The centre of a cell in the screen's own coordinates. A number for which the grid has no cell
// gives belle's place instead, so a flight still has a point to use.
Point BeautyPalace::cellCenter(int cell) const {
    const QBagCell* found = bagGrid->getCell(cell);
    return found ? toLocal(found->toWorld(found->middle())) : belle->pos();
}

Owned<QImage> BeautyPalace::fateImage(const Fate& fate) const {
    auto image = make<QImage>(getCellBg(fate.quality));
    image->add<QImage>(getItemResName(fate.iconId)).centered();
    // Without this the fades of the flights would act on the background alone and leave the icon
    // opaque.
    image->setCascadeOpacity(true);
    return image;
}

// Redraws the veil for a quality and settles what hangs on it: the golden state, isStar and the
// faces of the summon and batch buttons. Quality 3 normally shows head 3 and 4 stars; with the
// golden flag set it shows head 5 and 6 stars, and bolJinSe keeps the 3 for showResult.
void BeautyPalace::belleQuality(int quality) {
    // A quality past the ladder's ends is drawn as its nearest veil.
    const int q = std::clamp(quality, 0, kVeilQualities - 1);
    QImage& veil = *belle->image;
    // Price, stars and cloth are children of the veil, so the old ones must go or each redraw
    // would stack on the last.
    veil.removeAllChildren();
    veil.add<QLabel>(strings::beauty_copper(int(priceOf(q))), plain(20, COLOR_GREEN).outlined()).at(veil.w() / 2, 26);
    bolJinSe = 0;
    int stars = q + 1;
    const bool golden = fateData().bolJinSe && q >= kPlainVeils;
    if (golden) {
        bolJinSe = q;
        stars = q + 3;
    } else {
        // Golden lasts while the quality stays at 3 or more: one veil below that clears the shared
        // flag, and a later rise to 3 is plain unless the flag was set anew.
        fateData().bolJinSe = false;
    }
    // While this is set tapSummon refuses, and tapBatch refuses a new draw, which is why both
    // buttons change their picture with it.
    isStar = q >= kPlainVeils;
    veil.setPicture(Resource::RES_BEAUTY_BELLE_HEAD_ALL(golden ? kGoldenHead : q));
    if (isStar) veil.add<QImage>(Resource::RES_BEAUTY_GAITOU4).at(veil.middle());
    veil.add<QStars>(stars).at(veil.w() / 2, 58);
    star->setPushUpImage(isStar ? Resource::RES_BEAUTY_4STARS_HUISE : Resource::RES_BEAUTY_4STARS);
    refreshBatchFace();
}

// The first matching state wins: closed to this player, then a full grid, where a tap collects
// instead of drawing, then the plain draw, greyed by a veil of quality 3 or more.
void BeautyPalace::refreshBatchFace() {
    const bool open = (vip_huntAll && vip_huntAll->payCount == 1) || player().level >= OPEN_AUTO_BEATY_LV;
    const bool full = fateData().fateCount.size() >= size_t(kPalaceCells);
    if (!open) {
        xuanxiu->setTitle(strings::beauty_AUTOXUAN);
        xuanxiu->setPushUpImage(Resource::RES_BEAUTY_AUTO_HUISE);
    } else if (full) {
        xuanxiu->setTitle(strings::beauty_AUTOPICK);
        xuanxiu->setPushUpImage(Resource::RES_BEAUTY_AUTO1);
    } else {
        xuanxiu->setTitle(strings::beauty_AUTOXUAN);
        xuanxiu->setPushUpImage(isStar ? Resource::RES_BEAUTY_AUTO_HUISE : Resource::RES_BEAUTY_AUTO);
    }
}

// Takes the summons left today. Counts are ignored for an unlimited VIP row or from
// kUnlimitedSummons up. A count of 0 also stops the clicks, so the star button must have been
// built by then.
void BeautyPalace::setCount(int32_t count) {
    if (vip_summon && vip_summon->payCount > kUnlimitedUses) return;
    if (count >= kUnlimitedSummons) return;
    useCount = count;
    showCounter();
    if (count != 0) return;
    star->setClickEnabled(false);
    star->setImageButtonGray();
}

// Locks do not nest: the old mask goes first, so there is at most one, and a single unlock undoes
// however many locks came before. Unlocking with no mask up does nothing.
void BeautyPalace::setEnble(int flag) {
    if (touchMask) touchMask->removeFromParent();
    if (flag != 0) return;
    touchMask = add<QWidget>(winSize()).z(kMaskZ).at(0, 0, ANCHOR_BOTTOMLEFT);
    touchMask->setEnableTouch(true, true);
}

// Brings the cells in line with the fate list, where cell n shows entry n - 1, drops the selection
// and then decides on the lock.
void BeautyPalace::reBagGrid() {
    const FateList& grid = fateData().fateCount;
    for (int cell = 1; cell <= kPalaceCells; ++cell) {
        QBagCell& shown = *bagGrid->getCell(cell);
        // The collect and sell flights hide the cells that they empty; this brings them back.
        shown.setVisible(true);
        shown.sel->setVisible(false);
        if (size_t(cell) <= grid.size()) {
            const Fate& fate = *grid[size_t(cell - 1)];
            shown.bg->setPicture(getCellBg(fate.quality));
            shown.bg->setVisible(true);
            shown.setIcon(fate.iconId);
        } else {
            shown.setIcon(QBagCell::kNoIcon);
            shown.bg->setVisible(false);
        }
    }
    isBagGrid = 0;
    refreshBatchFace();
    // Leaves before the unlock below: keyChargeRequest locks or unlocks the screen itself.
    if (grid.size() >= size_t(kPalaceCells) && fateData().lazySwitch(0)) return keyChargeRequest(Collect::AllLocked);
    // Set at the end of a collect flight, whose lock must last for the requests that follow it.
    // The exchange spends the flag, so the next redraw unlocks.
    if (std::exchange(isKeyChargeAni, false)) return;
    setEnble(1);
}

void BeautyPalace::unselect() {
    if (QBagCell* cell = bagGrid->getCell(isBagGrid)) cell->sel->setVisible(false);
    isBagGrid = 0;
}

void BeautyPalace::tapCell(int cell) {
    const FateList& grid = fateData().fateCount;
    if (cell < 1 || size_t(cell) > grid.size()) return;
    unselect();
    bagGrid->getCell(cell)->sel->setVisible(true);
    isBagGrid = cell;
    const FatePtr fate = grid[size_t(cell - 1)];
    ItemTips::showTips(fate, *this, {XUANXIU_SCENE},
                       [this, fate, cell](TipAction action) { answerTip(fate, cell, action); });
}

}  // namespace velmoran
