#pragma once

#include <vector>

#include "model/game_item.h"
#include "ui/icon_label.h"
#include "ui/paged_grid.h"
#include "ui/window.h"

namespace velmoran {

class PurseLabel;

/// The fate shop, over the fate bag: the fates of the last list four by four to a page, each exchanged for fate
/// fragments or, where it has no price in them, for fate essence.
class FateShopLayer : public QWindow {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;
    static constexpr float btnHeight = 87;
    static constexpr float btnMar = 15;

    static inline Handle<FateShopLayer> inst;

    FateShopLayer();

    /// Rewrites the purses and recolours the prices against them.
    void refreshResource();
    QWidget* goods(int index) const { return pageview->tile(index); }

    Handle<QPagedGrid> pageview;
    Handle<PurseLabel> centsFragment;
    Handle<PurseLabel> specialCentsCount;

private:
    struct Price {
        Handle<QMoneyLabel> label;
        int64_t amount = 0;
    };

    Owned<QWidget> makeGoods(int index);
    void exchange(const FatePtr& fate);

    std::vector<Price> spRef;  // priced in fragments
    std::vector<Price> jhRef;  // priced in essence
};

}  // namespace velmoran
