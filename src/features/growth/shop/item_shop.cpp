/*
 * Shows the shop's goods as tiles in a paged grid and sends the order when the player picks Buy in
 * an item's tips. makeGoods() builds a tile and notes its copper label and amount in
 * copperPrices_; refreshResource() goes through that list on the gains signal and colours the
 * prices anew. The grid numbers tiles from 1, while the shop data and the buy request count from
 * 0.
 */
#include "features/growth/shop/item_shop.h"

#include <fmt/format.h>

#include "content/amount.h"
#include "content/resource.h"
#include "content/strings.h"
#include "content/util.h"
#include "model/player.h"
#include "model/signals.h"
#include "native/analytics.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/shortage.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace velmoran {
namespace {

constexpr float kGoodsHeight = 87;
constexpr Size kGap{10, 15};
constexpr float kPurseRow = 26;
constexpr float kWellLeft = 82;
constexpr float kTextLeft = 92;

/// What the price label shows: the copper price among the goods' own prices, else its base price.
int64_t copperPrice(const GameItem& goods) {
    // The first copper entry wins, and prices in other currencies are passed over.
    for (const BuyPrice& price : goods.prices) {
        if (price.type == STOREITEM_PRIZE_MONEY) return price.count;
    }
    return goods.price;
}

Color priceColor(int64_t amount) {
    // An amount equal to the purse is affordable: with 100 copper, 100 is green and 101 is red.
    return amount > player().money ? COLOR_RED : COLOR_GREEN;
}

}  // namespace

ShopLayer::ShopLayer() : QWindow(strings::shop_shop) {
    setEnableTouch(true, true);
    const Point top = inner(ANCHOR_TOPLEFT);
    add<PurseLabel>(Currency::Tianbi, true).at(top.x + 30, top.y - kPurseRow, ANCHOR_LEFTCENTER);
    add<PurseLabel>(Currency::Tongbi, true).at(top.x + 300, top.y - kPurseRow, ANCHOR_LEFTCENTER);

    const float width = (contentWidth() - 50) / kColumns;
    const QPagedGrid::Layout layout{.columns = kColumns, .rows = kRows, .tile = {width, kGoodsHeight}, .gap = kGap};
    // Read once, when the window is built, so the grid keeps this number of tiles for its
    // lifetime.
    const int count = static_cast<int>(shopData().items.size());
    pages_ = add<QPagedGrid>(layout, count, [this](int index) {
                 return makeGoods(index);
             }).at(inner(ANCHOR_TOPCENTER).x, top.y - 2 * kPurseRow, ANCHOR_TOPCENTER);
    listen(signals().gains, [this] { refreshResource(); });
}

Owned<QWidget> ShopLayer::makeGoods(int index) {
    const ItemPtr item = shopData().items[static_cast<size_t>(index - 1)];
    // The same formula as the grid's tile width in the constructor; change both together, or the
    // faces no longer fill their tiles.
    const float width = (contentWidth() - 50) / kColumns;
    auto button = make<QButton>(Resource::RES_BTN_GREEN, "", ButtonOptions{.faceSize = Size{width, kGoodsHeight}});
    button->setDefaultEffect();
    button->setClickedEffect(ClickEffect::None);
    // Names and prices stand on a dark well, which the jade face would drown.
    const QPanel& well = button->add<QPanelText>(width - kWellLeft - 10, kGoodsHeight - 20)
                             .at(kWellLeft, kGoodsHeight / 2, ANCHOR_LEFTCENTER);
    QImage& frame = button->add<QImage>(Resource::RES_BAG_UNLOCK).scale(0.9F).at(44, kGoodsHeight / 2);
    frame.add<QImage>(item->getIconFile()).centered();
    frame.add<QLabel>(std::to_string(item->count), heading(16).outlined()).at(8, 6, ANCHOR_BOTTOMLEFT);
    QLabel& name = button->add<QLabel>(item->name, heading(18, Util::getQualityColor(item->quality)).outlined())
                       .at(kTextLeft, kGoodsHeight / 2 + 15, ANCHOR_LEFTCENTER);
    name.setBlackShadow();
    // A long name narrows to stay in its well.
    const float room = well.right() - kTextLeft - 4;
    // For a tile 300 wide the well ends at 290, which leaves 194 for the name after the margin of
    // 4; a name 388 wide is halved. Short names are not stretched.
    if (name.w() > room) name.setScale(room / name.w());
    const int64_t amount = copperPrice(*item);
    QMoneyLabel& price =
        button->add<QTongbiLabel>(returnResNum(amount)).at(kTextLeft, kGoodsHeight / 2 - 15, ANCHOR_LEFTCENTER);
    price.title->setTextColor(priceColor(amount));
    // The plain amount is kept beside the label because the label holds formatted text, which
    // could not be compared with the purse.
    copperPrices_.push_back({price, amount});
    button->onClicked = [this, index] { buy(index); };
    return button;
}

void ShopLayer::buy(int index) {
    const ItemPtr item = shopData().items[static_cast<size_t>(index - 1)];
    // The item is captured with the callback, so the purchase uses the goods whose tips were
    // opened. The callback does not hold the window.
    ItemTips::showTips(item, *this, {SHOP_SCENE}, [index, item](TipAction action) {
        if (action != TipAction::Buy) return;
        // Too little copper ends here with the shortage notice, and no request is sent.
        if (player().money < item->price) return void(Dialog::showTongbi());
        const CurrencyUse use{currency::kTongbi, "装备商店", fmt::format("商品ID:{}", item->id), "减少", item->price};
        sendAndWait(SHOP_BuyRequest{.position = index - 1}, {use});
        // The shop may have closed while the tips were up; inst is then empty and no waiting box
        // is opened.
        if (inst) Dialog::openWaiting(*inst, strings::shop_buyWait);
    });
}

void ShopLayer::refreshResource() {
    for (const Price& price : copperPrices_) {
        // A label may be gone by now, so its handle is tested first. The colour alone changes,
        // since the price stays the same.
        if (price.label) price.label->title->setTextColor(priceColor(price.amount));
    }
}

void ShopLayer::onEnter() {
    QWindow::onEnter();
    inst = *this;
    gc();
}

void ShopLayer::onExit() {
    QWindow::onExit();
    // Another shop window may hold inst by now, and its handle must survive this one's exit.
    if (inst.get() == this) inst = {};
}

void ShopLayer::onCleanup() {
    QWindow::onCleanup();
    gc();
}

}  // namespace velmoran
