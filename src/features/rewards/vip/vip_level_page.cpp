/*
 * Builds the page of one level: the title on top, the privileges left of the divider and the gift
 * pack right of it. The layout is made once, in the constructor, from the level table and the last
 * pack sync. The pack's state lives in VipIntro's state1 instead, read for the button's first look
 * and again at each press, so a purchase or a new level counts without a rebuild. VipIntro
 * restyles the button through the handle kept here.
 */
#include "features/rewards/vip/vip_level_page.h"

#include "features/rewards/vip/vip_charge_data.h"
#include "features/rewards/vip/vip_intro.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/prize_cell.h"
#include "ui/line.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr int kMostLines = 20;
constexpr float kDivider = 300;
constexpr float kTitle = 48;
constexpr int kSlotsARow = 3;
constexpr float kSlotGap = 6;
constexpr float kSlotScale = 0.8f;
constexpr Color kStrike{220, 40, 30};
constexpr float kListPriceRow = 70;
constexpr float kPriceRow = 40;
constexpr float kButtonInset = 10;
constexpr std::string_view kMark = "<c>";

struct ButtonLook {
    std::string_view title;
    std::string_view face;
};

// A locked pack has the same face as a bought one but keeps the buy title. Any state other than
// these two takes the buyable look.
ButtonLook lookOf(int state) {
    if (state == kPackBought) return {strings::intro_vip_buyfin, Resource::RES_CHARGE_VIP_AWARDHS};
    if (state == kPackLocked) return {strings::intro_vip_buy, Resource::RES_CHARGE_VIP_AWARDHS};
    return {strings::intro_vip_buy, Resource::RES_CHARGE_VIP_AWARD};
}

}  // namespace

