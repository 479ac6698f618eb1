/*
 * Shows what a compound needs as two stacked boxes, the piece below and its material above, each
 * with the count owned and needed. Both are built from materialHint(). The material's entry is
 * copied, so refreshes and touches keep to the item shown, while the piece's touch reads the hint
 * afresh. A touch on the piece leads to the compound panel, one on the material to a tip that can
 * open its stage.
 */
#include "features/story/chapter_map/material_boxes.h"

#include <fmt/format.h>

#include "model/player.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "ui/guide_highlight.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kCountSize = 16;
constexpr float kLabelInset = 5;
constexpr Color kShort{255, 0, 0};
constexpr Color kEnough{0, 255, 0};

}  // namespace

MaterialBoxes::MaterialBoxes() {
    const MaterialHint& hint = materialHint();
    const Size box = pictureSize(Resource::RES_EQUIP_COMB_BOX);
    // Room for two boxes even when one is absent, so the material keeps its upper place without a
    // piece.
    setSize({box.width, box.height * 2});
    if (const MaterialHint::Entry* piece = hint.piece()) {
        pieceBox_ = addBox(*piece, 0);
        pieceBox_.icon->setEnableTouch(true, true);
        pieceBox_.icon->onClicked = [] {
            const MaterialHint& hint = materialHint();
            const std::optional<RoleId> wearer = player().wearerOf(hint.pieceId);
            // The hint may have changed since the box was built; with no wearer or no piece the
            // touch does nothing.
            if (!wearer || !hint.piece()) return;
            // The slot is one more than the item's part: part 0 opens slot 1.
            showScreen(route::Enhance{.panel = route::Enhance::PANEL_COMB,
                                      .role = *wearer,
                                      .slot = hint.piece()->item.part + 1,
                                      .pieceId = hint.pieceId});
        };
    }
    if (const MaterialHint::Entry* material = hint.material()) {
        material_ = *material;
        materialBox_ = addBox(*material, box.height);
        materialBox_.icon->setEnableTouch(true, true);
        materialBox_.icon->onClicked = [this] { touchMaterial(); };
    }
}

MaterialBoxes::Box MaterialBoxes::addBox(const MaterialHint::Entry& entry, float bottom) {
    auto& frame = add<QImage>(Resource::RES_EQUIP_COMB_BOX).at(0, bottom, ANCHOR_BOTTOMLEFT);
    auto& icon = frame.add<QImage>(getItemResName(entry.item.iconId)).z(1).at(frame.middle(), ANCHOR_CENTER);
    auto& label = frame.add<QLabel>("", plain(kCountSize).outlined(kBlack, 2))
                      .z(2)
                      .at(frame.w() - kLabelInset, kLabelInset, ANCHOR_BOTTOMRIGHT);
    Box made{icon, label};
    // The first count is the hint's own; refreshMaterial() later takes it from the player's items.
    show(made, entry.currCount, entry.needCount);
    return made;
}

void MaterialBoxes::show(const Box& box, int32_t current, int32_t needed) {
    // Reaching the need exactly is enough: 5/5 is green, 4/5 is red with a grey icon.
    const bool enough = current >= needed;
    box.label->setString(fmt::format("{}/{}", current, needed));
    box.label->setTint(enough ? kEnough : kShort);
    box.icon->setGrey(!enough);
}

void MaterialBoxes::refreshMaterial() {
    // Without a material in the hint no box was made and its handles are empty.
    if (!materialBox_.label) return;
    const int32_t owned = player().findAllItemCount(material_.item.itemId);
    materialBox_.label->setString(fmt::format("{}/{}", owned, material_.needCount));
    // Once reached, it stays reached: what a sweep brought may be spent before the compound.
    if (owned >= material_.needCount) {
        materialBox_.label->setTint(kEnough);
        materialBox_.icon->setGrey(false);
    }
}

void MaterialBoxes::touchMaterial() {
    GameItem sought(material_.item);
    // Counted at the touch, not read from the label, whose green may outlast the items.
    sought.isEnough = player().findAllItemCount(material_.item.itemId) >= material_.needCount;
    // The entry is captured by copy, so the action does not depend on these boxes still being
    // there.
    ItemTips::showTips(sought, *this, {ENHANCE_LEVELUP_SCENE}, [entry = material_](TipAction action) {
        if (action != TipAction::Find) return;
        // Any type but elite is looked up among the common stages.
        const StageType type =
            entry.stageType == StageType::TYPE_ELITE ? StageType::TYPE_ELITE : StageType::TYPE_COMMON;
        const velmoran::Stage* chapter = player().stagesOf(type).findStage(getStageId(entry.stage));
        // A chapter that is not found is treated like one still closed: the message shows, and the
        // guide stays open.
        if (!chapter || !chapter->isOpen()) return Dialog::openErrorMessage("该关卡还未开启");
        QGuide::close();
        type == StageType::TYPE_ELITE ? open(route::EliteMap{.openStage = entry.stage, .needShow = true})
                                      : open(route::StageMap{.openStage = entry.stage, .needShow = true});
    });
}

}  // namespace velmoran
