/*
 * Shows one prize of the last win over the window, then hands over to the card game. The
 * constructor starts the animation, whose end starts a timer; a tap or that timer leads to
 * close(), which removes the layer and calls the window's playGiftBox(). With no prize stored, the
 * layer closes itself through the scheduler.
 */
#include "features/modes/seize/seize_reveal.h"

#include "content/amount.h"
#include "content/util.h"
#include "features/modes/seize/seize_data.h"
#include "features/modes/seize/seize_treasure.h"
#include "shell/widgets/prize_cell.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr uint8_t kShade = 200;
constexpr float kFromScale = 9;
constexpr float kShrunk = 0.2f;
constexpr Seconds kShrink = 0.5;
constexpr Seconds kSpring = 0.2;
constexpr Seconds kShown = 3;
constexpr Seconds kTurn = 4;
constexpr float kPrizeRise = 30;
constexpr float kRibbonRise = 120;
constexpr float kNameDrop = 95;

std::string revealText(const Prize& prize) {
    // A resource shows its formatted amount before its name, a companion its name alone, and other
    // prizes a count, such as "Sword" with 3 giving "Swordx3".
    if (const ItemRecord* item = prize.item(); item && item->type == ITEM_TYPE_RESOUSE) {
        return returnResNum(item->getGameItemCount()) + item->name;
    }
    if (prize.companion()) return prize.name();
    return prize.name() + "x" + std::to_string(prize.count());
}

Action springBack() {
    // Shrinks to 0.2 in 0.5 s, then bounces to full size in 0.2 s, so the light and name appear
    // after 0.7 s.
    return act::sequence({act::scaleTo(kShrink, kShrunk), act::eased(ease::elasticOut, act::scaleTo(kSpring, 1))});
}

}  // namespace

SeizeReveal::SeizeReveal(SeizeTreasure& window) : QLayer(kBlack.withAlpha(kShade)), window_(window) {
    setEnableTouch(true, true);
    const std::vector<Prize>& prizes = seizeData().prize;
    // Nothing to reveal: the cards come at once.
    if (prizes.empty()) {
        // Deferred because close() removes the layer from its parent, which must not happen while
        // it is still being constructed.
        scheduleFuncOnce([this] { close(); }, 0);
        return;
    }
    window.add<QArmature>(Resource::RES_FATEEFF_EQUIP).at(window.middle()).playAndRemove();
    finishAnimateCallBack();
    onClicked = [this] { close(); };
}

void SeizeReveal::finishAnimateCallBack() {
    // Needs a non-empty list, which the constructor has checked. Companions are stored last, so
    // one of them is shown if the win has any.
    const Prize& prize = seizeData().prize.back();
    // The stand's clouds in the middle, its ribbon over them, the prize just above the middle and its name below.
    const Point centre = screenCenter();
    const Point place = centre + Point{0, kPrizeRise};
    add<QImage>(Resource::RES_ACTIVE_AWARDDC).at(centre);
    add<QImage>(Resource::RES_ACTIVE_AWARDBG).z(1).at(centre.x, centre.y + kRibbonRise);
    auto& frame = add<QImage>(Resource::RES_DIALOG_ICON).z(3).scale(kFromScale).at(place);
    auto& picture = add<QImage>(pictureOf(prize)).z(4).scale(kFromScale).at(place);
    picture.runAction(springBack());
    // The prize is captured by copy: a new win reply could replace the stored list before the
    // callback runs.
    frame.runAction(act::sequence({springBack(), act::call([this, place, prize] {
                                       add<QImage>(Resource::RES_ACTIVE_ROTATE)
                                           .z(2)
                                           .scale(1.5f)
                                           .opacity(150)
                                           .at(place)
                                           .runAction(act::forever(act::rotateBy(kTurn, 360)));
                                       add<QLabel>(revealText(prize),
                                                   heading(30, Util::getQualityColor(2)).shadowed({2, -2}, kBlack))
                                           .z(5)
                                           .at(place.x, place.y - kNameDrop);
                                       scheduleFuncOnce([this] { close(); }, kShown);
                                   })}));
}

void SeizeReveal::close() {
    // A tap and the timer can both arrive here; the exchange lets only the first through, so the
    // card game is started once.
    if (std::exchange(closed_, true)) return;
    // The reference is taken out first, because removing the layer may destroy it and its members.
    SeizeTreasure& window = window_;
    removeFromParent();
    window.playGiftBox();
}

}  // namespace velmoran