// Splits at each bar and flags the pieces that hold the mark: "a|<c>b" gives "a" unmarked and "b"
// marked. Text before a mark within its piece is dropped, an empty text gives one empty line, and
// pieces after the twentieth are left out.
std::vector<VipLevelPage::Line> VipLevelPage::subString(std::string_view text) {
    std::vector<Line> lines;
    while (std::ssize(lines) < kMostLines) {
        const size_t bar = text.find('|');
        const std::string_view piece = text.substr(0, bar);
        const size_t mark = piece.find(kMark);
        if (mark == std::string_view::npos) {
            lines.push_back({std::string(piece), false});
        } else {
            lines.push_back({std::string(piece.substr(mark + kMark.size())), true});
        }
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
    return lines;
}

VipLevelPage::VipLevelPage(int level, VipIntro& layer) : level_(level), layer_(layer) {
    // The size comes first, as the builders below place everything by w() and h().
    setSize(VipIntro::listWidth, VipIntro::listHeight);
    buildTitle();
    buildPrivileges();
    buildPack();
}

void VipLevelPage::buildTitle() {
    auto& rule = add<QImage>(Resource::RES_CHARGE_VIP_LINE).at(w() / 2, h() - kTitle);
    rule.setScale(w() / rule.w(), 1);
    auto& title =
        add<QLabel>(strings::intro_vip_des(level_), heading(25, COLOR_YELLOW).outlined()).at(w() / 2, h() - kTitle / 2);
    add<QImage>(Resource::RES_CHARGE_VIP_BIAN).at(title.left() - 8, title.y(), ANCHOR_RIGHTCENTER);
    add<QImage>(Resource::RES_CHARGE_VIP_BIAN).at(title.right() + 8, title.y(), ANCHOR_LEFTCENTER).setFlippedX(true);
    auto& divider = add<QImage>(Resource::RES_CHARGE_VIP_LINE).rotation(90).at(kDivider, (h() - kTitle) / 2);
    // The picture is turned by 90 degrees, so its width runs down the page and the x scale sets
    // the height: 330 - 48 - 16 = 266.
    divider.setScale((h() - kTitle - 16) / divider.w(), 1);
}

void VipLevelPage::buildPrivileges() {
    const VIPLevel* row = findIn(vipTables().vipLevels, level_);
    if (!row) return;
    float y = h() - kTitle - 10;
    for (const Line& line : subString(row->desc)) {
        // Text starts at 12 and wraps at 300 - 24 = 276, which leaves 12 free before the divider.
        const LabelStyle style = plain(21, line.marked ? COLOR_YELLOW : CLR_ITEM_WHITE).wrapped(kDivider - 24);
        auto& label = add<QLabel>(line.text, style).at(12, y, ANCHOR_TOPLEFT);
        // The next line hangs from the bottom of this one, so a privilege that wraps pushes the
        // rest down.
        y = label.bottom() - 4;
    }
}

void VipLevelPage::buildPack() {
    const VipPacks& packs = vipPacks();
    const auto at = size_t(level_ - 1);
    // A level that the server sent no pack or state for shows its privileges alone.
    if (at >= packs.vip_items.size() || at >= packs.vip_state.size() || at >= layer_.state1.size()) return;
    const float middle = kDivider + (w() - kDivider) / 2;
    auto& banner = add<QImage>(Resource::RES_CHARGE_VIP_CHENTU).at(middle, h() - kTitle - 8, ANCHOR_TOPCENTER);
    banner.add<QLabel>(strings::intro_vip_des1(level_), heading(20, COLOR_GOLD).outlined())
        .at(banner.w() / 2 + 24, banner.h() / 2);

    const std::vector<Prize>& goods = packs.vip_items[at];
    const float slot = QActivityCell::STD_SIZE.width * kSlotScale;
    const float rowsTop = banner.bottom() - kSlotGap - slot / 2;
    // Two rows of three have room; goods from the seventh on are not shown.
    for (size_t place = 0; place < goods.size() && place < 2 * kSlotsARow; ++place) {
        const auto row = int(place) / kSlotsARow;
        // Each row is centred by its own count. Five goods give rows of 3 and 2; with slots 80
        // wide the second row spans 2 * 80 + 6 = 166 and starts 83 left of the middle.
        const int inRow = std::min<int>(kSlotsARow, int(goods.size()) - row * kSlotsARow);
        const float left = middle - (inRow * slot + (inRow - 1) * kSlotGap) / 2;
        const int column = int(place) % kSlotsARow;
        auto& cell = add<PrizeCell>(goods[place], PrizeCellOptions{.counted = false})
                         .scale(kSlotScale)
                         .at(left + column * (slot + kSlotGap) + slot / 2, rowsTop - row * (slot + kSlotGap));
        // The prize is captured by value because a later pack sync clears the list that it comes
        // from.
        cell.onClicked = [this, shown = goods[place]] { ItemTips::showTips(shown, layer_); };
    }

    // The list price, struck through, over the price charged, and the buy button beside them.
    const VipChargeData& pack = packs.vip_state[at];
    const float priceLeft = kDivider + 12;
    auto& was = add<QLabel>(strings::intro_vip_yuanjia, plain(17)).at(priceLeft, kListPriceRow, ANCHOR_LEFTCENTER);
    auto& old =
        add<QTianbiLabel>(std::to_string(pack.originalPrice)).at(was.right() + 2, kListPriceRow, ANCHOR_LEFTCENTER);
    strikeThrough(old, kStrike);
    auto& now =
        add<QLabel>(strings::intro_vip_tequan, plain(17, COLOR_YELLOW)).at(priceLeft, kPriceRow, ANCHOR_LEFTCENTER);
    add<QTianbiLabel>(std::to_string(pack.privilegePrice)).at(now.right() + 2, kPriceRow, ANCHOR_LEFTCENTER);

    // Taken from the layer and not from pack.btnState, since purchases and unlocks are written to
    // state1 alone.
    const ButtonLook look = lookOf(layer_.state1[at]);
    auto& buy =
        add<QButton>(look.face, look.title).at(w() - kButtonInset, (kListPriceRow + kPriceRow) / 2, ANCHOR_RIGHTCENTER);
    buy.onClicked = [this] { pressBuy(); };
    // Stays empty when the early return above leaves the page without a pack; buildPage copies it
    // into btnDesc either way.
    button = buy;
}

void VipLevelPage::pressBuy() {
    const auto at = size_t(level_ - 1);
    if (at >= layer_.state1.size()) return;
    // Read at the press, not captured when the button was made, so one handler serves the pack
    // through all its states.
    const int state = layer_.state1[at];
    if (state == kPackLocked) {
        return Dialog::openErrorMessage(strings::intro_vip_des2 + std::to_string(level_) + strings::intro_vip_des3);
    }
    if (state == kPackBought) return Dialog::openErrorMessage(strings::intro_vip_des4);
    // The state is not changed here: VipIntro::refresh marks the pack bought once the reply names
    // its level.
    if (state == kPackBuyable) sendAndWait(IOS_VIP_BuyPackRequest{.level = int8_t(level_)});
}

}  // namespace velmoran
