/*
 * Lets the player rearrange the formation by editing the live slots in the player model, with a
 * copy of the last kept slots as the baseline. Picking a row places a companion, while changes on
 * the board come back through its callback to rebuild the list. Closing compares the live slots
 * with the baseline and sends a request only if they differ. Whenever the server's formation
 * arrives, the baseline must be renewed before the window leaves, or leaving would undo it.
 */
#include "features/companions/formation/bu_zhen.h"

#include <cmath>

#include "content/strings.h"
#include "model/player.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "ui/dialog.h"
#include "ui/role_items.h"

namespace velmoran {
namespace {

constexpr Size kListSize{250, 500};
constexpr Size kRowSize{250, 100};
constexpr float kRowGap = 3;
constexpr float kGap = 10;

}  // namespace

BuZhen::BuZhen() : QWindow(strings::buzhen_title) {
    publishAs(inst);
    backButton->onClicked = [this] { close(); };
    list = add<QList>(kListSize).at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    list->setMargin(kRowGap);
    // Rows count from 1, so row 1 is listed_[0]. The id is passed by value because placing it
    // rebuilds listed_.
    list->onSelected = [this](int row) {
        if (row >= 1 && row <= std::ssize(listed_)) placeFromList(listed_[static_cast<size_t>(row - 1)]);
    };
    board_ = add<FormationBoard>().at(inner(ANCHOR_TOPLEFT) + Point{kListSize.width + kGap, 0}, ANCHOR_TOPLEFT);
    board_->onChanged = [this] { updateHead(); };
    updateHead();
}

void BuZhen::onEnter() {
    QWindow::onEnter();
    formationSlots_ = player().formationSlots;
    gc();
}

void BuZhen::onExit() {
    QWindow::onExit();
    gc();
    // Edits that the server never kept do not outlive the window: the server fights with the formation it kept.
    if (player().formationSlots != formationSlots_) {
        // The slots are restored before the signal, so that listeners read the formation that
        // stands.
        player().formationSlots = formationSlots_;
        signals().formation.emit();
    }
}

void BuZhen::updateHead() {
    // The rows and listed_ are cleared and filled together, since a selection finds its companion
    // by position alone. With pets 7, 9 and 12 and 9 already placed, row 1 is 7 and row 2 is 12.
    list->clear();
    listed_.clear();
    const auto& slots = player().formationSlots;
    for (const Pet& pet : player().pets) {
        if (std::ranges::find(slots, pet.id) != slots.end()) continue;
        const QRoleListItem::Role role{.figure = Figure(pet.portraitId),
                                       .name = pet.name,
                                       .level = pet.level,
                                       .power = static_cast<int64_t>(std::floor(pet.getFightPower())),
                                       .quality = pet.quality};
        list->add<QRoleListItem>(role, kRowSize.width, kRowSize.height);
        listed_.push_back(pet.id);
    }
}

void BuZhen::placeFromList(int32_t companionId) {
    Player& self = player();
    if (!formation::place(self.formationSlots, self.formationSlotsOpenLevel, self.level, companionId)) {
        return Dialog::openMessage(strings::buzhen_openErrorMessage1);
    }
    // The board's callback covers only its own edits, so a placement from the list redraws both
    // sides itself.
    updateHead();
    updateSlots();
}

void BuZhen::close() {
    if (player().formationSlots == formationSlots_) {
        onClosed();
        return popClose();
    }
    // The window stays open after sending; saved() closes it when the answer comes.
    sendAndWait(formation::modifyRequest(player().formationSlots, player().getPetIDs()));
    Dialog::openWaiting("正在布阵，请稍后");
}

void BuZhen::keptElsewhere() {
    formationSlots_ = player().formationSlots;
    updateHead();
    updateSlots();
}

void BuZhen::saved() {
    // Must precede popClose(): onExit() compares against this copy and would otherwise put the old
    // formation back.
    formationSlots_ = player().formationSlots;
    updateHead();
    updateSlots();
    onClosed();
    popClose();
}

}  // namespace velmoran
