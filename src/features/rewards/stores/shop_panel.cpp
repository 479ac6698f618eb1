/*
 * Draws the goods side of the stores window for one store: the keeper's head at the top, a lazy
 * list of goods two to a row, and a foot with the purse and, for the mystery store, the paid
 * refresh. The constructor lays these out from the top, each part measured from those before it.
 * Goods and figures are read from mysteryShopData, while purchases, refreshes and the keeper's
 * lines go back through the shop window. Each cell made is entered in itemTab by goods id, which
 * is how a later sale finds its button and sold mark.
 */
#include "features/rewards/stores/shop_panel.h"

#include "content/amount.h"
#include "content/res_names.h"
#include "features/rewards/stores/mystery_shop.h"
#include "features/rewards/stores/mystery_shop_data.h"
#include "model/badges.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/currency_bar.h"
#include "shell/widgets/prize_cell.h"
#include "ui/hour_glass.h"
#include "ui/line.h"
#include "ui/progress_bar.h"
#include "ui/vip_label.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// Height kept under the goods for the purse, with the score line below it in the score store.
constexpr float kFoot = 74;
/// The mystery store's foot has a third row, for the score that a refresh earns under its price.
constexpr float kRefreshFoot = 100;
constexpr float kRow = 28;
constexpr Size kCell{296, 124};
constexpr Size kButton{96, 44};
constexpr float kCellMargin = 8;
constexpr float kIconScale = 0.85f;
constexpr float kCellGap = 8;
constexpr int kKeeperPortrait = 35;
constexpr float kBarWidth = 220;
constexpr Color kStrike{150, 20, 20};
constexpr float kIconSide = 64;
constexpr Point kCountInset{5, 2};

// An empty name is looked up as the fallback. A name that has no picture gives the fallback's own
// path, so a cell or button is still given a path to draw.
std::string storePicture(std::string_view name, std::string_view fallback) {
    const std::string path = getNamedResName(Resource::RES_MYSTERY_SHOP, name.empty() ? fallback : name);
    return path.empty() ? Resource::RES_MYSTERY_SHOP(fallback) : path;
}

// A good carries separate fields for a fate, a companion and an item; its type tells which one to
// read, and other types use the item.
Prize prizeOf(const StoreGoods& goods) {
    if (goods.type == PrizeKind::Fate) return goods.fate;
    if (goods.type == PrizeKind::Companion) return goods.companion;
    return goods.item;
}

/// A price in its currency, from its left; `struck` for the price that no longer holds.
void addPrice(QWidget& parent, int8_t moneyType, int32_t amount, bool struck, Point left) {
    const std::string shown = std::to_string(amount);
    // The casts give both branches one type, which the conditional operator needs. Any currency
    // but copper is drawn with the premium label, so the score store writes its price as text
    // instead of coming here.
    QWidget& label = moneyType == StoreGoods::Copper
                         ? static_cast<QWidget&>(parent.add<QTongbiLabel>(shown).at(left, ANCHOR_LEFTCENTER))
                         : static_cast<QWidget&>(parent.add<QTianbiLabel>(shown).at(left, ANCHOR_LEFTCENTER));
    if (struck) strikeThrough(label, kStrike);
}

/// A good's picture on its cell, with its quantity at the bottom right; a tap shows its tip, without buttons.
class GoodsIcon : public QWidget {
public:
    GoodsIcon(const Prize& prize, int32_t count, Node& tipParent) : QWidget(Size{kIconSide, kIconSide}) {
        auto& picture = add<QImage>(pictureOf(prize)).centered();
        // Including kIconSide in the maximum means a picture is shrunk but never enlarged: 128 by
        // 64 is scaled by 0.5, while 40 by 40 keeps its size.
        picture.setScale(kIconSide / std::max({picture.w(), picture.h(), kIconSide}));
        if (count != StoreGoods::kNoCount) {
            add<QLabel>(std::to_string(count), plain().outlined(CLR_EDGE, 1))
                .z(1)
                .at(w() - kCountInset.x, kCountInset.y, ANCHOR_BOTTOMRIGHT);
        }
        setEnableTouch(true);
        // The prize is copied and the parent held by handle, so a tap depends on neither the goods
        // list nor a parent that has gone.
        onClicked = [prize, parent = Handle<Node>(tipParent)] {
            if (parent) ItemTips::showTips(prize, *parent);
        };
    }
};

}  // namespace

