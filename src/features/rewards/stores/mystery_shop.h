#pragma once

#include <map>

#include "protocol/store.h"
#include "ui/window.h"

namespace velmoran {

class QBubble;
class QList;
class ShopPanel;

/// The stores window: the stores that the server lists down the left, and the goods of the selected one on the right,
/// with its keeper's lines, and for the mystery store the count-down to its refresh and a paid refresh. The server
/// decides each sale and refresh; the window checks the VIP level, the score and the purse before it asks.
class MysteryShop : public QWindow {
public:
    static inline Handle<MysteryShop> inst;

    MysteryShop();

    /// Counts the replies of the opening: the second builds the window, as does every second one after.
    void init();
    /// The selected store's panel, from the goods held.
    void loadRightItemInfo();
    /// A sold-out good of a store, if its panel is on show.
    void setBuyGray(int32_t storeId, int32_t goodsId);
    void refreshAllScore();
    /// The keeper's next line, outside the VIP store.
    void refreshBubble();

    /// Buys a good of the selected store, once its gates pass.
    void buy(const StoreGoods& goods);
    /// Asks for new goods of the mystery store, for premium currency.
    void refreshGoods();

    /// Kind, list position and id of the selected store.
    int32_t clickId = 0;
    int clickIndex = 1;
    int32_t globalId = 0;
    /// A selection or a refresh waits for its goods.
    bool isClickInfoRequest = false;

private:
    void request();
    void build();
    void selectStore(int position);
    void setPanelVisible(int32_t kind);

    int initCount = 0;
    int32_t currentPanel = 0;
    Handle<QList> list_;
    std::map<int32_t, Handle<ShopPanel>> panelTab;
    Handle<QBubble> bubble;
};

}  // namespace velmoran
