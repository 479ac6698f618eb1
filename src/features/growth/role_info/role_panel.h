#pragma once

#include <array>

#include "model/abstract_unit.h"
#include "ui/bag/equip_cell.h"
#include "ui/buttons.h"
#include "ui/progress_bar.h"
#include "ui/stars.h"
#include "ui/text.h"
#include "ui/vip_label.h"

namespace velmoran {

class QAnimation;
class QParticle;

/// The middle of a character window: one role's figure, name, marks, six equipment slots, fight power and skill.
class RolePanel : public QWidget {
public:
    static constexpr Size kSize{330, 490};

    RolePanel();

    /// Redraws everything for the role. The VIP badge shows `vipLevel` whoever the role is.
    /// Without a VIP level, no badge.
    void show(const AbstractUnit& role, std::optional<int> vipLevel);
    /// Redraws only the slots; `putOnPart` plays the put-on effect there once.
    void refreshEquip(const AbstractUnit& role, std::optional<int> putOnPart = {});
    void refreshForce(const AbstractUnit& role);
    /// Moves the gold frame to a slot, from 1.
    void selectSlot(int slot);

    /// A slot was tapped, from 1.
    Callback<int> onSlotTapped;

    std::array<Handle<QEquipCell>, kEquipSlots> equips;  // by part
    Handle<QButton> force;
    /// The party button, which the character window alone shows.
    Handle<QButton> teamBtn;

private:
    void buildSlots();
    void fitName(std::string_view name);
    void showFigure(const AbstractUnit& role);

    Handle<QWidget> roleBg_;
    Handle<QAnimation> figure_;
    Handle<QParticle> glow_;
    Handle<QLabel> name_;
    Handle<QLabel> level_;
    Handle<QVipLabel> vip_;
    Handle<QStars> stars_;
    Handle<QLabel> guild_;
    Handle<QLabel> guildJob_;
    Handle<QLabel> jobTitle_;
    Handle<QProgressBar> exp_;
    Handle<QText> skill_;
    int selectedSlot_ = 0;
};

}  // namespace velmoran
