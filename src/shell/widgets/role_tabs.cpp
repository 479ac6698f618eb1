#include "shell/widgets/role_tabs.h"

#include "model/signals.h"

namespace velmoran {
namespace {

constexpr int kMarkZ = 100;
constexpr float kSpareTextSize = 22;

}  // namespace

Owned<QRoleTabItem> makeRoleTab(const AbstractUnit& role, bool onBattle) {
    const Figure figure = role.portraitId < 0 ? Figure(role.jobId, role.sex) : Figure(role.portraitId);
    return make<QRoleTabItem>(figure, role.name, role.quality, onBattle);
}

RoleTabs::RoleTabs(float height, RoleTabsOptions options)
    : QList(pictureSize(Resource::RES_TAB_UP).width, height), options_(std::move(options)) {
    buildTabs();
    setFocusIndex(1);
    onSelected = [this] { onRoleSelected(); };

    listen(signals().formation, [this] { reload(); });
    listen(signals().loggedIn, [this] { reload(); });
    listen(signals().equipment, [this] { refreshMarks(); });
    listen(signals().bag, [this] { refreshMarks(); });
    listen(signals().level, [this](int32_t role) {
        refreshMarks();
        renameTab(role);
    });
}

RoleId RoleTabs::roleId() const {
    if (roleIndex() <= 0) return kPlayerRole;
    return roleIndex() <= std::ssize(order_) ? order_[roleIndex() - 1] : kSpareBagRole;
}

void RoleTabs::selectIndex(int roleIndex) {
    setFocusIndex(std::clamp(roleIndex + 1, 1, count()));
    scrollTo(getFocusIndex());
}

void RoleTabs::selectRole(RoleId role) {
    selectIndex(indexOf(role).value_or(0));
}

std::optional<int> RoleTabs::indexOf(RoleId role) const {
    if (role == kSpareBagRole && !options_.spareTab.empty()) return count() - 1;
    return Player::getPetIndex(role, order_);
}

void RoleTabs::reload() {
    const RoleId selected = roleId();
    const Point scrolled = offset();
    buildTabs();
    jumpTo(scrolled);
    if (const auto index = indexOf(selected)) return focusQuietly(*index);
    selectIndex(std::min(roleIndex(), static_cast<int>(order_.size())));
}

void RoleTabs::focusQuietly(int roleIndex) {
    const Callback<int> tell = std::exchange(onSelected, nullptr);
    setFocusIndex(roleIndex + 1);
    onSelected = tell;
}

void RoleTabs::buildTabs() {
    clear();
    marks_.clear();
    order_ = options_.sorted ? player().getSortPets() : player().getPetIDs();
    const int lastFighter = options_.sorted ? player().onBattleCount() : -1;
    for (int index = 0; index <= std::ssize(order_); ++index) {
        QRoleTabItem& tab = add(makeRoleTab(player().getSelectRole(index, order_), index <= lastFighter));
        if (!options_.upgradeMarks) continue;
        // The other corner is taken by the fighting mark.
        marks_.emplace_back(tab.add<QImage>(Resource::RES_TIP_NUM_BG).z(kMarkZ).at(tab.w(), tab.h(), ANCHOR_TOPRIGHT));
    }
    if (!options_.spareTab.empty()) {
        add<QTabItem>().add<QLabel>(options_.spareTab, heading(kSpareTextSize).outlined()).centered();
    }
    refreshMarks();
}

void RoleTabs::renameTab(RoleId role) {
    const auto index = Player::getPetIndex(role, order_);
    QRoleTabItem* tab = index ? get<QRoleTabItem>(*index + 1) : nullptr;
    if (tab) tab->setName(player().getSelectRole(*index, order_).name);
}

void RoleTabs::refreshMarks() {
    for (int index = 0; const Handle<Node>& mark : marks_) {
        const AbstractUnit& unit = player().getSelectRole(index++, order_);
        mark->setVisible(unit.checkEquipmentUpdateState() || player().checkGemsUpdateStateInEquip(unit.roleId()));
    }
}

}  // namespace velmoran
