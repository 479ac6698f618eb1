/*
 * Shows a preview of the starter piece for one slot, with its attributes, level requirement and
 * price, and sends the purchase. The preview is built locally by starterPiece() from the selected
 * unit's job; buy() sends its template id with the role and part.
 */
#include "features/growth/workshop/starter_gear_panel.h"

#include <fmt/format.h>

#include "content/strings.h"
#include "content/util.h"
#include "features/growth/workshop/workshop_cells.h"
#include "model/attribute_names.h"
#include "protocol/equipment.h"
#include "protocol/starter_gear.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/shortage.h"
#include "ui/bubble.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/icon_label.h"
#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {
namespace {

constexpr float kTop = Enhance::kPanelSize.height;
constexpr Point kPiece{110, kTop - 220};
constexpr float kTextLeft = 190;
constexpr float kLineStep = 30;

}  // namespace

StarterGearPanel::StarterGearPanel(Enhance& window, int slot)
    : window_(window), slot_(slot), preview_(starterPiece(window.selectedUnit().jobId, slot)) {
    setSize(Enhance::kPanelSize);
    QBubble& bubble = add<QBubble>(300, QBubble::Style::Common, plain(20)).get();
    bubble.setText("出来闯荡，怎能没有\n装备傍身！快去选件\n合适的装备吧！");
    bubble.setDirection(QBubble::Direction::Left);
    bubble.setPosXY(230, kTop - 120);

    add<QImage>(Resource::RES_EQUIP_BACKLIGHT).at(kPiece);
    auto& cell = add<ItemCell>(preview_).at(kPiece);
    cell.setEnableTouch(true);
    // The tip can outlast the cell, so its callback holds the frame's handle and tests it before
    // hiding the frame.
    cell.onClicked = [this, sel = cell.sel] {
        sel->setVisible(true);
        ItemTips::showTips(preview_, window_, {NONE_SCENE}, [sel](TipAction) {
            if (sel) sel->setVisible(false);
        });
    };
    // `y` runs down the text column: with two attributes the name stands at kTop - 180, the
    // attributes at kTop - 210 and kTop - 240, and the level requirement at kTop - 270.
    float y = kPiece.y + 40;
    add<QLabel>(preview_.name, heading(24, Util::getQualityColor(preview_.quality)).outlined())
        .at(kTextLeft, y, ANCHOR_LEFTCENTER);
    for (const AttrValue& attribute : preview_.attrAdd) {
        y -= kLineStep;
        add<QLabel>(fmt::format("{}+{}", attrName(attribute.id), attribute.value), plain(20, COLOR_GREEN))
            .at(kTextLeft, y, ANCHOR_LEFTCENTER);
    }
    add<QLabel>(fmt::format("等级需求{}级", starter_gear::kLevel), plain(20, COLOR_YELLOWY))
        .at(kTextLeft, y - kLineStep, ANCHOR_LEFTCENTER);

    auto& spend = add<QLabel>("花费", plain(20, COLOR_YELLOWY)).at(60, 70, ANCHOR_LEFTCENTER);
    add<QLabel>("铜钱:", plain(20)).at(spend.right() + 12, 70, ANCHOR_LEFTCENTER);
    // This text comes from a table of its own, while buy() checks starter_gear::priceOf(); a
    // changed price has to be changed in both.
    add<QTongbiLabel>(std::string(starterPriceText(slot))).at(spend.right() + 70, 70, ANCHOR_LEFTCENTER);
    buyButton = add<QButtonGreen>("立即购买").at(Enhance::kPanelSize.width - 110, 70);
    buyButton->onClicked = [this] { buy(); };
}

void StarterGearPanel::buy() {
    // A balance equal to the price is enough.
    if (player().money < starter_gear::priceOf(slot_)) return void(Dialog::showTongbi());
    // Slots count from 1 and parts from 0, so slot 1 is sent as part 0.
    sendAndWait(EQUIPMENT_BuyRequest{.role = window_.selectedRole(), .part = slot_ - 1, .itemId = preview_.itemId});
    Dialog::openWaiting(window_, strings::shop_buyWait);
}

}  // namespace velmoran
