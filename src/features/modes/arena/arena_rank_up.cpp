/*
 * Plays the rank-up over a hall that is already built with the new data. replaceTargetRole
 * rebuilds the old row from the arena snapshot, puts it where the new row stood and moves the new
 * one a screen's width to the right. Timed steps then crush, turn and slide the old cards, while a
 * sequence on the new row brings it in, removes the old one and gives touch back. It needs
 * rowPlace_, btns and the rank labels, so load must have run.
 */
#include <fmt/format.h>

#include "content/resource.h"
#include "engine/actions.h"
#include "features/modes/arena/doushen_temple.h"
#include "model/player.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/screen_stack.h"

// The rank-up: the beaten card and those before it crumble, the rest turn and slide along, and the new row comes in.
namespace velmoran {
namespace {

constexpr int kCards = static_cast<int>(DoushenData::kOpponents);
// kCrush to kArriveAfterAll are delays counted from the same start, while kMove is how long a
// movement lasts. The slide runs from 2.3 to 3.3, so the new row sets off at 3, before the old one
// has come to rest.
constexpr Seconds kCrush = 1;
constexpr Seconds kTurn = 1.8;
constexpr Seconds kSlide = 2.3;
constexpr Seconds kArrive = 3;
constexpr Seconds kArriveAfterAll = 2;  // with the fifth card beaten nothing is left to slide
constexpr Seconds kMove = 1;
constexpr Color kFlash{60, 230, 90};

// Takes a card number counted from 1 and gives null for a number outside the list, so that a short
// row needs no checks of its size by the caller.
template <class T>
T* at(const std::vector<Handle<T>>& list, int index) {
    return index >= 1 && index <= static_cast<int>(list.size()) ? list[static_cast<size_t>(index - 1)].get() : nullptr;
}

}  // namespace

void DoushenTemple::replaceTargetRole() {
    ArenaSnapshot& snapshot = arenaSnapshot();
    const int k = snapshot.oldPKIndex;
    if (!snapshot.oldRank || k < 1 || !btns) return;
    const int32_t oldRank = *snapshot.oldRank;
    const int32_t newRank = player().arenaRank;
    // A smaller number is a better rank: going from 120 to 95 plays the show, while staying at 120
    // or falling to 130 leaves the hall as load built it.
    if (newRank >= oldRank) return;

    auto& cover = pushUI(make<QLayer>(kTransparent));
    cover.setEnableTouch(true, true);
    const Handle<QLayer> blocker = cover;
    // load has already written the new rank; the old one goes back until flashRank replaces it.
    rank_->setString(fmt::format(":{}", oldRank));

    DoushenTempleRoleBtn& fresh = *btns;
    DoushenTempleRoleBtn& old = add(makeRow(snapshot.oldBtns)).get();
    old.setCardsTouchable(false);
    fresh.setCardsTouchable(false);
    fresh.setPos(fresh.pos() + Point{sw(), 0});
    for (Handle<QFlipCard>& card : fresh.card) card->setState(QFlipCard::Side::Back);
    // These places are filled by old cards that slide over. With five cards and k = 2, old cards
    // 3, 4 and 5 move to places 1, 2 and 3, so new cards 1 to 3 stay hidden and just 4 and 5 are
    // seen arriving. The last step shows them all.
    for (int i = 1; i <= kCards - k; ++i) {
        if (QFlipCard* card = at(fresh.card, i)) card->setVisible(false);
    }

    const Handle<DoushenTempleRoleBtn> was = old;
    const Handle<DoushenTempleRoleBtn> now = fresh;
    old.runCallFunc(
        [was, k] {
            AudioManager::playEffect(Resource::RES_SOUND_CRUSH);
            for (int i = 1; i <= k; ++i) {
                QFlipCard* card = at(was->card, i);
                ArenaCard* body = at(was->items, i);
                if (!card || !body) continue;
                // Added to the row and not to the card, so that hiding the card below leaves the
                // crumbling figure in view.
                was->add<QArmature>(arenaFigure(ArenaFigure::Crush, body->sex, body->jobId))
                    .z(20)
                    .at(card->pos())
                    .play(0);
                card->setVisible(false);
            }
        },
        kCrush);
    old.runCallFunc(
        [this, was, k, newRank] {
            const DoushenData& data = doushenData();
            for (int i = k + 1; i <= kCards; ++i) {
                // The place the old card will slide to, counted from 1. With k = 2, old card 3
                // goes to place 1 and takes the rank of opponents[0].
                const int fresh = i - k;
                if (fresh <= data.playerNum()) was->setBackRank(i, data.opponents[static_cast<size_t>(fresh - 1)].rank);
                if (QFlipCard* card = at(was->card, i)) card->flip();
            }
            flashRank(newRank);
        },
        kTurn);
    old.runCallFunc(
        [was, k] {
            // One step is the width of the last card; a row with fewer cards than kCards has none
            // at that number, so the standard card width stands in.
            const float step = was->items.size() >= kCards ? at(was->items, kCards)->w() : ArenaCard::kSize.width;
            was->runAction(act::eased(ease::elasticOut, act::moveBy(kMove, {-step * static_cast<float>(k), 0})));
        },
        kSlide);
    const Seconds arrive = k >= kCards ? kArriveAfterAll : kArrive;
    // The move by -sw() undoes the shift made above, so both must stay equal for the row to end at
    // rowPlace_. Removing the old row and the cover comes after it in the sequence, which keeps
    // touches blocked until the cards have begun to turn.
    fresh.runAction(act::sequence({act::delay(arrive), act::eased(ease::elasticOut, act::moveBy(kMove, {-sw(), 0})),
                                   act::call([was, now, blocker] {
                                       if (was) was->removeFromParent();
                                       for (Handle<QFlipCard>& card : now->card) {
                                           card->setVisible(true);
                                           card->flip();
                                       }
                                       // The new row was made deaf for the show; the hall is played on it next.
                                       now->setCardsTouchable(true);
                                       if (blocker) blocker->removeFromParent();
                                   })}));
}

void DoushenTemple::flashRank(int32_t rank) {
    rank_->setString(fmt::format(":{}", rank));
    const auto flash = [](QLabel& label) {
        // A blink can stop on its hidden half, so show() comes last to leave the label visible.
        label.runAction(
            act::sequence({act::tintTo(0.05, kFlash), act::blink(0.7, 3), act::tintTo(0, COLOR_WHITE), act::show()}));
    };
    flash(*rank_);
    flash(*infoPaiming_);
}

}  // namespace velmoran
