/*
 * Plays the stores window: its list, the goods of a store, refreshing, buying, and the keeper's
 * speech bubble. Opening the window asks the server for the store list, which brings the first
 * store's goods along, while another store's goods are asked for when it is first selected. Both
 * are then kept in mysteryShopData, which outlives the window, so many tests count requests to
 * tell kept data from data fetched anew. After opening, selecting or buying, settle must run
 * before the next tap or check.
 */
#include "features/hub/home_layer.h"
#include "features/rewards/stores/list_shop_item.h"
#include "features/rewards/stores/mystery_shop.h"
#include "features/rewards/stores/mystery_shop_data.h"
#include "features/rewards/stores/shop_panel.h"
#include "model/player.h"
#include "shell/tips/tip_floater.h"
#include "support/journey.h"
#include "ui/bubble.h"
#include "ui/dialog.h"
#include "ui/text.h"

namespace velmoran {
namespace {

// Ids for goodsOf and for requests; storeAt takes a place in the list counted from 1 instead.
constexpr int32_t kMysteryStore = 1;
constexpr int32_t kVipStore = 2;
constexpr int32_t kForVip6 = 203;  // the store's only 玄铁凿
constexpr int64_t kRefreshPrice = 20;

class StoresJourney : public Journey {
protected:
    StoresJourney() : Journey("stores") {}

    void openStores() {
        robot.tap(*HomeLayer::inst->findWidget(FUNCTION_MYSTERY_SHOP)).waitFor(strings::mysteryShop_title);
        settle();
    }

    // Ready means no modal dialog, a window that exists and a store selected in it. The instance
    // is tested before it is dereferenced, so this may be called straight after opening the route.
    void settle() {
        robot.waitUntil([] { return !Dialog::state().modal && MysteryShop::inst && MysteryShop::inst->clickIndex > 0; })
            .wait(0.8);
    }

    void selectStore(std::string_view name) {
        // Looks among the list's rows alone, so the same words elsewhere on screen cannot catch
        // the tap.
        robot.tap(Target(name).in(Target::of<QListShopItem>()));
        settle();
    }

    void closeStores() {
        robot.tap(Target::of<QButtonClose>().in(Target::of<MysteryShop>())).waitUntilGone(Target::of<MysteryShop>());
    }

    // A frame is given in the parent's coordinates, so both corners go through the parent's
    // toWorld; the node must therefore have a parent. This makes nodes from different branches
    // comparable.
    static Rect worldFrame(const Node& node) {
        const Rect frame = node.frame();
        const Node& parent = *node.parent();
        return Rect::between(parent.toWorld(frame.origin), parent.toWorld(frame.at({1, 1})));
    }

