#pragma once

#include <vector>

#include "model/game_item.h"
#include "shell/tips/tip.h"
#include "shell/widgets/item_grids.h"
#include "ui/buttons.h"

namespace velmoran {

class RoleTabs;

/// The bag of the character window: it puts pieces on the selected role, uses, sells, opens cells and tidies up.
class BagView : public QWidget {
public:
    explicit BagView(RoleTabs& tabs);

    /// Removes the highlight from the cells that a cancelled opening covered.
    void hideBagSel();

    /// A rename card was used.
    Callback<int32_t> onRename;

    Handle<PlayerBagGrid> pageview;
    Handle<QButton> arrangeButton;
    Handle<QButton> shopButton;

private:
    void tapCell(int cell);
    void highlight(std::vector<int> cells);
    void sendOpenNewBag(int upTo);
    void act(const ItemPtr& item, TipAction action);
    void sell(const ItemPtr& item);
    void use(const ItemPtr& item);
    void arrange();

    RoleTabs& tabs_;
    std::vector<int> lastSelectBag_;
};

}  // namespace velmoran
