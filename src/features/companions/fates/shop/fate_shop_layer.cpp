/*
 * Shows the fates last listed by the server as a paged grid of priced tiles, and exchanges one of
 * them at a time. The list reply stores the fates in the shared fate data, which the layer reads
 * when it is built. Each tile files its price label under the currency it is paid in, so that one
 * refresh can recolour the prices without rebuilding the grid. A tap leads through the item tip to
 * a buy request, and the reply to that request reports the spending, refreshes the bag and this
 * layer, and closes the waiting dialog. The reply handlers find both windows through their
 * published handles and skip one that is not there.
 */
#include "features/companions/fates/shop/fate_shop_layer.h"

#include "content/amount.h"
#include "content/res_names.h"
#include "content/strings.h"
#include "content/util.h"
#include "features/companions/fates/bag/fate_bag.h"
#include "features/companions/fates/fate_data.h"
#include "features/companions/fates/fates_feature.h"
#include "model/signals.h"
#include "native/analytics.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/currency_bar.h"
#include "ui/dialog.h"
#include "ui/panel.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kGap{10, FateShopLayer::btnMar};
constexpr float kPurseRow = 26;
constexpr float kPanelInset = 8;
// Small enough that a price with its currency's name keeps inside the recess.
constexpr float kPriceSize = 16;

// A price equal to the purse counts as affordable: 50 against 50 is green, 51 against 50 is red.
Color priceColor(int64_t amount, int64_t purse) {
    return amount > purse ? COLOR_RED : COLOR_GREEN;
}

}  // namespace

FateShopLayer::FateShopLayer() : QWindow(strings::FateBag_fatecash) {
    setEnableTouch(true, true);
    publishAs(inst);
    const Point top = inner(ANCHOR_TOPLEFT);
    const Rect box = contentBox();
    add<QPanelT1>(box.size.width - kPanelInset, box.size.height - kPanelInset).z(-1).at(box.center(), ANCHOR_CENTER);
    const Player& self = player();
    // As the shop first writes them, until a refresh puts them in its own words.
    centsFragment = add<PurseLabel>(Currency::Suipian, true).at(top.x + 30, top.y - kPurseRow, ANCHOR_LEFTCENTER);
    // The title is joined by hand here, while later changes go through the label's own
    // refreshResource.
    centsFragment->setTitle(std::string(strings::FateBag_chip) + "  " + returnResNum(self.centsFragment), Glint::None);
    specialCentsCount = add<PurseLabel>(Currency::Jinghua, true).at(top.x + 300, top.y - kPurseRow, ANCHOR_LEFTCENTER);
    specialCentsCount->setTitle(std::string(strings::FateBag_essence) + "  " + returnResNum(self.specialCentsCount),
                                Glint::None);
    centsFragment->flashRedAlways();
    specialCentsCount->flashRedAlways();
    // The three gaps of 10 between four columns take 30 of the 50 held back, and 20 stay spare.
    // With a content width of 850 a tile is 200 wide, and the row takes 830.
    const float width = (contentWidth() - 50) / kColumns;
    const QPagedGrid::Layout layout{.columns = kColumns, .rows = kRows, .tile = {width, btnHeight}, .gap = kGap};
    const int count = int(fateData().fateCents.size());
    pageview = add<QPagedGrid>(layout, count, [this](int index) {
                   return makeGoods(index);
               }).at(inner(ANCHOR_TOPCENTER).x, top.y - 2 * kPurseRow, ANCHOR_TOPCENTER);
    // Gains can change either purse, so the signal recolours the prices as well as rewriting the
    // totals.
    listen(signals().gains, [this] { refreshResource(); });
}

