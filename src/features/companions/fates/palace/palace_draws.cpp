/*
 * Carries a draw from the tap to the fate's cell. tapBelle locks the screen and sends the request,
 * then pollDraw watches two flags: isWin for a fate that came and isMsg for a refusal or a
 * timeout. showResult unlocks and waits under a bubble for a tap, on which flyResult moves the
 * fate into the grid and redraws veil and cells. A batch has no poll: tapBatch notes the grid's
 * size in oldCount, and xuanXiuAnimate later treats whatever lies beyond it as new.
 */
#include "content/res_names.h"
#include "content/strings.h"
#include "content/util.h"
#include "engine/actions.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "model/player.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"
#include "ui/widgets.h"

// The draws: tapping the veil, the result's bubble, the batch draw and the daily summon.

namespace velmoran {
namespace {

constexpr Seconds kShowAfter = 0.45;
constexpr Seconds kGiveUpAfter = 10;
constexpr Seconds kFlight = 0.3;
constexpr float kFlightHeight = 120;
constexpr Seconds kBatchEvery = 0.2;
constexpr Seconds kBatchFlight = 0.1;
constexpr int kBubbleZ = 9999;
constexpr float kAwardShift = 100;  // right of the grid's middle
constexpr Color kBrown{158, 103, 53};
constexpr Color kPaleRim{236, 228, 208};
constexpr int kGoldenResult = 3;  // golden veils of quality 3 and 4 have results of their own, from 6

struct Result {
    std::string_view bubble;
    std::string_view emperor;
    std::string_view first;
    std::string_view second;
};

// Entries 0 to 5 go by the fate's quality, 6 and 7 by a golden veil. The clamp maps a value past
// either end to the nearest entry, so 9 reads entry 7.
const Result& resultOf(int image) {
    using namespace strings;
    static const std::array<Result, 8> results{{
        {Resource::RES_BEAUTY_BUBBLE_0, Resource::RES_EMPEROR2, beauty_DESNAME1, beauty_DESNAME2},
        {Resource::RES_BEAUTY_BUBBLE_1, Resource::RES_EMPEROR1, beauty_DESNAME3, beauty_DESNAME4},
        {Resource::RES_BEAUTY_BUBBLE_1, Resource::RES_EMPEROR1, beauty_DESNAME5, beauty_DESNAME6},
        {Resource::RES_BEAUTY_BUBBLE_1, Resource::RES_EMPEROR1, beauty_DESNAME7, beauty_DESNAME8},
        {Resource::RES_BEAUTY_BUBBLE_1, Resource::RES_EMPEROR1, beauty_DESNAME9, beauty_DESNAME10},
        {Resource::RES_BEAUTY_BUBBLE_0, Resource::RES_EMPEROR2, beauty_DESNAME11, beauty_DESNAME12},
        {Resource::RES_BEAUTY_BUBBLE_1, Resource::RES_EMPEROR1, beauty_DESNAME13, beauty_DESNAME14},
        {Resource::RES_BEAUTY_BUBBLE_1, Resource::RES_EMPEROR1, beauty_DESNAME15, beauty_DESNAME16},
    }};
    return results.at(size_t(std::clamp(image, 0, 7)));
}

std::string_view resultSound(int quality) {
    switch (quality) {
        case 0: return Resource::RES_SOUND_BEAUTY_GRAY;
        case 1:
        case 2: return Resource::RES_SOUND_BEAUTY_GREENBLUE;
        case 3: return Resource::RES_SOUND_BEAUTY_PURPLE;
        case 4: return Resource::RES_SOUND_BEAUTY_ORANGE;
        default: return {};
    }
}

Color nameColor(int quality) {
    if (quality <= 0) return CLR_ITEM_GRAY;
    if (quality == 1) return COLOR_WHITE;
    // The shared colours are numbered one lower: quality 2 asks for colour 1.
    return Util::getCompNameQualityColor(quality - 1);
}

/// Grey is too dark for the band under the name, so its letters get a pale rim; the brighter colours a dark one.
LabelStyle nameStyle(int quality) {
    const LabelStyle style = heading(22, nameColor(quality));
    return quality <= 0 ? style.outlined(kPaleRim) : style.outlined();
}

// The same test as in refreshBatchFace; the two must change together, or the button's face would
// disagree with its tap.
bool batchOpen(const std::optional<VIPLevelInfo>& privilege) {
    return (privilege && privilege->payCount == 1) || player().level >= BeautyPalace::OPEN_AUTO_BEATY_LV;
}

}  // namespace

void BeautyPalace::tapBelle() {
    if (belle->drawing()) return;
    FateData& data = fateData();
    // All the checks come before the lock and the request, so a refused tap leaves nothing to
    // undo.
    if (data.fateCount.size() >= size_t(kPalaceCells)) return Dialog::openErrorMessage(strings::beauty_bagfull);
    const int64_t price = priceOf(data.nextQuality);
    if (player().money < price) return void(Dialog::showTongbi());
    // What an earlier request left behind must not end this draw.
    isMsg = false;
    data.isWin = false;
    setEnble(0);
    belle->startDraw([this] { pollDraw(); });
    send(HUNTFATE_HuntOnceRequest{int8_t(data.nextQuality)},
         {spent(price, currency::kTongbi, "选秀宫", std::to_string(data.nextQuality) + "挡")});
}

// A refusal ends the draw at the next poll. A fate is held back until the clock passes 0.45 s, so
// that the animation is seen: an answer after 0.1 s waits, one after 2 s shows at the next poll.
// With neither after 10 s the draw is given up.
void BeautyPalace::pollDraw() {
    FateData& data = fateData();
    if (std::exchange(isMsg, false)) return endDraw();
    if (belle->time > kShowAfter && data.isWin) {
        data.isWin = false;
        return showResult();
    }
    if (belle->time > kGiveUpAfter && !data.isWin) endDraw();
}

void BeautyPalace::endDraw() {
    // The veil shows again bare: its price and stars come back with its next redraw.
    belle->stopDraw();
    setEnble(1);
}

void BeautyPalace::showResult() {
    belle->stopDraw();
    const FateData& data = fateData();
    // A collect answered late may have emptied the grid since the fate came.
    if (data.fateCount.empty()) return endDraw();
    // The newest fate is taken to be the last in the list, so the draw's answer must have appended
    // it before setting isWin.
    const Fate& fate = *data.fateCount.back();
    nextImage = fate.quality;
    // A golden veil decides the picture over the fate's own quality: from a golden veil of 3, a
    // fate of quality 4 still gives 6; from a golden veil of 4 it gives 7.
    if (data.bolJinSe && bolJinSe == kGoldenResult) nextImage = 6;
    if (data.bolJinSe && bolJinSe == kGoldenResult + 1) nextImage = 7;
    const Result& result = resultOf(nextImage);
    belle->image->removeAllChildren();
    belle->image->setPicture(Resource::RES_BEAUTY_BELLE_PRE(nextImage));
    emperor->setPicture(result.emperor);
    belle->time = 0;
    // The lock has to go before the bubble can be tapped, for its mask lies above the bubble's
    // layer.
    setEnble(1);

    btnBubble = add<QWidget>(winSize()).z(kBubbleZ).at(0, 0, ANCHOR_BOTTOMLEFT);
    btnBubble->setEnableTouch(true, true);
    auto& bubble =
        btnBubble->add<QImage>(result.bubble).at(emperor->right() - 20, emperor->top() - 10, ANCHOR_BOTTOMLEFT);
    const Color lines = nextImage == 5 ? COLOR_RED : kBrown;
    bubble.add<QLabel>(result.first, plain(20, lines)).at(bubble.w() / 2, bubble.h() * 0.72);
    bubble.add<QLabel>(result.second, plain(20, lines)).at(bubble.w() / 2, bubble.h() * 0.56);
    // Over the grid beside the bubble, clear of the lines below it.
    const Point wellMiddle = toLocal(bagGrid->pageview->toWorld(bagGrid->pageview->middle()));
    auto& award = btnBubble->add<QImage>(Resource::RES_BEAUTY_AWARD).at(wellMiddle + Point{kAwardShift, 0});
    icon1 = award.add(fateImage(fate)).at(award.w() / 2, award.h() / 2 + 20);
    award.add<QLabel>(fate.name, nameStyle(fate.quality)).at(award.w() / 2, 42);
    award.add<QLabel>(strings::sys_level(fate.level), plain(18).outlined()).at(award.w() / 2, 18);
    AudioManager::playEffect(resultSound(fate.quality));
    btnBubble->onClicked = [this] { flyResult(); };
}

void BeautyPalace::flyResult() {
    if (!btnBubble || !icon1) return;
    btnBubble->onClicked = {};
    setEnble(0);
    const size_t count = fateData().fateCount.size();
    const Point from = toLocal(icon1->toWorld(icon1->middle()));
    QImage& image = add(fateImage(*fateData().fateCount.back())).z(kBubbleZ + 1).at(from);
    icon1->setVisible(false);
    // The list's size is also the number of its last cell: the fifth fate lands in cell 5.
    const Point to = cellCenter(int(count));
    image.runAction(act::sequence({act::jumpTo(kFlight, to, kFlightHeight, 2), act::call([this] {
                                       belleQuality(fateData().nextQuality);
                                       emperor->setPicture(Resource::RES_EMPEROR);
                                       if (btnBubble) btnBubble->removeFromParent();
                                       // Comes last because it settles the lock: it unlocks, or
                                       // with a full grid and lazy switch 0 on it starts a collect
                                       // that handles the lock itself.
                                       reBagGrid();
                                   }),
                                   act::remove()}));
}

void BeautyPalace::tapBatch() {
    const FateData& data = fateData();
    if (!batchOpen(vip_huntAll)) return void(Dialog::openVIPConfirm(strings::beauty_DESNAME17));
    // Tested before the price, so a full grid can be collected without the copper for a draw.
    if (data.fateCount.size() >= size_t(kPalaceCells)) return keyChargeRequest(Collect::AllLocked);
    if (player().money < priceOf(data.nextQuality)) return void(Dialog::showTongbi());
    if (isStar) return Dialog::openErrorMessage(strings::beauty_DES3);
    // Must be noted before the request, since the answer lengthens the list and xuanXiuAnimate
    // starts from this size.
    oldCount = data.fateCount.size();
    sendAndWait(HUNTFATE_HuntAllRequest{});
}

// Deals the batch's new fates one by one from belle to their cells. With 5 fates before and 8 now,
// cells 6, 7 and 8 are served after 0.2, 0.4 and 0.6 s, and the panel goes 0.1 s after the last
// start. An unchanged or shorter list just unlocks the screen.
void BeautyPalace::xuanXiuAnimate(const std::vector<int8_t>& qualities) {
    setEnble(0);
    const FateList& grid = fateData().fateCount;
    if (grid.size() <= oldCount) return setEnble(1);
    auto& panel = add<QWidget>(winSize()).z(kBubbleZ).at(0, 0, ANCHOR_BOTTOMLEFT);
    std::vector<Handle<QImage>> images;
    for (size_t k = oldCount; k < grid.size(); ++k) {
        images.push_back(panel.add(fateImage(*grid[k])).scale(0).opacity(0).at(belle->pos()));
    }
    const size_t first = oldCount;
    for (size_t k = 0; k < images.size(); ++k) {
        const bool last = k + 1 == images.size();
        const int cell = int(first + k + 1);
        // A list of veils shorter than the fates leaves the rest at the veil that the batch ended on.
        const int quality = k < qualities.size() ? qualities[k] : fateData().nextQuality;
        Handle<QWidget> owner = panel;
        runCallFunc(
            [this, image = images[k], cell, quality, last, owner] {
                belleQuality(quality);
                AudioManager::playEffect(Resource::RES_SOUND_BEAUTY_DISTRIBUTE);
                if (image) {
                    image->runAction(act::spawn({act::fadeIn(kBatchFlight), act::moveTo(kBatchFlight, cellCenter(cell)),
                                                 act::scaleTo(kBatchFlight, 1)}));
                }
                if (!last) return;
                runCallFunc(
                    [this, owner] {
                        if (owner) owner->removeFromParent();
                        reBagGrid();
                        if (fateData().fateCount.size() < size_t(kPalaceCells)) Dialog::showTongbi();
                    },
                    kBatchFlight);
            },
            kBatchEvery * double(k + 1));
    }
}

void BeautyPalace::tapSummon() {
    const FateData& data = fateData();
    // A count of exactly 0 refuses; the initial -1 passes and leaves the decision to the answer.
    if (useCount == 0) return Dialog::openErrorMessage("抱歉，今日召唤次数已用完。");
    if (player().currency < data.money4star) return Dialog::showTianbi();
    // isStar tells the veil on show and nextQuality the one the next draw will use; they can
    // differ until belleQuality has run, so both are tested.
    if (isStar || data.nextQuality > 2) return Dialog::openErrorMessage(strings::beauty_DES3);
    // Reported as what it is, the summon's own price in premium, and not also as a copper draw that never was.
    sendAndWait(HUNTFATE_HuntOnceRequest{kSummonQuality}, {spent(data.money4star, currency::kTianbi, "选秀宫")});
}

}  // namespace velmoran