    /// The words of the keeper's bubble, or empty.
    static std::string bubbleLine() {
        std::vector<Node*> bubbles = Target::of<QBubble>().findAll();
        if (bubbles.empty()) return "";
        std::vector<Node*> texts = Target::of<QText>().in(Target(*bubbles.front())).findAll();
        return texts.empty() ? "" : std::string(dynamic_cast<QText&>(*texts.front()).caption());
    }
};

TEST_F(StoresJourney, TheFirstStoreShowsAtOnceAndARefreshCostsItsPriceAndEarnsScore) {
    enterHub(veteran());
    openStores();
    robot.screenshot("mystery_store");
    // Only the list was asked for on opening; the blocks request belongs to stores selected later
    // and to refreshes.
    EXPECT_EQ(server.requests<STORE_FrameOpenRequest>().size(), 1);
    EXPECT_TRUE(server.requests<STORE_BlocksRequest>().empty()) << "the first store's goods came with the list";
    MysteryShopData& data = mysteryShopData();
    ASSERT_EQ(data.goodsOf(kMysteryStore)->size(), 6);
    EXPECT_TRUE(robot.sees(data.goodsOf(kMysteryStore)->front().item.name));
    EXPECT_EQ(data.storeAt(1)->num, -1) << "the selected store's badge is gone";
    // A good's tip is only to look at, and lies in the window, which it goes with.
    const StoreGoods& first = data.goodsOf(kMysteryStore)->front();
    robot.tap(Target(getItemResName(first.item.iconId)).in(Target::of<ShopPanel>()))
        .waitFor(Target::of<TipFloater>().in(Target::of<MysteryShop>()))
        .screenshot("goods_tip");
    robot.tapAt({20, 20}).waitUntilGone(Target::of<TipFloater>());

    const int64_t premium = player().currency;
    // Settling inside the loop lets the first refresh finish before the second tap. Two refreshes
    // at 20 take 40 from the currency and bring the score from 0 to 40.
    for (int refresh = 1; refresh <= 2; ++refresh) {
        robot.tap(Resource::RES_MYSTERY_SHOP_REFRESH);
        settle();
    }
    EXPECT_EQ(server.lastRequest<STORE_BlocksRequest>().mode, STORE_BlocksRequest::PaidRefresh);
    EXPECT_EQ(player().currency, premium - 2 * kRefreshPrice);
    EXPECT_EQ(data.localAllScore, 40) << "each refresh earns its price in score";
    robot.screenshot("refreshed");

    selectStore("积分商店");
    EXPECT_TRUE(robot.sees("我的积分:40"));
    // The fourth good costs more than the 40 points held, and the client refuses it without
    // sending a purchase.
    robot.tap(Target(Resource::RES_MYSTERY_SHOP("s803")).nth(4)).waitFor("积分不足");
    EXPECT_TRUE(server.requests<STORE_BuyRequest>().empty());
    // The first good takes the score from 40 to 0. The later tap on the second good must then
    // fail, which it would not do if the gate still held the score from before the sale.
    robot.tap(Target(Resource::RES_MYSTERY_SHOP("s803")).nth(1));
    settle();
    EXPECT_TRUE(robot.sees("我的积分:0"));
    robot.screenshot("score_store");
    robot.tap(Target(Resource::RES_MYSTERY_SHOP("s803")).nth(2)).waitFor("积分不足");
    EXPECT_EQ(server.requests<STORE_BuyRequest>().size(), 1) << "the gate reads the score after each sale";
}

TEST_F(StoresJourney, TheLastUnitShowsAsSoldAlsoAfterReopeningAndTooLowAVipLevelIsRefused) {
    enterHub(veteran());
    openStores();
    selectStore("VIP商店");
    EXPECT_EQ(server.lastRequest<STORE_BlocksRequest>().storeId, kVipStore);
    robot.screenshot("vip_store");

    const std::vector<StoreGoods>& goods = *mysteryShopData().goodsOf(kVipStore);
    // Turns an item id into the place that nth expects, counted from 1: a good at index 2 gives 3.
    // An id not in the store gives one more than the number of goods, so the id must be present.
    const auto place = [&](int32_t id) {
        return int(std::ranges::find(goods, id, &StoreGoods::itemId) - goods.begin()) + 1;
    };
    // Refused on the client as well, as the empty list of purchases shows.
    robot.tap(Target(Resource::RES_MYSTERY_SHOP("s803")).nth(4)).waitFor("VIP等级不足");
    EXPECT_TRUE(server.requests<STORE_BuyRequest>().empty());

    const int64_t premium = player().currency;
    robot.tap(Target(Resource::RES_MYSTERY_SHOP("s803")).nth(place(kForVip6)));
    settle();
    EXPECT_EQ(player().currency, premium - 200);
    // The sold picture is looked for here and again after reopening, when it must come from the
    // kept goods.
    EXPECT_TRUE(robot.sees(Resource::RES_MYSTERY_SHOP("s300")));
    robot.screenshot("sold");

    closeStores();
    open(route::MysteryShop{});
    settle();
    EXPECT_EQ(server.requests<STORE_FrameOpenRequest>().size(), 1) << "the stores are kept for the run";
    EXPECT_EQ(mysteryShopData().storeAt(1)->num, -1) << "a badge once seen stays gone";
    selectStore("VIP商店");
    // The one request dates from the first visit to this store; selecting it in the reopened
    // window adds none.
    EXPECT_EQ(server.requests<STORE_BlocksRequest>().size(), 1) << "kept goods are shown without asking";
    EXPECT_TRUE(robot.sees(Resource::RES_MYSTERY_SHOP("s300")));
    robot.screenshot("sold_after_reopening");
}

TEST_F(StoresJourney, ALostStoreListIsAskedForAgain) {
    enterHub(veteran());
    // The answer must be held back before the window opens, since opening is what asks.
    server.withholdNext<STORE_FrameOpenRequest>();
    open(route::MysteryShop{});
    // A fixed wait, because settle needs a selected store and the list that would supply one has
    // not come.
    robot.wait(31);
    closeStores();
    open(route::MysteryShop{});
    settle();
    // One request for the lost answer and one for the reopened window: a list that did not arrive
    // must not count as loaded.
    EXPECT_EQ(server.requests<STORE_FrameOpenRequest>().size(), 2);
    EXPECT_TRUE(robot.sees(Target("神秘商店").in(Target::of<QListShopItem>())));
}

TEST_F(StoresJourney, AnotherRoleStartsAfreshAndItsFirstOpeningAsksAgain) {
    enterHub(veteran());
    openStores();
    // Earns 20 points first, so that the 0 found for the next role proves a reset.
    robot.tap(Resource::RES_MYSTERY_SHOP_REFRESH);
    settle();
    ASSERT_EQ(mysteryShopData().localAllScore, 20);
    closeStores();

    const Handle<HomeLayer> before = HomeLayer::inst;
    enterHub(newRole());
    // Waits until the old home layer is gone and another is up, so that the stores open for the
    // new role and not over the old hub.
    robot.waitUntil([&] { return !before && HomeLayer::inst; });
    open(route::MysteryShop{});
    settle();
    // One request per role, though the first role's list had already been loaded.
    EXPECT_EQ(server.requests<STORE_FrameOpenRequest>().size(), 2);
    EXPECT_EQ(mysteryShopData().localAllScore, 0);
    EXPECT_EQ(mysteryShopData().storeAt(1)->num, -1) << "the new list's first store is selected";
}

TEST_F(StoresJourney, TheKeepersLinesComeInTurnAndAfterAChangeOfStoreTheClockStillStrikes) {
    enterHub(veteran());
    openStores();
    const StoreEntry& mystery = *mysteryShopData().storeAt(1);
    // The sequence below depends on exactly three lines: opening shows the second, the clock
    // brings the third, and the tap on the keeper wraps round to the first.
    ASSERT_EQ(mystery.contents.size(), 3);
    EXPECT_EQ(bubbleLine(), "刷新一次还能得积分，积分商店里有好东西哦。") << "the lines start from the second";
    robot.wait(mystery.gapTime);
    EXPECT_EQ(bubbleLine(), "货不等人，看中了就赶紧下手吧！");
    robot.tap(Target(Resource::RES_HALF_PRE(35)));
    EXPECT_EQ(bubbleLine(), "客官里边请，今日的宝贝可都是从东海龙宫淘来的！") << "a tap on the keeper says the next";
    robot.screenshot("keeper");
    const Node& head = *Target(Resource::RES_MYSTERY_SHOP_TIP1).findAll().front();
    const Node& shape = *Target::of<QPanel>().in(Target::of<QBubble>()).findAll().front();
    // Right edges are compared in world coordinates, as bubble and head have different parents,
    // with one unit of tolerance.
    EXPECT_NEAR(shape.toWorld({shape.w(), 0}).x, head.toWorld({head.w(), 0}).x, 1)
        << "the bubble ends at the head picture's right edge";
    // Compares each drawn panel of the bubble with each label bearing a good's name, so a longer
    // line or a moved row that makes them overlap fails here.
    for (const StoreGoods& goods : *mysteryShopData().goodsOf(kMysteryStore)) {
        for (Node* name : Target(goods.item.name).findAll()) {
            for (Node* drawn : Target::of<QPanel>().in(Target::of<QBubble>()).findAll()) {
                EXPECT_FALSE(worldFrame(*drawn).intersects(worldFrame(*name)))
                    << "the bubble hides " << goods.item.name;
            }
        }
    }

    // The score store's gap is longer; back in the mystery store the count is past the mystery store's gap.
    selectStore("积分商店");
    // Long enough to pass the mystery store's gap but not the score store's, so the count is
    // already overdue on the return.
    robot.wait(9);
    selectStore("神秘商店");
    // The selection says the next line, and the clock, which has run past this store's gap, the one after.
    EXPECT_EQ(bubbleLine(), "货不等人，看中了就赶紧下手吧！");
}

}  // namespace
}  // namespace velmoran
