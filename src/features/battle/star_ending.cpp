/*
 * Plays the closing scene as a chain of callbacks: play lays out two pictures and starts nine
 * stars, each star's animation event swaps it for a second star on a ring, and the ninth swap
 * calls gather. From there the ninth star alone carries the sequence: the flight to the ring, the
 * scroll, the flight outward and then done. The callbacks share one Ending, which lives as long as
 * one of them holds it.
 */
#include "features/battle/star_ending.h"

#include <cmath>
#include <numbers>

#include "engine/actions.h"
#include "engine/director.h"
#include "features/battle/battle.h"
#include "features/battle/battle_field.h"
#include "features/battle/movie.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/talk.h"

namespace velmoran {
namespace {

constexpr float kEndingVolume = 0.6f;
constexpr int kRingZ = 100000;
constexpr int kStars = 9;
constexpr float kRingRadius = 180;
constexpr float kRise = 200;
constexpr Seconds kTurn = 15;
constexpr Seconds kScroll = 5;

// Stars count from 1 at the top, 40 degrees apart, so nine fill the circle. With radius 180, star
// 1 is at (0, 180) and star 2 at about (116, 138).
Point onRing(int star, float radius) {
    const double angle = 40.0 * (star - 1) * std::numbers::pi / 180;
    return {static_cast<float>(radius * std::sin(angle)), static_cast<float>(radius * std::cos(angle))};
}

struct Ending {
    Handle<Battle> battle;
    Handle<QWidget> ring;
    /// The risen stars, which gather on the ring and fly out.
    std::vector<Handle<QWidget>> second;
    float distance = 0;
    Callback<> done;
};

void gather(const std::shared_ptr<Ending>& ending) {
    const std::vector<Handle<QWidget>>& second = ending->second;
    for (BattleSprite* unit : ending->battle->units()) {
        if (unit->side == SIDE_LEFT) unit->setVisible(false);
    }
    for (int i = 1; i <= kStars; ++i) {
        Action flight = act::moveTo(1, onRing(i, kRingRadius));
        // All nine flights take one second, so what follows the last one starts when the ring has
        // formed.
        if (i == kStars) {
            flight = act::sequence({std::move(flight), act::call([ending] {
                                        // The battle or the ring may have gone during the flight;
                                        // the sequence then stops here, without calling done.
                                        if (!ending->battle || !ending->ring) return;
                                        // A turn takes 15 seconds and the scroll 5, so the ring
                                        // has turned 120 degrees when the stars fly out, and it
                                        // goes on turning under them.
                                        ending->ring->runAction(act::forever(act::rotateBy(kTurn, 360)));
                                        ending->battle->runAction(act::sequence(
                                            {act::moveBy(kScroll, {0, ending->distance}), act::call([ending] {
                                                 AudioManager::stopBgMusic();
                                                 AudioManager::playEffect(Resource::SND_FIRST_STAR_FLY);
                                                 const std::vector<Handle<QWidget>>& risen = ending->second;
                                                 for (int k = 1; k <= kStars; ++k) {
                                                     if (!risen[k - 1]) continue;
                                                     // The stars are the ring's children, so this is in
                                                     // ring coordinates: each flies out along its own
                                                     // ray, to a full screen width from the centre.
                                                     Action out = act::moveTo(0.5, onRing(k, sw()));
                                                     if (k == kStars) {
                                                         out = act::sequence({std::move(out), act::call([ending] {
                                                                                  if (ending->done) ending->done();
                                                                              })});
                                                     }
                                                     risen[k - 1]->runAction(std::move(out));
                                                 }
                                             })}));
                                    })});
        }
        if (second[i - 1]) second[i - 1]->runAction(std::move(flight));
    }
}

}  // namespace

void StarEnding::play(Battle& battle, Callback<> done) {
    using namespace Resource;
    AudioManager::setBV(kEndingVolume);
    AudioManager::playBgMusic(SND_FIRST_STAR_FLOAT);
    auto ending = std::make_shared<Ending>(Ending{.battle = battle, .done = std::move(done)});
    // The ring hangs on the scene, not on the battle, so it stays centred while the battle
    // scrolls.
    auto& ring = runningScene().add<QWidget>(Size{}).z(kRingZ).at(screenCenter());
    ending->ring = ring;

    const float s = QBackground::getBackgroundScale({854, 480});
    // The first picture begins where a 480-high background hung from the top of the screen ends,
    // and the second continues below it. With s 1.5 on a screen 720 high that is y 0, just out of
    // sight.
    auto& pass = battle.add<QImage>(RES_FIRST_BATTLE_PASS).scale(s).at(sw() / 2, sh() - 480 * s, ANCHOR_TOPCENTER);
    auto& ground = battle.add<QImage>(RES_FIRST_BATTLE_BG).scale(s).at(sw() / 2, pass.bottom(), ANCHOR_TOPCENTER);
    ending->distance = (ground.h() + pass.h()) * s;

    const std::vector<Handle<QWidget>>& first = battle.effects().find(std::string(RES_FIRST_BATTLE_STAR1.view()));
    ending->second = battle.effects().find(std::string(RES_FIRST_BATTLE_STAR2.view()));
    const std::vector<Handle<QWidget>>& second = ending->second;
    // The code below indexes both lists up to entry 8 without a size check, so with fewer than
    // nine of either star the ending is over at once.
    if (first.size() < kStars || second.size() < kStars) return ending->done();
    for (int i = 1; i <= kStars; ++i) {
        auto* star = dynamic_cast<QArmature*>(first[i - 1].get());
        star->setPos(getStdPosition(SIDE_LEFT, i));
        star->setVisible(true);
        star->play();
        if (i == 1) {
            AudioManager::playEffect(SND_FIRST_STAR_BORN);
            std::vector<TalkItem> captions;
            for (const std::string& caption : Movie::captions()) {
                captions.push_back({.type = TalkItem::TYPE_BOTTOM, .content = caption, .voicetime = 2});
            }
            QTalk::show(runningScene(), std::move(captions)).onFinished = {};
        }
        star->onMovementEvent = [ending, star, i](MovementEvent event) {
            const std::vector<Handle<QWidget>>& second = ending->second;
            if (event == MovementEvent::Start || !ending->ring || !second[i - 1]) return;
            // The place is converted through world coordinates because the two stars have
            // different parents, and it has to be read before the first star is removed below.
            const Point from = ending->ring->toLocal(star->toWorld({}));
            Owned<Node> moved = second[i - 1]->detach();
            auto& risen = dynamic_cast<QArmature&>(*moved);
            ending->ring->addChild(std::move(moved));
            risen.setPos(from + Point{0, kRise});
            risen.setVisible(true);
            risen.play();
            star->removeFromParent();
            if (i == kStars) gather(ending);
        };
    }
}

}  // namespace velmoran
