/*
 * Follows a touch from a bag cell: past a small distance a larger copy of the fate's icon moves
 * with it, and the cell under the copy is marked. On release, dragEnded either puts everything
 * back or hands both cells to dropOn, which asks the player and sends the merge. isOnSelected
 * stays set from the first real move until the drag fails or the dialog is answered, so that
 * tapCell can tell a drag from a tap.
 */
#include "content/res_names.h"
#include "content/strings.h"
#include "features/companions/fates/bag/fate_bag.h"
#include "shell/requests.h"
#include "ui/dialog.h"
#include "ui/widgets.h"

// Merging: a fate dragged onto another absorbs it, once the player confirms.

namespace velmoran {
namespace {

constexpr float kDragStart = 10;
constexpr float kCopyScale = 1.3f;
constexpr int kCopyZ = 99999;

// Null for cell 0, for a cell past the bag's end and for a closed one, so the result of cellAt can
// be passed in unchecked.
FatePtr fateIn(int cell) {
    const FateList& bag = player().fateInBag;
    if (cell < 1 || size_t(cell) > bag.size() || cell > player().openFateSize) return nullptr;
    return bag[size_t(cell - 1)];
}

}  // namespace

// Finds any cell under the point, empty and closed ones too, or 0 outside them all; callers ask
// fateIn whether it holds a fate.
int FateBag::cellAt(Point world) const {
    for (const Handle<QBagCell>& cell : pageview->cells()) {
        if (cell->worldBounds().contains(world)) return cell->id;
    }
    return 0;
}

void FateBag::dragBegan(int /*cell*/, const Touch& /*touch*/) {
    isMove = false;
}

void FateBag::dragMoved(int cell, const Touch& touch) {
    const Point offset = touch.point - touch.start;
    // Ten units along either axis start a drag: (9, 9) is still a tap, (10, 0) is not.
    if (std::abs(offset.x) < kDragStart && std::abs(offset.y) < kDragStart) return;
    QBagCell& from = *pageview->getCell(cell);
    const FatePtr fate = fateIn(cell);
    if (!isMove) {
        if (fate) {
            from.setIconVisible(false);
            image = add<QImage>(getItemResName(fate->iconId)).scale(kCopyScale).z(kCopyZ).at(toLocal(touch.point));
        }
        isOnSelected = true;
        isMove = true;
        enable = false;
    }
    if (!fate || !image) return;
    // The copy keeps its distance from the cell's middle rather than centring on the finger, and
    // its own middle decides the target, here and on release.
    image->setPos(toLocal(from.toWorld(from.middle()) + offset));
    slot = cellAt(image->toWorld(image->middle()));
    if (slot != 0 && slot != isRep && fateIn(slot)) {
        if (imageAni) imageAni->removeFromParent();
        QBagCell& under = *pageview->getCell(slot);
        imageAni = under.add<QImage>(Resource::RES_SELECTED_GOLD).z(kCopyZ).at(under.middle());
    } else if (slot == 0 && imageAni) {
        imageAni->removeFromParent();
    }
    isRep = slot;
}

void FateBag::dragEnded(int cell, const Touch& /*touch*/) {
    if (imageAni) imageAni->removeFromParent();
    const int onto = image ? cellAt(image->toWorld(image->middle())) : 0;
    // Both cells are looked up again, since a push may have changed the bag during the drag. A
    // false enable shows that a drag really began.
    const bool valid = onto != 0 && onto != cell && !enable && fateIn(onto) && fateIn(cell);
    if (!valid) {
        clearDrag();
        isOnSelected = false;
        return;
    }
    enable = true;
    isMove = false;
    if (image) image->removeFromParent();
    dropOn(cell, onto);
}

void FateBag::clearDrag() {
    enable = true;
    isMove = false;
    // The redraw brings back the icon that the drag hid.
    refreshBag();
    if (image) image->removeFromParent();
}

// Both cells must hold fates, as dragEnded has checked; they are dereferenced without a test.
void FateBag::dropOn(int from, int onto) {
    const FatePtr fate = fateIn(from);
    const FatePtr food = fateIn(onto);
    isUpLevel = levelsUp(*fate, *food);
    std::string text = fate->name + std::string(strings::FateBag_DES3) + food->name +
                       std::string(strings::FateBag_DES4) + std::to_string(food->totalExp) +
                       std::string(isUpLevel ? strings::FateBag_DES6 : strings::FateBag_DES5);
    if (fate->quality < food->quality) text = std::string(strings::FateBag_DES7) + text;
    Dialog::openConfirm(
        text,
        [this, from, onto, fate, food] {
            // The absorbed fate leaves the list, and those behind it move up one: from 5 onto 2
            // ends in cell 4, from 2 onto 5 stays in 2.
            newFateItem = from < onto ? from : from - 1;
            sendRequest(HUNTFATE_DevourOneRequest{fate->id, food->id});
            isOnSelected = false;
            Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
        },
        [this] {
            refreshBag();
            slot = 0;
            isOnSelected = false;
        });
}

}  // namespace velmoran
