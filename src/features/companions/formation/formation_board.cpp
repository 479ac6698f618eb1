/*
 * Draws the formation from the player's slots and writes drags and taps back into them. Nothing
 * about the formation is kept here: after a change, the heads, attack order and total are all
 * rebuilt from the model. A drag runs through beginDrag, dragTo and drop, which share one record
 * of the starting slot and the slot now under the head. The highlight lies above the slots and
 * below the heads, and is shown or hidden as the drag proceeds.
 */
#include "features/companions/formation/formation_board.h"

#include <cmath>

#include <fmt/format.h>

#include "content/strings.h"
#include "content/util.h"
#include "engine/actions.h"
#include "model/player.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"
#include "ui/stars.h"

namespace velmoran {
namespace {

constexpr float kBand = 34;
constexpr float kGrid = 150;
constexpr float kHeadRise = 14;
constexpr Size kHead{96, 112};
constexpr float kHeadWidth = 72;
constexpr float kStarScale = 0.6f;
constexpr float kBadgeDrop = 10;
constexpr float kDragScale = 1.3f;
constexpr Seconds kHighlightTurn = 0.5;
constexpr int kDraggedZ = 100;
constexpr float kRiseScale = 1.2f;

const std::array<std::string_view, kFormationSlots>& attackOrder() {
    static const std::array<std::string_view, kFormationSlots> badges{
        strings::buzhen_firstAttack, strings::buzhen_secondAttack, strings::buzhen_thirdAttack,
        strings::buzhen_fourAttack,  strings::buzhen_fiveAttack,   strings::buzhen_sixAttack,
        strings::buzhen_sevenAttack, strings::buzhen_eightAttack,  strings::buzhen_nineAttack};
    return badges;
}

// Returns a reference into the player's own slots, so assigning through it edits the formation.
// Slots count from 1 to 9, the array from 0.
int32_t& slotValue(int slot) {
    return player().formationSlots[static_cast<size_t>(slot - 1)];
}

}  // namespace

FormationBoard::FormationBoard() : QPanelT1(kSize) {
    add<QLabel>(strings::buzhen_totalFighting, plain(20, COLOR_YELLOW).outlined())
        .at(inner(ANCHOR_TOPLEFT) + Point{10, -kBand / 2}, ANCHOR_LEFTCENTER);
    fightPowerText = add<QLabel>("0", plain(22, COLOR_GREEN).outlined())
                         .at(inner(ANCHOR_TOPLEFT) + Point{110, -kBand / 2}, ANCHOR_LEFTCENTER);
    add<QLabel>(strings::buzhen_goIntoBattle, plain(18, COLOR_TITLE).outlined())
        .at(inner(ANCHOR_TOPRIGHT) + Point{-10, -kBand / 2}, ANCHOR_RIGHTCENTER);

    boardCenter_ = {contentBox().center().x, (inner(ANCHOR_BOTTOMLEFT).y + inner(ANCHOR_TOPLEFT).y - kBand) / 2};
    // Four mirrored quarters meet at the board's centre, each anchored by its corner there.
    for (const auto& [flipX, flipY] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        QImage& quarter =
            add<QImage>(Resource::RES_BUZHEN_BEIJING).at(boardCenter_, {flipX ? 1.f : 0.f, flipY ? 1.f : 0.f});
        quarter.setFlippedX(flipX);
        quarter.setFlippedY(flipY);
    }

    const Player& self = player();
    // The slots must exist before updateSlots() runs below, since it goes through all nine
    // handles.
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
        const int level = self.formationSlotsOpenLevel[static_cast<size_t>(slot - 1)];
        slots_[static_cast<size_t>(slot - 1)] =
            add<Embattle>(*this, slot, level, self.level >= level).at(slotCenter(slot), ANCHOR_CENTER);
    }
    heads_ = add<Node>().z(2).get();
    image_ = add<QImage>(Resource::RES_BUZHEN_PEN_EFFECT).z(1).hidden().at(boardCenter_);
    // The highlight turns all the time, even while hidden, so a drag only has to move and show it.
    image_->runAction(act::forever(act::rotateBy(kHighlightTurn, 360)));
    updateSlots();
}

