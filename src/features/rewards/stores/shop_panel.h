#pragma once

#include <map>

#include "protocol/store.h"
#include "ui/widget.h"

namespace velmoran {

class MysteryShop;
class QButton;
class QImage;
class QLabel;

/// The goods of one store: its head picture with the keeper, for the VIP store the player's VIP progress, two goods a
/// row, and at the foot the purse with the score or, for the mystery store, the refresh and its count-down.
class ShopPanel : public QWidget {
public:
    ShopPanel(MysteryShop& shop, const StoreEntry& store, Size size);

    /// A good that has just sold out.
    void setBuyGray(int32_t goodsId);
    void refreshAllScore();

    const int32_t storeId;
    const int32_t kind;
    Handle<QImage> tip;

private:
    struct Cell {
        Handle<QButton> button;
        Handle<QImage> sold;
    };

    void buildHead();
    void buildVipProgress();
    void buildGoods(float top, float bottom);
    Owned<QWidget> createOneItem(const StoreGoods& goods);
    void buildPurse();
    void buildRefresh();
    float footHeight() const;

    MysteryShop& shop_;
    /// By goods id.
    std::map<int32_t, Cell> itemTab;
    Handle<QLabel> scoreLabel;
};

}  // namespace velmoran