// buildHead must come first, since it sets tip, from which the VIP progress and the top of the
// goods list are measured. The VIP store has no foot, so its list reaches down to 0.
ShopPanel::ShopPanel(MysteryShop& shop, const StoreEntry& store, Size size)
    : storeId(store.id), kind(store.type), shop_(shop) {
    setSize(size);
    buildHead();
    if (kind == StoreEntry::VIP_SHOP) buildVipProgress();
    const float headBottom = tip->bottom() - kCellGap;
    const bool hasFoot = kind != StoreEntry::VIP_SHOP;
    buildGoods(headBottom, hasFoot ? footHeight() : 0);
    if (hasFoot) buildPurse();
    if (kind == StoreEntry::MYSTERY_SHOP) buildRefresh();
}

void ShopPanel::buildHead() {
    const bool vip = kind == StoreEntry::VIP_SHOP;
    auto& head = add<QImage>(vip ? Resource::RES_MYSTERY_SHOP_TIP2 : Resource::RES_MYSTERY_SHOP_TIP1).get();
    // The head is stretched to the panel's width and its height follows: a picture 400 wide on a
    // panel of 600 is scaled by 1.5.
    head.setScale(w() / head.w());
    head.setAnchor(ANCHOR_TOPCENTER);
    head.setPos(w() / 2, h());
    tip = head;
    std::string keeper = Resource::RES_HALF_PRE(kKeeperPortrait);
    if (vip) keeper = badges().firstShown() ? Resource::RES_MYSTERY_SHOP_HEAD2 : Resource::RES_MYSTERY_SHOP_HEAD1;
    auto& face = add<QButton>(keeper, "", ButtonOptions{.swallow = true}).z(2).get();
    // h() does not include the scale, so the drawn height is worked out here.
    const float height = head.h() * head.scaleY();
    // The keeper may rise at most about 20 above the head and is never enlarged: with a head 100
    // high, a face of 240 is halved and one of 90 stays as it is.
    face.setScale(std::min(1.0f, (height + 20) / face.h()));
    face.setAnchor(ANCHOR_BOTTOMLEFT);
    face.setPos(16, h() - height - 4);
    face.onClicked = [this] { shop_.refreshBubble(); };
}

void ShopPanel::buildVipProgress() {
    const Player& self = player();
    const VipProgress progress = vipProgress();
    const float height = tip->h() * tip->scaleY();
    const float left = w() * 0.36f;
    // Both rows are placed by shares of the head's drawn height, so they keep their place on the
    // picture at any panel width.
    const float upper = h() - height * 0.32f;
    const float lower = h() - height * 0.72f;
    auto& badge = add<QVipLabel>(self.vipLevel).z(3).at(left, upper, ANCHOR_LEFTCENTER);
    add<QLabel>(strings::charge_vip_nowVipLevel2, plain(18).outlined()).z(3).at(left - 6, upper, ANCHOR_RIGHTCENTER);
    auto& bar = add<QProgressBar>(Resource::RES_CHARGE_VIP_PRO_FG, Resource::RES_CHARGE_VIP_PRO_BG, kBarWidth, 3,
                                  progress.share)
                    .z(3)
                    .at(badge.right() + 12, upper, ANCHOR_LEFTCENTER);
    bar.add<QLabel>(progress.text, plain(16).outlined()).z(1).centered();
    // At the highest level there is no next one to recharge for, so the lower row is left out.
    if (self.vipLevel >= MAX_VIP_LEVEL) return;
    auto& again = add<QLabel>("再充值", plain(18).outlined()).z(3).at(left - 6, lower, ANCHOR_LEFTCENTER);
    auto& amount = add<QLabel>(std::to_string(progress.needed), plain(18, COLOR_YELLOW).outlined())
                       .z(3)
                       .at(again.right() + 4, lower, ANCHOR_LEFTCENTER);
    auto& coin = add<QImage>(Resource::RES_TIANBI).z(3).at(amount.right() + 4, lower, ANCHOR_LEFTCENTER);
    add<QVipLabel>(self.vipLevel + 1).z(3).at(coin.right() + 6, lower, ANCHOR_LEFTCENTER);
}