Point FormationBoard::slotCenter(int slot) const {
    // Slots 1 to 3 are the right-hand column from the top, 7 to 9 the left-hand one.
    const int column = (slot - 1) / 3;
    const int row = (slot - 1) % 3;
    // Offsets run from the centre slot, 5. Slot 1 has column 0 and row 0 and lies at +150, +150;
    // slot 6 has column 1 and row 2 and lies at 0, -150.
    return boardCenter_ + Point{(1 - column) * kGrid, (1 - row) * kGrid};
}

int FormationBoard::slotAt(Point point) const {
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
        const Embattle& each = *slots_[static_cast<size_t>(slot - 1)];
        // The box is the slot picture's own size around its centre, so a point in the space
        // between boxes belongs to no slot.
        if (Rect{slotCenter(slot) - Point{each.w() / 2, each.h() / 2}, each.size()}.contains(point)) return slot;
    }
    return 0;
}

// Throws away every head and builds them anew, so a head node must not be kept across this call.
// The attack order counts only the slots that are filled: members in slots 2, 5 and 9 get the
// first, second and third badge.
void FormationBoard::updateSlots() {
    heads_->removeAllChildren();
    double sum = 0;
    int order = 0;
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
        Embattle& each = *slots_[static_cast<size_t>(slot - 1)];
        const int32_t value = slotValue(slot);
        // Cleared before the slot is judged, because its old head has just been removed and an
        // empty slot leaves the loop early.
        each.head = {};
        each.petId = Embattle::ID_NONE;
        const Pet* pet = value > 0 ? player().getPet(value) : nullptr;
        // A companion whom the team no longer has is shown as an empty slot.
        if (value != kSlotPlayer && !pet) continue;
        if (pet) sum += pet->getFightPower();
        each.petId = value;
        each.head = addHead(each, value, order++);
    }
    // The player's power counts once, whether or not a slot holds the player. The fractions are
    // summed before rounding down: 100.6, 200.6 and 50.5 give 351, where rounding each first would
    // give 350.
    fightPowerAni(static_cast<int64_t>(std::floor(sum + player().getFightPower())));
}

// The value must be kSlotPlayer or the id of a companion the team has, as the lookup is
// dereferenced without a test; updateSlots() makes sure of that.
Node& FormationBoard::addHead(Embattle& slot, int32_t value, int order) {
    const AbstractUnit& unit =
        value == kSlotPlayer ? static_cast<const AbstractUnit&>(player()) : *player().getPet(value);
    QWidget& head = heads_->add<QWidget>(kHead).at(slot.pos() + Point{0, kHeadRise});
    const Figure figure = unit.isPlayer() ? Figure(unit.jobId, unit.sex) : Figure(unit.portraitId);
    QImage& face = head.add<QImage>(figure.head()).at(kHead.width / 2, kHead.height - kHeadWidth / 2);
    // Scales any portrait to the same width: one 144 wide is drawn at half size.
    face.setScale(kHeadWidth / face.w());
    head.add<QStars>(unit.quality).scale(kStarScale).at(kHead.width / 2, kHead.height - kHeadWidth - 6);
    head.add<QLabel>(fmt::format("{} {}{}", unit.name, unit.level, strings::fengshen_series),
                     plain(16, Util::getCompNameQualityColor(unit.quality)).outlined())
        .at(kHead.width / 2, kHead.height - kHeadWidth - 24);
    QImage& badge = head.add<QImage>(Resource::RES_BUZHEN_ATTACKORDER_BG)
                        .at(kHead.width / 2 + kHeadWidth / 2, kHead.height - kBadgeDrop, ANCHOR_TOPRIGHT);
    badge.add<QLabel>(attackOrder()[static_cast<size_t>(order)], heading(18, COLOR_TITLE).outlined()).centered();
    return head;
}

