#include "features/companions/recruit/companion_card.h"

#include "content/resource.h"
#include "content/util.h"
#include "engine/actions.h"
#include "engine/clip_node.h"
#include "ui/figure.h"
#include "ui/stars.h"

namespace velmoran {
namespace {

constexpr float kPortraitScale = 0.9f;
/// The card's window above its name strip, inside its gold line, through which a portrait larger than the card shows
/// its face, from the brow to the shoulders; the portrait's foot lies below the window's lower edge.
constexpr Rect kWindow{{6, 36}, {100, 108}};
constexpr float kPortraitFoot = -44;
constexpr float kNameRow = 22;
constexpr float kStarRow = 44;
constexpr float kStarScale = 0.5f;
constexpr float kLightScale = 1.2f;
constexpr float kPulseScale = 2;
constexpr Seconds kPulse = 1.2;
constexpr Seconds kRayTurn = 10;
constexpr float kRayTurnDegrees = 30;
constexpr float kRayScales[] = {2, 2.5f};
constexpr float kRaySkew = 22.5f;

}  // namespace

CompanionCard::CompanionCard(int row, const Face& face)
    : QWidget(kSize), id(row), companionId(face.companionId), iconId(face.portraitId), starCount_(face.starCount) {
    bg_ = add<QImage>(Resource::RES_FENGSHEN_UNSELECT).z(-1).centered();
    auto& window = add<ClipNode>(kWindow.size).at(kWindow.origin, ANCHOR_BOTTOMLEFT);
    window.add<QImage>(Figure(face.portraitId).portrait())
        .scale(kPortraitScale)
        .at(window.w() / 2, kPortraitFoot, ANCHOR_BOTTOMCENTER);
    // Red for the top quality, as in the detail panel.
    name_ = add<QLabel>(face.name, heading(18, Util::getCompNameQualityColor(face.quality)).outlined())
                .at(w() / 2, kNameRow);
    add<QStars>(face.starCount).scale(kStarScale).at(w() / 2, kStarRow);
    setEnableTouch(true);
}

void CompanionCard::roleBg(Node& under) {
    // `under` is the card's parent.
    const Point middle = center();
    // Lights are drawn for zero to five stars; more takes the nearest.
    panel_bg = under.add<QImage>(Resource::RES_FENGSHEN_ZHUANGUANGBG(std::clamp(starCount_, 0, 5)))
                   .z(-1)
                   .scale(kLightScale)
                   .at(middle);
    panel_bg->runAction(act::forever(
        act::sequence({act::scaleTo(kPulse, kPulseScale * kLightScale), act::scaleTo(kPulse, kLightScale)})));
    panel = under.add<QImage>(Resource::RES_FENGSHEN_ZHUANGUANG).z(-2).scale(kRayScales[0]).at(middle);
    panel2 = under.add<QImage>(Resource::RES_FENGSHEN_ZHUANGUANG).z(-2).scale(kRayScales[1]).at(middle);
    panel2->setRotation(kRaySkew);
    for (QImage* ray : {panel.get(), panel2.get()}) {
        ray->runAction(act::forever(act::rotateBy(kRayTurn, kRayTurnDegrees)));
    }
    roleBgType(state_);
}

void CompanionCard::roleBgType(bool visible) {
    if (!panel_bg) return;
    for (QImage* light : {panel_bg.get(), panel.get(), panel2.get()}) light->setVisible(visible);
}

void CompanionCard::setState(bool selected) {
    if (selected == state_) return;
    state_ = selected;
    bg_->setPicture(selected ? Resource::RES_FENGSHEN_SELECT : Resource::RES_FENGSHEN_UNSELECT);
    roleBgType(selected);
}

}  // namespace velmoran