void ShopPanel::buildGoods(float top, float bottom) {
    const std::vector<StoreGoods>* goods = mysteryShopData().goodsOf(storeId);
    // Without kept goods the list is left out, but the constructor carries on and the foot is
    // still built.
    if (!goods) return Dialog::openErrorMessage("右侧物品数据获取错误 globalid = " + std::to_string(storeId));
    auto& rows = add<QList>(w(), top - bottom).at(0, bottom, ANCHOR_BOTTOMLEFT);
    rows.setMargin(kCellGap);
    // The rows are made as they come into view, so that thousands of goods do not hold the panel up, and from the goods
    // as they are then: a sale marks them sold, and new goods build a new panel.
    const int count = int((goods->size() + 1) / 2);
    // The count is rounded up, so five goods make three rows. The goods are looked up again for
    // each row rather than captured, because a new reply can replace the vector.
    rows.addLazy(count, {w(), kCell.height}, [this](int position) {
        auto row = make<QWidget>(Size{w(), kCell.height});
        const std::vector<StoreGoods>* kept = mysteryShopData().goodsOf(storeId);
        // Positions start at 1 and a row holds two goods, so row 2 shows indices 2 and 3.
        const size_t first = size_t(position - 1) * 2;
        // The bound is tested against the goods held now: an odd last row leaves its second place
        // empty, and a list that has gone or become shorter gives an empty row.
        for (size_t column = 0; kept && column < 2 && first + column < kept->size(); ++column) {
            // The cells are centred at a quarter and three quarters of the width, so at 150 and
            // 450 in a panel of 600.
            row->add(createOneItem((*kept)[first + column])).at(w() / 4 + float(column) * w() / 2, kCell.height / 2);
        }
        return row;
    });
}

Owned<QWidget> ShopPanel::createOneItem(const StoreGoods& goods) {
    auto cell = make<QPanel>(storePicture(goods.pic, "s100"), kCell.width, kCell.height);
    const Prize prize = prizeOf(goods);
    // The icon over its buy button on the left, the name and the prices on the right.
    auto& icon = cell->add<GoodsIcon>(prize, goods.count, shop_)
                     .scale(kIconScale)
                     .at(kCellMargin + kButton.width / 2, kCell.height - kCellMargin, ANCHOR_TOPCENTER);
    const float text = kCellMargin + kButton.width + 12;
    cell->add<QLabel>(prize.name(), plain(18, COLOR_YELLOW).outlined()).at(text, kCell.height - 24, ANCHOR_LEFTCENTER);
    // The score store shows one price, in score; the others show the original price struck through
    // above the current one.
    if (kind == StoreEntry::SCORE_SHOP) {
        cell->add<QLabel>("现价:积分" + std::to_string(goods.currCost), plain(16)).at(text, 56, ANCHOR_LEFTCENTER);
    } else {
        auto& was = cell->add<QLabel>("原价:", plain(16)).at(text, 68, ANCHOR_LEFTCENTER);
        addPrice(*cell, goods.moneyType, goods.origCost, true, {was.right() + 2, 68});
        auto& now = cell->add<QLabel>("现价:", plain(16, COLOR_GREEN)).at(text, 38, ANCHOR_LEFTCENTER);
        addPrice(*cell, goods.moneyType, goods.currCost, false, {now.right() + 2, 38});
    }
    auto& button = cell->add<QButton>(storePicture(goods.buttonPic, "s803"), "", ButtonOptions{.swallow = true})
                       .at(kCellMargin, kCellMargin, ANCHOR_BOTTOMLEFT);
    // The button keeps the id and not a reference to the good, which would dangle once the vector
    // is replaced. The good is found again at the tap, so the shop checks the current price, and
    // an id no longer on offer does nothing.
    button.onClicked = [this, id = goods.itemId] {
        if (const std::vector<StoreGoods>* kept = mysteryShopData().goodsOf(storeId)) {
            const auto found = std::ranges::find(*kept, id, &StoreGoods::itemId);
            if (found != kept->end()) shop_.buy(*found);
        }
    };
    // Each cell gets its sold mark at once, hidden, so that setBuyGray can show a sale without
    // rebuilding the row.
    auto& sold = cell->add<QImage>(Resource::RES_MYSTERY_SHOP("s300")).z(5).hidden().at(icon.frame().at(ANCHOR_CENTER));
    sold.setGrey(true);
    // Leaves the cell in the same state as setBuyGray does, for a good that was already sold out
    // when its row was made.
    if (!goods.forSale()) {
        button.setClickEnabled(false);
        button.setImageButtonGray();
        sold.setVisible(true);
    }
    if (!goods.specialPic.empty()) {
        const std::string mark = getNamedResName(Resource::RES_MYSTERY_SHOP, goods.specialPic);
        // Unlike the cell's ground, this mark has no fallback: a name without a picture adds
        // nothing.
        if (!mark.empty()) cell->add<QImage>(mark).z(4).at(kCell.width - 4, kCell.height - 4, ANCHOR_TOPRIGHT);
    }
    // Assignment replaces an earlier entry, so when a row is made again the id leads to the new
    // button and mark.
    itemTab[goods.itemId] = {button, sold};
    return cell;
}

