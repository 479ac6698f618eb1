#pragma once

#include <vector>

#include "features/companions/formation/formation_board.h"
#include "features/companions/formation/formation_rules.h"
#include "ui/list.h"
#include "ui/window.h"

namespace velmoran {

/// The formation window: the companions not placed on the left, the board on the right. Edits go straight into the
/// player's slots; closing a changed formation asks the server to keep it, and its reply closes the window. A window
/// that leaves without that reply puts back the formation that it found.
class BuZhen : public QWindow {
public:
    static inline Handle<BuZhen> inst;

    BuZhen();

    /// Redraws the list of companions not placed (`updateHead`).
    void updateHead();
    void updateSlots() { board_->updateSlots(); }
    void updateSlotBG() { board_->updateSlotBG(); }
    /// The server has kept the formation.
    void saved();
    /// The server has changed the formation otherwise, as when someone joins or leaves: the window shows it, as kept.
    void keptElsewhere();

    FormationBoard& board() const { return *board_; }

    Handle<QList> list;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void placeFromList(int32_t companionId);
    void close();

    Handle<FormationBoard> board_;
    std::vector<int32_t> listed_;  // the companions of the list's rows
    /// The slots as the server last kept them, taken on entering.
    formation::Slots formationSlots_{};
};

}  // namespace velmoran