// Builds the tile for one grid index and registers its price for later recolouring. The grid
// counts from 1, so index 1 reads element 0 of the list; an index of 0 would wrap around in the
// cast and read far out of range.
Owned<QWidget> FateShopLayer::makeGoods(int index) {
    const FatePtr fate = fateData().fateCents[size_t(index - 1)];
    const float width = (contentWidth() - 50) / kColumns;
    auto button = make<QButton>(Resource::RES_BTN_GREEN, "", ButtonOptions{.faceSize = Size{width, btnHeight}});
    button->setDefaultEffect();
    button->setClickedEffect(ClickEffect::None);
    // A dark recess keeps the quality-coloured name and the green or red price readable on the green face.
    button->add<QPanelText>(width - 96, btnHeight - 22).at(84, btnHeight / 2, ANCHOR_LEFTCENTER);
    QImage& frame = button->add<QImage>(Resource::RES_BAG_UNLOCK).scale(0.9F).at(44, btnHeight / 2);
    frame.add<QImage>(getItemResName(fate->iconId)).centered();
    QLabel& name = button->add<QLabel>(fate->name, heading(18, Util::getQualityColor(fate->quality)).outlined())
                       .at(92, btnHeight / 2 + 15, ANCHOR_LEFTCENTER);
    name.setBlackShadow();
    // Priced in fragments, or else in essence.
    const bool inFragments = fate->centsCount != 0;
    // A fragment price wins whenever it is not zero: centsCount 120 with count 30 costs 120
    // fragments, while centsCount 0 with count 30 costs 30 essence. The amount, purse, unit, icon
    // and refresh list must all follow this one choice, and exchange() repeats the same test.
    const int64_t amount = inFragments ? fate->centsCount : fate->count;
    const int64_t purse = inFragments ? player().centsFragment : player().specialCentsCount;
    const std::string_view unit = inFragments ? strings::FateBag_chip : strings::FateBag_essence;
    QMoneyLabel& price = button
                             ->add<QMoneyLabel>(inFragments ? Resource::RES_SEGMENT : Resource::RES_ESSENCE,
                                                std::string(unit) + ":" + returnResNum(amount), plain(kPriceSize))
                             .at(92, btnHeight / 2 - 15, ANCHOR_LEFTCENTER);
    // Coloured at once, because refreshResource() runs only on a gain or a purchase and the tile
    // would otherwise wait for one.
    price.title->setTextColor(priceColor(amount, purse));
    (inFragments ? spRef : jhRef).push_back({price, amount});
    // Captures the fate and not its index, so a list that is replaced later cannot make this tile
    // exchange a different one.
    button->onClicked = [this, fate] {
        ItemTips::showTips(fate, *this, {CONVERT_XIANQI_SCENE}, [this, fate](TipAction action) {
            if (action == TipAction::Convert) exchange(fate);
        });
    };
    return button;
}

void FateShopLayer::exchange(const FatePtr& fate) {
    const bool inFragments = fate->centsCount != 0;
    const int64_t amount = inFragments ? fate->centsCount : fate->count;
    // The spending record travels with the request and comes back to the reply handler, which
    // reports it there; nothing is reported at the moment of sending. The record names the fate by
    // id, whereas the request asks for it by baseId.
    const CurrencyUse use =
        spent(amount, inFragments ? currency::kFragments : currency::kEssence, "仙器商店", std::to_string(fate->id));
    send(HUNT_SHOP_BuyRequest{fate->baseId}, {use});
    if (FateBag* bag = FateBag::inst.get()) Dialog::openWaiting(*bag, strings::sys_pleaseWaiting);
}

void FateShopLayer::refreshResource() {
    centsFragment->refreshResource();
    specialCentsCount->refreshResource();
    const Player& self = player();
    // Entries are added by makeGoods() and never removed, so each handle is tested before its
    // label is touched. The amount is the one stored with the tile; only the purse is read afresh.
    for (const Price& price : spRef) {
        if (price.label) price.label->title->setTextColor(priceColor(price.amount, self.centsFragment));
    }
    for (const Price& price : jhRef) {
        if (price.label) price.label->title->setTextColor(priceColor(price.amount, self.specialCentsCount));
    }
}

void addShopReplies(Shell& shell) {
    shell.replies.on<HUNT_SHOP_List_Response>([](const HUNT_SHOP_List_Response& reply) {
        // Stored before the bag is told to add the shop, since the layer's constructor takes its
        // tile count from this list.
        fateData().fateCents = makeFates(reply.fates);
        if (FateBag* bag = FateBag::inst.get()) bag->addShop();
        Dialog::close();
    });
    shell.replies.answer<HUNT_SHOP_BuyRequest, HUNT_SHOP_BuyResponse>(
        [](const HUNT_SHOP_BuyResponse& /*reply*/, const auto& sent) {
            // Only the request's own record is used; the reply carries nothing that is read here,
            // and the bag and shop refresh from the model.
            reportUses(sent);
            if (FateBag* bag = FateBag::inst.get()) bag->refreshBag();
            if (FateShopLayer* shop = FateShopLayer::inst.get()) shop->refreshResource();
            // Closed here too, so that a bag sync that never comes leaves no dialog up.
            Dialog::close();
        });
}

}  // namespace velmoran
