/*
 * Adds the fate screens to the shell: routes that build the palace and the bag, the replies of
 * palace, bag and shop, and the anchors that tie widget ids to widgets of those screens.
 */
#include "features/companions/fates/fates_feature.h"

#include "features/companions/fates/bag/fate_bag.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "shell/shell.h"

namespace velmoran {

void addFates(Shell& shell) {
    shell.routes.add<route::FatePalace>([] { return make<BeautyPalace>(); });
    shell.routes.add<route::FateBag>([] { return make<FateBag>(); });
    addPalaceReplies(shell);
    addBagReplies(shell);
    addShopReplies(shell);
    const Handle<BeautyPalace>& palace = BeautyPalace::inst;
    shell.anchors.add(WIDGET_ID_11, palace, &BeautyPalace::belle);
    shell.anchors.add(WIDGET_ID_12, palace, &BeautyPalace::btnBubble);
    // Cells are counted from 1, so this is the grid's first cell.
    shell.anchors.add(WIDGET_ID_47, palace, [](BeautyPalace& screen) { return screen.bagGrid->getCell(1); });
    shell.anchors.add(WIDGET_ID_14, palace, &BeautyPalace::xianqi);
    shell.anchors.add(WIDGET_ID_15, FateBag::inst, [](FateBag& bag) { return bag.pageview->getCell(1); });
}

}  // namespace velmoran
