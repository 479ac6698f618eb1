/*
 * Shows the design map a piece still needs and a button that leads to the elite stage for it. Both
 * the map and the stage are read from the window, which must have them before the panel is made;
 * without a map only the background, bubble and button appear.
 */
#include "features/growth/workshop/design_map_panel.h"

#include "content/util.h"
#include "features/growth/workshop/workshop_cells.h"
#include "model/player.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "ui/bubble.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {
namespace {

constexpr float kWidth = Enhance::kPanelSize.width;
constexpr float kTop = Enhance::kPanelSize.height;
constexpr Point kMap{kWidth / 2, kTop / 2 - 10};

}  // namespace

DesignMapPanel::DesignMapPanel(Enhance& window) : window_(window) {
    setSize(Enhance::kPanelSize);
    add<QImage>(Resource::RES_EQUIP_NOCOMBG).at(kMap.x, kMap.y + 20);
    QBubble& bubble = add<QBubble>(260, QBubble::Style::Common, plain(20)).get();
    bubble.setText("亲，还没有合成图纸呢！\n赶快去寻找吧~");
    bubble.setDirection(QBubble::Direction::Left);
    bubble.setPosXY(200, kTop - 110);

    if (const ItemPtr& map = window.designMap) {
        auto& cell = add<ItemCell>(*map).at(kMap);
        cell.setEnableTouch(true);
        // The mark is captured on its own, so the tip's callback can test it after the panel has
        // been replaced.
        cell.onClicked = [this, sel = cell.sel] {
            sel->setVisible(true);
            ItemTips::showTips(window_.designMap, window_, {NONE_SCENE}, [sel](TipAction) {
                if (sel) sel->setVisible(false);
            });
        };
        add<QLabel>(map->name, heading(22, Util::getQualityColor(map->quality)).outlined()).at(kMap.x, kMap.y - 56);
    }
    findButton = add<QButtonGreen>("寻找").at(kWidth / 2, 50);
    findButton->onClicked = [this] { find(); };
}

void DesignMapPanel::find() const {
    const PackedProgress stage = window_.globalId;
    // With kNoProgress there is no stage to check and the elite map opens straight away. Otherwise
    // a stage that is not found is refused just like one that is not open.
    if (stage != kNoProgress) {
        const velmoran::Stage* chapter = player().eliteStageInfo.findStage(getStageId(stage));
        if (!chapter || !chapter->isOpen()) return Dialog::openErrorMessage("该关卡还未开启");
    }
    open(route::EliteMap{.openStage = stage});
}

}  // namespace velmoran
