#pragma once

#include <array>

#include "features/companions/altar/shenshou_card.h"
#include "shell/widgets/role_tabs.h"
#include "ui/icon_label.h"
#include "ui/window.h"

namespace velmoran {

/// The divine-beast altar: the four beasts of the player with their levels, bonuses and needs, and a role list that
/// chooses for whom "点击升级" asks. It shows the levels and amounts that it found when it was built.
class Shenshou : public QWindow {
public:
    Shenshou();

    /// kPlayerRole, or the chosen companion.
    RoleId selectRole = kPlayerRole;
    std::array<Handle<ShenshouCard>, 4> beasts;
    Handle<RoleTabs> roleTab;
    Handle<QTongbiLabel> tongbi;
    Handle<QShouhunLabel> shouhun;

private:
    void levelUp(int beast);
};

}  // namespace velmoran
