#pragma once

#include <vector>

#include "features/growth/role_info/detail_views.h"
#include "features/growth/role_info/role_panel.h"
#include "model/model.h"
#include "model/pet.h"
#include "protocol/team.h"
#include "ui/list.h"
#include "ui/window.h"

namespace velmoran {

/// The team of the player last looked at, himself first, and the VIP level to show.
struct LookedAtTeam {
    std::vector<Pet> netPetList;
    /// None where the screen that asked did not know it: a badge of VIP 0 would tell a wrong level.
    std::optional<int> lookNetPlayerVipLevel;
    /// The reply has come, and the route is to show it.
    bool arrived = false;

    void load(const USER_LookPlayerInfoResponse& reply);
};

inline LookedAtTeam& lookedAtTeam() {
    return roleState<LookedAtTeam>();
}

/// Another player's character window, read-only: his roles as tabs, and for each its gear, attributes, spirit nodes
/// and fates.
class NetPlayerInfo : public QWindow {
public:
    enum View : int8_t { ATTRIBUTE_FIGHT = 1, ATTRIBUTE_YUANSHEN = 2, ATTRIBUTE_FATE = 3 };

    static inline Handle<NetPlayerInfo> inst;

    NetPlayerInfo();

    void changeRightShow(View view);

    Handle<QList> roleTab;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    void refreshRoleInfo();
    void tapSlot(int slot);

    Handle<RolePanel> panel_;
    Handle<AttributeView> attributes_;
    Handle<RefiningView> refining_;
    Handle<FateView> fates_;
    int selectRole_ = 1;
};

}  // namespace velmoran
