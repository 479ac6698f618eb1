/*
 * Draws one role into a fixed frame: the constructor lays out labels, slots and buttons once, and
 * show() fills them for a given role. The figure and its glow are the exception, being replaced at
 * each show(). refreshEquip() and refreshForce() also run on their own, for changes that leave the
 * rest intact. The panel keeps no reference to the role, so callers pass it in each time. Parts
 * count from 0 and index the arrays, while slots, as selectSlot() and onSlotTapped use them, count
 * from 1.
 */
#include "features/growth/role_info/role_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "content/resource.h"
#include "content/strings.h"
#include "model/player.h"
#include "ui/animation.h"
#include "ui/armature.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/particle.h"

namespace velmoran {
namespace {

/// Slot pictures by part: three left of the figure, top down, then three right of it.
constexpr std::array<const TableText*, kEquipSlots> kSlotPictures{&Resource::RES_ROLE_NECK, &Resource::RES_ROLE_WEAPON,
                                                                  &Resource::RES_ROLE_HAND, &Resource::RES_ROLE_HEAD,
                                                                  &Resource::RES_ROLE_BODY, &Resource::RES_ROLE_FOOT};

// Heights are measured upwards from the panel's bottom edge, so the offsets below are subtracted:
// the top is 490 and the background starts at 430.
constexpr float kTop = RolePanel::kSize.height;
constexpr float kBgTop = kTop - 60;
constexpr float kSlotGap = 12;
constexpr int kMarkZ = 10;
constexpr float kFigureLift = 24;  // above the bottom of its background
/// From this quality on, the glow rises from the figure's feet.
constexpr int kGroundGlowQuality = 3;

/// Whether a gem in that piece of the player's team can be combined.
bool gemCanCombine(RoleId wearer, int32_t pieceId) {
    // Wearer and piece must both match, and one combinable socket is enough. A piece without an
    // entry in stonesync gives false.
    return std::ranges::any_of(player().stonesync, [&](const StoneSync& piece) {
        return piece.id == wearer && piece.equipId == pieceId &&
               std::ranges::any_of(
                   piece.data, [](const StoneSync::Entry& socket) { return socket.state == SocketState::Combinable; });
    });
}

}  // namespace

RolePanel::RolePanel() {
    setSize(kSize);
    name_ = add<QLabel>("", heading(24, COLOR_GOLD).outlined()).at(kSize.width / 2, kTop - 16);
    vip_ = add<QVipLabel>(0).at(kSize.width - 4, kTop - 16, ANCHOR_RIGHTCENTER);
    level_ = add<QLabel>("", plain(18, COLOR_YELLOWY)).at(kSize.width / 2 - 6, kTop - 44, ANCHOR_RIGHTCENTER);
    stars_ = add<QStars>(0).at(kSize.width / 2 + 4, kTop - 44, ANCHOR_LEFTCENTER);

    roleBg_ = add<QImage>(Resource::RES_ROLE_BG).at(kSize.width / 2, kBgTop, ANCHOR_TOPCENTER);
    // Needs roleBg_ in place, since the slot columns are measured from its edges.
    buildSlots();

    const float below = roleBg_->bottom();
    guild_ = add<QLabel>("", plain(18, COLOR_YELLOW)).at(14, below - 14, ANCHOR_LEFTCENTER);
    guildJob_ = add<QLabel>("", plain(18, COLOR_YELLOW)).at(kSize.width - 14, below - 14, ANCHOR_RIGHTCENTER);
    jobTitle_ = add<QLabel>("", plain(18, COLOR_BRIGHTBLUE)).at(kSize.width / 2, below - 14);
    add<QLabel>("EXP", heading(16, COLOR_YELLOWY).outlined()).at(14, below - 38, ANCHOR_LEFTCENTER);
    exp_ = add<QProgressBar>(Resource::RES_EXP_RENWU, Resource::RES_EXP_RENWU_BG, kSize.width - 70)
               .at(kSize.width / 2 + 20, below - 38);
    force = add<QButton>(Resource::RES_ROLE_FORCE, "").at(kSize.width / 2, below - 66);
    force->title->setTextColor(COLOR_GOLD);
    skill_ = add<QText>(Size{kSize.width - 16, 72}, plain(17)).at(kSize.width / 2, 2, ANCHOR_BOTTOMCENTER);
    // Starts hidden, and an owner that wants it turns it on before calling show(), because
    // fitName() leaves room for the button according to its visibility at that moment.
    teamBtn = add<QButton>(Resource::RES_ROLE_RECRUIT, "", ButtonOptions{.title = heading(16).outlined()})
                  .hidden()
                  .at(6, kTop - 6, ANCHOR_TOPLEFT);
}

void RolePanel::buildSlots() {
    const Size cell{QEquipCell::STD_WIDTH, QEquipCell::STD_HEIGHT};
    // Column centres, half a gap and half a cell outside the background on either side.
    const float columnX[2] = {roleBg_->left() - kSlotGap / 2 - cell.width / 2,
                              roleBg_->right() + kSlotGap / 2 + cell.width / 2};
    for (int part = 0; part < kEquipSlots; ++part) {
        // The remainder picks the row and the quotient the column: part 4 gives row 1 and column
        // 1, the middle slot at the right. A row lies one cell and one gap below the one before.
        const float y = roleBg_->top() - cell.height / 2 - 4 - static_cast<float>(part % 3) * (cell.height + kSlotGap);
        QEquipCell& slot = add<QEquipCell>(*kSlotPictures[static_cast<size_t>(part)]).at(columnX[part / 3], y);
        slot.setEnableTouch(true);
        slot.setDefaultEffect();
        // The frame moves before the owner hears of the tap, so it marks the slot even when no
        // callback is set.
        slot.onClicked = [this, part] {
            selectSlot(part + 1);
            if (onSlotTapped) onSlotTapped(part + 1);
        };
        equips[static_cast<size_t>(part)] = slot;
    }
}

// The badge gets its visibility before fitName() runs, because the name's room depends on it.
// Experience is rounded down to whole per cents, so the bar is not full before the level is
// reached: 999 of 1000 gives 99.9, then 99, and the bar stands at 0.99.
void RolePanel::show(const AbstractUnit& role, std::optional<int> vipLevel) {
    level_->setString(fmt::format("{}{}", role.level, strings::fengshen_series));
    vip_->changeLevel(vipLevel.value_or(0));
    vip_->setVisible(vipLevel.has_value());
    fitName(role.name);
    stars_->setCount(role.quality);
    guild_->setString(role.guild);
    guildJob_->setString(role.guildJob);
    jobTitle_->setString(role.jobTitle);
    // Nothing to reach counts as an empty bar.
    exp_->setPercent(role.levelUpExp > 0 ? std::floor(100.0 * role.exp / role.levelUpExp) / 100 : 0);
    skill_->setText(fmt::format("<cfbbf0b>{}   {}</c>\n{}", strings::fengshen_skill, role.skill, role.skillDesc));
    refreshEquip(role);
    refreshForce(role);
    showFigure(role);
}

void RolePanel::fitName(std::string_view name) {
    constexpr float kGap = 6;
    name_->setString(name);
    // Centred between the team button, when it shows, and the VIP badge.
    const float left = teamBtn->isVisible() ? teamBtn->right() : 0;
    const float right = vip_->isVisible() ? vip_->left() : kSize.width;
    // The name is centred, so the nearer side limits both halves. With the name at 165, no team
    // button and a badge starting at 285, the sides are 165 and 120; less the gap of 6, half the
    // room is 114. A name 285 wide is then scaled to 228 / 285 = 0.8, while a short one stays at
    // 1.
    const float halfRoom = std::min(name_->x() - left, right - name_->x()) - kGap;
    name_->setScale(std::min(1.0f, 2 * halfRoom / name_->w()));
}

void RolePanel::showFigure(const AbstractUnit& role) {
    // The previous glow and figure are taken off first, or they would pile up with every role
    // shown. Both handles are empty before the first call. Quality 2 still glows from the middle
    // of the background, quality 3 from its bottom edge.
    if (glow_) glow_->removeFromParent();
    const Point glowAt =
        role.quality < kGroundGlowQuality ? roleBg_->center() : Point{roleBg_->centerX(), roleBg_->bottom()};
    glow_ = add<QParticle>(Resource::RES_TEXIAO(role.quality)).at(glowAt);
    if (figure_) figure_->removeFromParent();
    figure_ = add<QAnimation>(role.animationFile()).z(1).at(roleBg_->centerX(), roleBg_->bottom() + kFigureLift);
    figure_->setAnimateIndex(CtnAnimate::RIGHT_WAIT);
}

void RolePanel::refreshEquip(const AbstractUnit& role, std::optional<int> putOnPart) {
    for (int part = 0; part < kEquipSlots; ++part) {
        QEquipCell& slot = *equips[static_cast<size_t>(part)];
        const ItemPtr& piece = role.items[static_cast<size_t>(part)];
        // An item may exist without being owned; such a slot is drawn as empty.
        const bool worn = piece && piece->isHave;
        slot.setIcon(worn ? piece->iconId : QEquipCell::kNoIcon);
        // Another player's pieces carry no marks.
        if (!worn || player().findRole(role.roleId()) != &role) continue;
        // One mark at most: a possible upgrade hides a combinable gem.
        const std::string_view mark = piece->canUpdate()                        ? Resource::RES_LEVELUP_SIGN
                                      : gemCanCombine(role.roleId(), piece->id) ? Resource::RES_TIP_NUM_BG
                                                                                : std::string_view{};
        if (!mark.empty()) slot.icon->add<QImage>(mark).z(kMarkZ).at(0, slot.icon->h(), ANCHOR_TOPLEFT);
    }
    // The effect is a child of the panel, laid at the slot's position. The part is an index from
    // 0, unlike the slot numbers in selectSlot().
    if (putOnPart) {
        QEquipCell& slot = *equips[static_cast<size_t>(*putOnPart)];
        add<QArmature>(Resource::RES_FATEEFF_EQUIP).z(kMarkZ).at(slot.pos()).playAndRemove();
    }
}

void RolePanel::refreshForce(const AbstractUnit& role) {
    // The cast drops a fraction, so the title is a whole number.
    force->setTitle(std::to_string(static_cast<int64_t>(role.getFightPower())));
}

void RolePanel::selectSlot(int slot) {
    // Zero means that no slot is selected, so selectSlot(0) just takes the frame away. Choosing
    // the same slot again hides and then shows it, which leaves it framed.
    if (selectedSlot_ > 0) equips[static_cast<size_t>(selectedSlot_ - 1)]->sel->setVisible(false);
    selectedSlot_ = slot;
    if (slot > 0) equips[static_cast<size_t>(slot - 1)]->sel->setVisible(true);
}

}  // namespace velmoran