void ShopPanel::buildPurse() {
    const float top = footHeight() - 20;
    auto& premium = add<PurseLabel>(Currency::Tianbi).at(16, top, ANCHOR_LEFTCENTER);
    add<PurseLabel>(Currency::Tongbi).at(premium.right() + 24, top, ANCHOR_LEFTCENTER);
    if (kind != StoreEntry::SCORE_SHOP) return;
    scoreLabel = add<QLabel>("", plain(20, COLOR_GREEN).outlined()).at(16, 22, ANCHOR_LEFTCENTER);
    // The label is made empty and filled here, so its wording is kept in one place.
    refreshAllScore();
}

void ShopPanel::buildRefresh() {
    const MysteryShopData& data = mysteryShopData();
    // With a foot of 100 the three rows lie at 80, 52 and 24.
    const float top = footHeight() - 20;
    auto& cost = add<QLabel>("花费:", plain(18)).at(16, top - kRow, ANCHOR_LEFTCENTER);
    add<QTianbiLabel>(std::to_string(data.localNextCost)).at(cost.right() + 4, cost.y(), ANCHOR_LEFTCENTER);
    auto& earns = add<QLabel>("可得" + std::to_string(data.localNextCost) + "积分", plain(16, COLOR_GREEN))
                      .at(16, top - 2 * kRow, ANCHOR_LEFTCENTER);
    // The line is made in any case and shown only when the server's score store state is not 0.
    earns.setVisible(data.scoreStoreState != 0);
    auto& refresh = add<QButton>(Resource::RES_MYSTERY_SHOP_REFRESH).at(w() - 12, footHeight() / 2, ANCHOR_RIGHTCENTER);
    refresh.onClicked = [this] { shop_.refreshGoods(); };
    // The right-hand texts are laid out leftwards from the button, and the clock is made before
    // its caption because the caption is placed from the clock's left edge.
    const float right = refresh.left() - 16;
    add<QLabel>("下次刷新时间:" + data.localNextTime.value_or(""), plain(16)).at(right, top, ANCHOR_RIGHTCENTER);
    // The clock starts from the seconds left as the panel is built, or from 0 if no reply has
    // given a time.
    auto& clock =
        add<QHourGlass>(Seconds(data.localRestTime.value_or(0)), HourGlassOptions{.fontSize = 20, .color = kWhite})
            .at(right, top - kRow, ANCHOR_RIGHTCENTER);
    add<QLabel>(strings::mystery_shop_timeTip, plain(16)).at(clock.left() - 4, clock.y(), ANCHOR_RIGHTCENTER);
}

float ShopPanel::footHeight() const {
    return kind == StoreEntry::MYSTERY_SHOP ? kRefreshFoot : kFoot;
}

void ShopPanel::setBuyGray(int32_t goodsId) {
    const auto found = itemTab.find(goodsId);
    // A good whose row has not been made yet has no entry; createOneItem tests forSale() itself
    // when the row comes into view.
    if (found == itemTab.end()) return;
    Cell& cell = found->second;
    if (cell.button) {
        cell.button->setClickEnabled(false);
        cell.button->setImageButtonGray();
    }
    if (cell.sold) cell.sold->setVisible(true);
}

void ShopPanel::refreshAllScore() {
    // Only the score store's purse makes this label, so for the other kinds the call does nothing.
    if (scoreLabel) scoreLabel->setString("我的积分:" + std::to_string(mysteryShopData().localAllScore));
}

}  // namespace velmoran
