/*
 * Builds the altar window once from the player's data and the growth tables: the purse row on top,
 * the role list on the left and a card for each beast on the right. The role list writes
 * selectRole, and a card's button sends it to the server together with the beast's type.
 */
#include "features/companions/altar/shenshou.h"

#include <fmt/format.h>

#include "content/strings.h"
#include "model/growth_tables.h"
#include "model/player.h"
#include "native/base_layer.h"
#include "ui/layer.h"

namespace velmoran {
namespace {

constexpr float kGap = 10;
constexpr float kCardGap = 20;
constexpr float kPurseRow = 30;
constexpr float kPurseGap = 30;

}  // namespace

Shenshou::Shenshou() : QWindow(strings::shenshou_title) {
    const Player& self = player();
    const Point corner = inner(ANCHOR_TOPLEFT);
    tongbi = add<QTongbiLabel>(strings::shop_tongBi(std::to_string(self.money)))
                 .at(corner + Point{4, -kPurseRow / 2}, ANCHOR_LEFTCENTER);
    shouhun = add<QShouhunLabel>(fmt::format("{}{}", strings::shenshou_shouhun, self.deityBeastResCount))
                  .at(tongbi->right() + kPurseGap, tongbi->centerY(), ANCHOR_LEFTCENTER);
    roleTab = add<RoleTabs>(contentHeight() - kPurseRow, RoleTabsOptions{.sorted = false})
                  .at(corner + Point{0, -kPurseRow}, ANCHOR_TOPLEFT);
    // Until a role is selected, selectRole keeps its initial kPlayerRole.
    roleTab->onRoleSelected = [this] { selectRole = roleTab->roleId(); };

    const float left = roleTab->right() + kGap;
    QLayer& panel = add<QLayer>(kTransparent, Size{inner(ANCHOR_TOPRIGHT).x - left, contentHeight() - kPurseRow})
                        .at(left, inner(ANCHOR_BOTTOMLEFT).y);
    panel.setEnableTouch(true, true);
    // Four cards share the width left by three gaps: a panel 860 wide gives cards of 200, placed
    // at 0, 220, 440 and 660.
    const Size card{(panel.w() - 3 * kCardGap) / 4, panel.h()};
    const DeityBeastData& tables = growthTables().deityBeastData;
    // The card's data holds references, so a beast missing from the tables needs an empty list
    // that outlives the expression.
    static const std::vector<DeityBeastDataItem> noItems;
    static const std::vector<DeityBeastInfo> noRows;
    for (const altar::Beast& beast : altar::beasts()) {
        const auto items = tables.attrAddMap.find(beast.type);
        const auto rows = tables.levelupMap.find(beast.type);
        // Beast types count from 1, while the level list, the card positions and the handles count
        // from 0. A beast beyond the end of the level list is shown at level 0.
        const size_t n = static_cast<size_t>(beast.type - 1);
        const int level = n < self.deityBeastLevel.size() ? self.deityBeastLevel[n] : 0;
        const ShenshouCard::Data data{.beast = beast,
                                      .level = level,
                                      .items = items == tables.attrAddMap.end() ? noItems : items->second,
                                      .rows = rows == tables.levelupMap.end() ? noRows : rows->second};
        ShenshouCard& shown = panel.add<ShenshouCard>(card, data)
                                  .at(static_cast<float>(n) * (card.width + kCardGap), 0, ANCHOR_BOTTOMLEFT);
        shown.levelUp->onClicked = [this, type = beast.type] { levelUp(type); };
        beasts[n] = shown;
    }
}

void Shenshou::levelUp(int beast) {
    // selectRole is read at the click, so the request goes out for the role chosen at that moment.
    sendRequest(USER_NumenLevelUpRequest{.role = selectRole, .beast = beast});
}

}  // namespace velmoran
