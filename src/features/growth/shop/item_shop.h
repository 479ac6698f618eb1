#pragma once

#include <vector>

#include "model/game_item.h"
#include "model/model.h"
#include "protocol/shop.h"
#include "shell/widgets/currency_bar.h"
#include "ui/paged_grid.h"
#include "ui/window.h"

namespace velmoran {

/// The goods of the copper shop, as the last list gave them.
struct ShopData {
    ItemList items;

    void processRock(const SHOP_ListResponse& reply) { items = makeItems(reply.goods); }
};

inline ShopData& shopData() {
    return roleState<ShopData>();
}

/// The character window's shop: its goods four by four to a page, each bought through its tip.
class ShopLayer : public QWindow {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;

    static inline Handle<ShopLayer> inst;

    ShopLayer();

    /// The goods at that place, from 1.
    QWidget* goods(int index) const { return pages_->tile(index); }
    Handle<QPagedGrid> pageview() const { return pages_; }

protected:
    void onEnter() override;
    void onExit() override;
    /// The goods' icons are not kept once the shop has gone.
    void onCleanup() override;

private:
    struct Price {
        Handle<QMoneyLabel> label;
        int64_t amount = 0;
    };

    Owned<QWidget> makeGoods(int index);
    void buy(int index);
    void refreshResource();

    Handle<QPagedGrid> pages_;
    std::vector<Price> copperPrices_;
};

}  // namespace velmoran