void FormationBoard::fightPowerAni(int64_t total) {
    const std::string text = std::to_string(total);
    // Only a rise from a total already shown is animated. Going from 0 to 1000 is written plainly,
    // 1000 to 1200 plays the rise, and 1200 to 900 is plain again.
    if (total > fightPower && fightPower != 0 && !powerRising_) {
        powerRising_ = true;
        fightPowerText->setString(text);
        fightPowerText->runAction(act::sequence({
            act::spawn({act::blink(0.4, 2), act::scaleTo(0.4, kRiseScale)}),
            act::eased(ease::elasticOut, act::scaleTo(0.6, 1)),
            act::call([this] { powerRising_ = false; }),
        }));
    } else {
        // Stopping the actions also drops the closing call that clears the flag, and may catch the
        // text hidden in a blink or half enlarged. The flag, scale and visibility are therefore
        // all set by hand.
        fightPowerText->stopAllActions();
        powerRising_ = false;
        fightPowerText->setScale(1);
        fightPowerText->setVisible(true);
        fightPowerText->setString(text);
    }
    fightPower = total;
}

void FormationBoard::updateSlotBG() {
    for (const Handle<Embattle>& slot : slots_) {
        if (slot->Des && player().level >= player().formationSlotsOpenLevel[static_cast<size_t>(slot->id - 1)]) {
            slot->unlock();
        }
    }
}

void FormationBoard::beginDrag(Embattle& slot) {
    // The record is filled even for an empty slot, so dragging from one still leads to a swap on
    // dropping; only the enlarged head and first highlight are left out.
    drag_ = {.petid = slot.petId, .clickSlot = slot.id, .slot = slot.id};
    if (!slot.head) return;
    slot.head->setScale(kDragScale);
    slot.head->setZ(kDraggedZ);
    image_->setPos(slot.pos());
    image_->setVisible(true);
}

void FormationBoard::dragTo(Embattle& slot, Point displacement) {
    // Placed from the slot's resting point each time, so the moves do not add up.
    if (slot.head) slot.head->setPos(slot.pos() + Point{0, kHeadRise} + displacement);
    // The target follows the slot's centre plus the displacement, not the finger itself. Dragging
    // slot 5 by 150, 0 reaches slot 2 wherever inside slot 5 the touch began.
    const int target = slotAt(slot.pos() + displacement);
    if (target != 0 && target != lastSlotUnderDrag_) AudioManager::playEffect(Resource::RES_SOUND_RANDOM);
    // Not reset between slots, so leaving a slot for a gap and coming back to it plays no second
    // sound.
    if (target != 0) lastSlotUnderDrag_ = target;
    if (target == 0) {
        image_->setVisible(false);
    } else if (slots_[static_cast<size_t>(target - 1)]->isClick && target != drag_.slot) {
        // Over a locked slot neither branch applies, and the highlight stays as it was.
        image_->setPos(slotCenter(target));
        image_->setVisible(true);
    }
    // Updated last, since the test above compares the new target with the previous one.
    drag_.slot = target;
}

void FormationBoard::drop(Embattle& /*slot*/) {
    image_->setVisible(false);
    const int target = drag_.slot;
    // A drop outside every slot changes nothing in the model, but the redraw below still returns
    // the dragged head to its place.
    if (target != 0 && drag_.clickSlot != 0) {
        formation::swap(player().formationSlots, player().formationSlotsOpenLevel, player().level, drag_.clickSlot,
                        target);
    }
    drag_ = {};
    changed();
}

void FormationBoard::tap(Embattle& slot) {
    if (!slot.head) return;
    // The player can be moved by dragging but not taken off the board, so a tap only shows a
    // message.
    if (slot.petId == kSlotPlayer) return Dialog::openMessage(strings::buzhen_openErrorMessage2);
    slotValue(slot.id) = kSlotEmpty;
    changed();
}

// Call this after the slots have been written: the listener and the redraw both read them from the
// player.
void FormationBoard::changed() {
    onChanged();
    updateSlots();
}

}  // namespace velmoran
