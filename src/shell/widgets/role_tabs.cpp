/*
 * Builds the player's team into a column of lazily made tabs, and keeps the selection and the
 * upgrade marks right as the team changes. Two numberings meet here: list positions start at 1,
 * role indexes at 0 for the player, so the code shifts by one between them. `buildTabs` settles
 * `order_` and `lastFighter_`, and tabs made later read them, so a changed team needs a `reload`.
 */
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
    // Set before `onSelected` is assigned, so this first selection is not reported.
    setFocusIndex(1);
    onSelected = [this] { onRoleSelected(); };

    // The team is read again when it changes, not once per window: a formation saved elsewhere or a renewed login would
    // otherwise leave tabs of companions that have left, or whose records the login replaced.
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
    // Role indexes from 1 up to the size of `order_` are companions. With two of them, index 3 is
    // the spare tab.
    return roleIndex() <= std::ssize(order_) ? order_[roleIndex() - 1] : kSpareBagRole;
}

void RoleTabs::selectIndex(int roleIndex) {
    // With four tabs, role index 9 becomes position 10 and is clamped to 4, while -3 becomes -2
    // and then 1.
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
    // Read before `buildTabs`, which replaces the `order_` that turns the focused index into a
    // role.
    const RoleId selected = roleId();
    const Point scrolled = offset();
    buildTabs();
    jumpTo(scrolled);
    if (const auto index = indexOf(selected)) return focusQuietly(*index);
    // The cap is the last companion's index, which keeps the selection off the spare tab when a
    // role has left.
    selectIndex(std::min(roleIndex(), static_cast<int>(order_.size())));
}

void RoleTabs::focusQuietly(int roleIndex) {
    // The callback is taken out for the move and put back after it, so nobody hears of a selection
    // that stays with its role.
    const Callback<int> tell = std::exchange(onSelected, nullptr);
    setFocusIndex(roleIndex + 1);
    onSelected = tell;
}

void RoleTabs::buildTabs() {
    clear();
    marks_.clear();
    order_ = options_.sorted ? player().getSortPets() : player().getPetIDs();
    // The player has index 0, so a count of 2 marks indexes 0 to 2, and -1 marks nobody.
    lastFighter_ = options_.sorted ? player().onBattleCount() : -1;
    // However large the team, a tab is made only as it comes into view.
    addLazy(int(order_.size()) + 1, pictureSize(Resource::RES_TAB_UP),
            [this](int position) { return makeTab(position - 1); });
    if (!options_.spareTab.empty()) {
        add<QTabItem>().add<QLabel>(options_.spareTab, heading(kSpareTextSize).outlined()).centered();
    }
}

Owned<Node> RoleTabs::makeTab(int roleIndex) {
    Owned<QRoleTabItem> tab = makeRoleTab(player().getSelectRole(roleIndex, order_), roleIndex <= lastFighter_);
    if (options_.upgradeMarks) {
        auto& mark = tab->add<QImage>(*options_.markPicture)
                         .z(kMarkZ)
                         .at(tab->w() * options_.markAt.x, tab->h() * options_.markAt.y, options_.markAnchor);
        marks_[roleIndex] = mark;
        showMark(roleIndex, mark);
    }
    return tab;
}

void RoleTabs::renameTab(RoleId role) {
    const auto index = Player::getPetIndex(role, order_);
    // A tab that is not made yet reads the current name when `makeTab` runs, so null needs no
    // work.
    QRoleTabItem* tab = index ? get<QRoleTabItem>(*index + 1) : nullptr;
    if (tab) tab->setName(player().getSelectRole(*index, order_).name);
}

void RoleTabs::refreshMarks() {
    // Handles whose node has gone are dropped first, because the loop dereferences each one that
    // is left.
    std::erase_if(marks_, [](const auto& entry) { return !entry.second; });
    for (const auto& [index, mark] : marks_) showMark(index, *mark);
}

void RoleTabs::showMark(int roleIndex, Node& mark) const {
    const AbstractUnit& unit = player().getSelectRole(roleIndex, order_);
    mark.setVisible(unit.checkEquipmentUpdateState() || player().checkGemsUpdateStateInEquip(unit.roleId()));
}

}  // namespace velmoran
