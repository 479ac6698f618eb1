/*
 * Two panels for working on a spirit node: one raises its stars, the other rerolls, activates and
 * locks its attribute lines. The owner calls show() with a node after every change; each call
 * derives texts, colours, prices and visibility anew from the node, the player's bag and the VIP
 * tables. The panels send nothing themselves: presses on activate and lock go out through
 * callbacks, and `upStar` and `refine` are left for the owner to connect. The reroll sparks are
 * started and stopped separately, but show() decides on which rows they can be seen.
 */
#include "features/growth/refining/operation_panel.h"

#include <fmt/format.h>

#include "content/resource.h"
#include "content/strings.h"
#include "model/attribute_names.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/tips/item_tips.h"
#include "ui/layer.h"
#include "ui/line.h"

namespace velmoran {
namespace {

constexpr int kMaxStars = 4;
constexpr float kWidth = 440;
constexpr float kUpStarHeight = 200;
constexpr float kLinesHeight = 300;
// Centres of the attribute rows from the top down, 45 apart. The VIP hint uses the last two to
// stand in place of a hidden row.
constexpr std::array kLineRows{235.0F, 190.0F, 145.0F, 100.0F};
constexpr float kButtonX = 368;
/// Line buttons stand a row apart, with room between them.
constexpr float kLineButtonScale = 0.88F;
// The price label moves between these: to the left when a reroll is free and the item line is
// hidden, to the right when that line needs the room.
constexpr float kFreePriceX = 24;
constexpr float kPaidPriceX = 190;
constexpr int kCoverZ = 20;
constexpr auto kFreeRefineTip = "可免费洗练";

// An item missing from the bag counts as 0, so callers can compare without a null check.
int heldOf(int32_t itemId) {
    const ItemPtr stack = player().getItemByKind(itemId);
    return stack ? stack->count : 0;
}

}  // namespace

// The lock count is the index into the table: with three entries, 2 locks read the third, and 3
// locks find none. A negative count becomes a huge index and ends the same way.
int32_t refineItemCost(int lockCount) {
    const std::vector<int32_t>& costs = player().refingItemCost;
    const auto entry = static_cast<size_t>(lockCount);
    // A table shorter than the locks would leave the price unread: such a reroll asks for no items, and the server
    // decides.
    return entry < costs.size() ? costs[entry] : 0;
}

// Any quality other than 2 and 3 falls back to green, unknown values included.
Color refiningLineColor(int32_t quality) {
    switch (quality) {
        case 2: return COLOR_PURPLE;
        case 3: return COLOR_ORANGE;
        default: return COLOR_GREEN;
    }
}

UpStarPanel::UpStarPanel() {
    setSize(kWidth, kUpStarHeight);
    add<QImage>(Resource::RES_YUANSHEN_UPSTARBG).at(0, 0, ANCHOR_BOTTOMLEFT);
    for (size_t k = 0; k < stars.size(); ++k) {
        stars[k] = add<QImage>(Resource::RES_YUANSHEN_STAR_EMPTY).at(170 + static_cast<float>(k) * 42, 160);
    }
    material_ = add<QBagCell>().scale(0.8F).at(180, 90);
    material_->setEnableTouch(true);
    material_->onClicked = [this] {
        // An item id of -1 marks that there is no material to describe.
        if (materialItem_.itemId == -1) return;
        GameItem item;
        // Only the ItemRecord part is filled in; the remaining fields of the item keep their
        // defaults.
        static_cast<ItemRecord&>(item) = materialItem_;
        ItemTips::showTips(item, *this, {RECRUIT_SCENE});
    };
    materialName_ = add<QLabel>("", plain(18, COLOR_YELLOWY)).at(220, 102, ANCHOR_LEFTCENTER);
    materialCount_ = add<QLabel>("", plain(18)).at(220, 76, ANCHOR_LEFTCENTER);
    upStar = add<QButtonGreen>(strings::yuanshen_upStar).at(370, 90);
    add<QLabel>(strings::yuanshen_cost, plain(18, COLOR_YELLOWY)).at(150, 28, ANCHOR_LEFTCENTER);
    guildIcon_ = add<QImage>(Resource::RES_GUILD_GONG_ICON).at(215, 28);
    guildPrice_ = add<QLabel>("", plain(18, COLOR_YELLOW)).at(236, 28, ANCHOR_LEFTCENTER);
}

void UpStarPanel::show(const RefiningData& node) {
    const int level = std::clamp(node.curLevel, 0, kMaxStars);
    // The orb's picture depends on the level, so the old one is taken away and a new one made on
    // each call.
    if (node_) node_->removeFromParent();
    node_ = add<QArmature>(Resource::RES_YUANSHEN_RECRUIT(level)).at(78, 110);
    node_->play();
    for (size_t k = 0; k < stars.size(); ++k) {
        stars[k]->setPicture(static_cast<int>(k) < level ? Resource::RES_YUANSHEN_STAR_FULL
                                                         : Resource::RES_YUANSHEN_STAR_EMPTY);
    }
    // Kept as a full record because the tip is opened later, on a tap, when the node is no longer
    // at hand.
    materialItem_ = {.name = node.name,
                     .type = ITEM_TYPE_MATERIAL,
                     .quality = 1,
                     .desc = node.desc,
                     .iconId = node.iconId,
                     .itemId = node.itemId};
    material_->setIcon(node.iconId);
    const bool full = level == kMaxStars;
    const int held = heldOf(node.itemId);
    // Holding 3 of 5 shows "3/5" in red and greys the button; 5 of 5 is enough and shows green.
    const bool short_ = held < node.count;
    materialName_->setString(full ? "" : node.name);
    materialCount_->setString(full ? "" : fmt::format("{}/{}", held, node.count));
    materialCount_->setTextColor(short_ ? COLOR_RED : COLOR_GREEN);
    // A grey button still answers, to say why.
    upStar->setEnabled(!full && !short_);
    guildIcon_->setVisible(!full);
    guildPrice_->setString(full ? "" : std::to_string(node.needGuild));
    // Too little guild donation only turns the price red. The button's state depends on stars and
    // material alone.
    guildPrice_->setTextColor(player().guildDonate < node.needGuild ? COLOR_RED : COLOR_YELLOW);
}

AttributeLinesPanel::AttributeLinesPanel() {
    setSize(kWidth, kLinesHeight);
    add<QImage>(Resource::RES_YUANSHEN_ATT_BG).at(0, 0, ANCHOR_BOTTOMLEFT);
    title_ = add<QLabel>(strings::yuanshen_att, heading(22, COLOR_TITLE).outlined()).at(kWidth / 2, 276);
    for (size_t i = 0; i < attLines.size(); ++i) {
        Row& row = attLines[i];
        row.text = add<QLabel>("", plain(19)).at(24, kLineRows[i], ANCHOR_LEFTCENTER);
        row.rolling = add<QParticle>(Resource::RES_YUANSHEN_PE_FRESHING).at(180, kLineRows[i]);
        row.finish = add<QParticle>(Resource::RES_YUANSHEN_PE_FRESHOVER2).at(180, kLineRows[i]);
        // Both particle systems are stopped at once, so nothing sparkles before the first reroll.
        row.rolling->stopSystem();
        row.finish->stopSystem();
    }
    separator_ = add<QLine>(kWidth - 30).at(kWidth / 2, 76);
    refine = add<QButtonGreen>(strings::yuanshen_refine).at(370, 36);
    refine->add<QImage>(Resource::RES_YUANSHEN_REFINESTAR).at(0, refine->h() / 2);
    itemLine_ = add<QLabel>("", plain(17, COLOR_GREEN)).at(24, 50, ANCHOR_LEFTCENTER);
    itemTip_ = add<QLabel>(kFreeRefineTip, plain(15, COLOR_YELLOWY)).at(24, 24, ANCHOR_LEFTCENTER);
    price_ = add<QTianbiLabel>("").at(180, 38, ANCHOR_LEFTCENTER);
    hint_ = add<QLabel>("", plain(18, COLOR_ORANGE)).at(24, kLineRows[2], ANCHOR_LEFTCENTER);
    levelZeroTip_ = add<QLabel>(strings::yuanshen_tip0, heading(22, COLOR_YELLOWY).outlined())
                        .z(kCoverZ + 1)
                        .at(kWidth / 2, kLinesHeight / 2);
    // The cover spans the panel above its rows and buttons, and the tip for a node without stars
    // lies one step higher to stay readable.
    cover_ = add<QLayer>(COLOR_MASK, size()).z(kCoverZ).at(0, 0, ANCHOR_BOTTOMLEFT);
}

// Fills the rows from the node and returns how many lines are locked. The rows keep pointers into
// node.everyPropertyData, so the node must stay in place and show() has to be called again when
// its lines are replaced. The order matters: rows first, then the price, which needs the lock
// count, then the VIP hint, which hides rows, and last the visibility that depends on all of
// these.
int AttributeLinesPanel::show(RefiningData& node) {
    const bool open = node.curLevel > 0;
    int lockCount = 0;
    int active = 0;
    for (size_t i = 0; i < attLines.size(); ++i) {
        Row& row = attLines[i];
        // A node with fewer lines than rows leaves the rest without data, and their text hidden.
        row.dataSource = i < node.everyPropertyData.size() ? &node.everyPropertyData[i] : nullptr;
        row.rolling->stopSystem();
        row.finish->stopSystem();
        // Buttons are made anew each time, because a line may change between activate and lock.
        if (row.button) row.button->removeFromParent();
        row.button = {};
        row.text->setVisible(open && row.dataSource);
        if (!row.dataSource) continue;
        PropertyData& line = *row.dataSource;
        const auto name = findAttrString(line.mark).value_or("");
        row.text->setString(fmt::format("{}+{}{}", name, line.value, line.property));
        row.text->setTextColor(refiningLineColor(line.quality));
        const bool inactive = line.state == PropertyData::kInactive;
        const bool locked = !inactive && line.isLocked();
        // Sparks belong to lines that a reroll can change, so inactive and locked ones do not show
        // them.
        row.rolling->setVisible(!inactive && !locked);
        row.finish->setVisible(!inactive && !locked);
        if (inactive) {
            // The fourth line has an activation price of its own; the others share one.
            const int32_t price = i == 3 ? node.enableNeedCoins4 : node.enableNeedCoins;
            row.text->setString(strings::yuanshen_unActivated(price));
            row.text->setTextColor(COLOR_GRAY);
            QButton& button =
                add<QButtonBlue>(strings::yuanshen_activate).scale(kLineButtonScale).at(kButtonX, kLineRows[i]);
            // Reports the line counted from 1, with the price that was shown when the button was
            // made.
            button.onClicked = [this, line = static_cast<int>(i) + 1, price] { onActivate(line, price); };
            row.button = button;
            continue;
        }
        ++active;
        lockCount += locked ? 1 : 0;
        QButton& lock = add<QButton>(locked ? Resource::RES_YUANSHEN_LOCK_UP : Resource::RES_YUANSHEN_LOCK_DOWN)
                            .at(kButtonX, kLineRows[i]);
        lock.setDefaultEffect();
        // The line is looked up again when pressed: a new login may have replaced the records since.
        lock.onClicked = [this, number = static_cast<int>(i) + 1] { onLock(number); };
        row.button = lock;
    }
    // The last activated line that is not locked cannot be locked.
    if (active == lockCount + 1) {
        for (Row& row : attLines) {
            const bool free = row.dataSource && row.dataSource->state != PropertyData::kInactive &&
                              row.dataSource->lock == PropertyData::kUnlocked;
            if (free && row.button) row.button->setVisible(false);
        }
    }
    // Has to follow the loop, as the count is complete only then.
    showPrice(node, lockCount);
    showVipHint();
    for (Row& row : attLines) {
        if (!open && row.button) row.button->setVisible(false);
        // A row out of sight takes its sparks with it: a reroll would light them over an empty row.
        if (!row.text->isVisible()) {
            row.rolling->setVisible(false);
            row.finish->setVisible(false);
        }
    }
    title_->setVisible(open);
    separator_->setVisible(open);
    refine->setVisible(open);
    // These lines can only narrow what showPrice() chose: a part it has hidden stays hidden on an
    // open node.
    price_->setVisible(open && price_->isVisible());
    itemLine_->setVisible(open && itemLine_->isVisible());
    itemTip_->setVisible(open && itemTip_->isVisible());
    hint_->setVisible(open && !hint_->getString().empty());
    levelZeroTip_->setVisible(!open);
    cover_->setVisible(!open);
    return lockCount;
}

void AttributeLinesPanel::showPrice(const RefiningData& node, int lockCount) {
    const Player& self = player();
    // A price applies once the free rerolls are used up and the node has at least one star. In
    // every other case the label tells the number of free rerolls.
    const bool payable = self.refiningFreeCount == 0 && node.curLevel > 0;
    itemLine_->setVisible(payable);
    itemTip_->setVisible(payable);
    price_->icon->setVisible(payable);
    price_->setVisible(true);
    price_->setX(payable ? kPaidPriceX : kFreePriceX);
    if (!payable) return price_->setTitle(strings::yuanshen_freetimes(self.refiningFreeCount), Glint::None);
    const int32_t pills = refineItemCost(lockCount);
    itemLine_->setString(fmt::format("{}个{}", pills, self.refingItemName));
    // Items are used before currency. At a cost of 2, holding 2 shows a price of "0", while
    // holding 1 shows the full currency cost with no discount for the one held. An item cost of 0
    // counts as covered.
    const bool enoughPills = heldOf(self.refingItemId) >= pills;
    price_->setTitle(enoughPills ? "0" : std::to_string(self.getRefiningCost(lockCount)), Glint::None);
}

void AttributeLinesPanel::showVipHint() {
    const VipTables& vip = vipTables();
    const VIPLevelInfo* hint3 = vip.getNextVipInfo(VIP_ID_YUANSHEN_ATTR3_TXT);
    const VIPLevelInfo* hint4 = vip.getNextVipInfo(VIP_ID_YUANSHEN_ATTR4_TXT);
    const VIPLevelInfo* attr3 = vip.getNextVipInfo(VIP_ID_YUANSHEN_ATTR3);
    const VIPLevelInfo* attr4 = vip.getNextVipInfo(VIP_ID_YUANSHEN_ATTR4);
    // A hint needs the level that opens the line; without it there is none.
    hint_->setString("");
    if (hint3 && hint3->payCount == 1) {
        if (attr3) hint_->setString(strings::yuanshen_tip5(attr3->vipLevel));
        hint_->setY(kLineRows[2]);
    } else if (hint4 && hint4->payCount == 1) {
        if (attr4) hint_->setString(strings::yuanshen_tip8(attr4->vipLevel));
        hint_->setY(kLineRows[3]);
    }
    // Takes a zero-based row, so 2 is the third line. The text is hidden along with the button
    // because show() reads its visibility afterwards to put out the sparks.
    const auto hide = [this](size_t line) {
        attLines[line].text->setVisible(false);
        if (attLines[line].button) attLines[line].button->setVisible(false);
    };
    if (hint3) hide(2);
    if (hint4) hide(3);
}

void AttributeLinesPanel::startRolling() {
    // Starts the sparks on every row, including those without data; only rows that show() left
    // visible display them.
    for (Row& row : attLines) row.rolling->resetSystem();
}

void AttributeLinesPanel::stopRolling(Ending ending) {
    for (Row& row : attLines) {
        row.rolling->stopSystem();
        // The closing burst plays for Bursting only; any other ending just stops the rolling.
        // Locked and inactive rows stay dark, as their burst is hidden as well.
        if (ending == Bursting) row.finish->resetSystem();
    }
}

}  // namespace velmoran
