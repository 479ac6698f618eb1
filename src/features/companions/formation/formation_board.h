#pragma once

#include <array>
#include <optional>

#include "features/companions/formation/embattle.h"
#include "features/companions/formation/formation_rules.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace velmoran {

/// The right-hand panel of the formation window: the total fight power, the nine slots with a head on each member
/// and its attack order, and the drags that swap two slots. Every change goes straight into the player's slots.
class FormationBoard : public QPanelT1 {
public:
    static constexpr Size kSize{580, 505};

    FormationBoard();

    /// Redraws the heads and the total from the player's slots (`updateSlots`).
    void updateSlots();
    /// Opens the slots whose level the player has reached since they were laid out (`updateSlotBG`).
    void updateSlotBG();

    /// Slot 1 to 9.
    Embattle& slot(int number) const { return *slots_.at(static_cast<size_t>(number - 1)); }
    int headCount() const { return static_cast<int>(heads_->children().size()); }

    /// After every change that the board makes, for the list beside it.
    Callback<> onChanged;

    // The steps of a touch on a slot.
    void beginDrag(Embattle& slot);
    void dragTo(Embattle& slot, Point displacement);
    void drop(Embattle& slot);
    void tap(Embattle& slot);

    Handle<QLabel> fightPowerText;
    /// The total shown last; 0 until the first.
    int64_t fightPower = 0;

private:
    struct Drag {
        int32_t petid = Embattle::ID_NONE;
        int clickSlot = 0;
        int slot = 0;  // under the finger now, 0 for none
    };

    Point slotCenter(int slot) const;
    /// The slot whose box holds a point of the board; 0 for none.
    int slotAt(Point point) const;
    Node& addHead(Embattle& slot, int32_t value, int order);
    void fightPowerAni(int64_t total);
    void changed();

    std::array<Handle<Embattle>, kFormationSlots> slots_;
    Handle<Node> heads_;
    Handle<QImage> image_;  // the rotating highlight
    Drag drag_;
    /// The last slot found under a drag, remembered across drags for the sound.
    int lastSlotUnderDrag_ = 0;
    /// The fight power's rise is playing; a change meanwhile shows at once and ends it.
    bool powerRising_ = false;
    Point boardCenter_;
};

}  // namespace velmoran
