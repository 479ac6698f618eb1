/*
 * Draws the hub's platforms and the party member standing on each one. Lotus owns the shadow and
 * at most one LotusRole, which setAni replaces whole instead of altering. The role keeps only an
 * id and looks its unit up in the player model at each refresh, so refreshLevel is enough after a
 * rename or level-up.
 */
#include "features/hub/lotus.h"

#include "content/strings.h"
#include "content/util.h"
#include "model/player.h"
#include "protocol/player_sync.h"
#include "shell/routes.h"
#include "ui/image.h"

namespace velmoran {
namespace {

constexpr float kTitleSize = 20;

const AbstractUnit* unitOf(int32_t petId) {
    if (petId == Figure::kPlayer) return &player();
    return player().getPet(petId);
}

// A pet id with no unit falls back to the player's figure, so the role can always be built.
Figure figureOf(int32_t petId) {
    const AbstractUnit* unit = unitOf(petId);
    return petId == Figure::kPlayer || !unit ? Figure(Figure::kPlayer) : Figure(unit->iconId);
}

}  // namespace

// The base class is built before the members, so the figure comes from the parameter id, as petId
// is not set yet.
LotusRole::LotusRole(int32_t id, const Poses& poses) : QAnimation(figureOf(id), poses.rest), petId(id), poses_(poses) {
    setEnableTouch(true, true);
    onClicked = [this] { open(petId == Figure::kPlayer ? route::RoleInfo{} : route::RoleInfo{petId}); };
    title_ = add<QLabel>("", plain(kTitleSize).outlined(kBlack, 1)).z(1).at(middle().x, h(), ANCHOR_BOTTOMCENTER);
    refreshTitle();
}

void LotusRole::refreshTitle() {
    const AbstractUnit* unit = unitOf(petId);
    // With no unit behind the id, the title keeps its last text.
    if (!unit) return;
    const std::string text = unit->name + " " + std::to_string(unit->level) + strings::fengshen_series;
    const bool blinks = petId == Figure::kPlayer && player().playerNameColor == nameBlinkState;
    // A name whose colour no longer blinks would otherwise go on blinking until the hub is built again.
    if (!blinks) title_->stopGlint();
    title_->setTint(Util::getCompNameQualityColor(unit->quality));
    blinks ? title_->setGlint(text) : title_->setString(text);
}

bool LotusRole::onTouchBegan(const Touch& touch) {
    if (!QAnimation::onTouchBegan(touch)) return false;
    setAnimateIndex(poses_.pressed);
    return true;
}

void LotusRole::onTouchEnded(const Touch& touch) {
    // The rest pose comes back first, and nothing of the role is used after the base call.
    setAnimateIndex(poses_.rest);
    QAnimation::onTouchEnded(touch);
}

Lotus::Lotus() {
    auto& shadow = add<QImage>(Resource::RES_BATTLE_SHADOW).get();
    setSize(shadow.size());
    shadow.setPos(middle());
    setVisible(false);
}

void Lotus::setAni(int32_t petId, const LotusRole::Poses& poses) {
    removeAni();
    setVisible(true);
    role_ = add<LotusRole>(petId, poses).z(10).at(middle());
    id = petId;
}

// Clears role_ and id together, so id is set only while someone was put here. Harmless on an empty
// platform, which is how setAni first calls it.
void Lotus::removeAni() {
    if (role_) role_->removeFromParent();
    role_ = nullptr;
    id.reset();
}

void Lotus::refreshLevel() {
    if (role_) role_->refreshTitle();
}

}  // namespace velmoran
