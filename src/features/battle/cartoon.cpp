/*
 * Plays the strip as a chain of timed scenes: the soldier, the emperor, the generals, a prompt,
 * then the break into the battle. Each scene's action ends by calling the next, so `play` only has
 * to start the first. `play` also builds the break, its mask and the lights beforehand, hidden on
 * the battle layer. They share a reference-counted state instead of pointing at the strip, because
 * `breakUp` removes the strip before the lights have played.
 */
#include "features/battle/cartoon.h"

#include "engine/actions.h"
#include "features/battle/battle_field.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/talk.h"

namespace velmoran {
namespace {

constexpr float kDesignWidth = 854;
constexpr float kDesignHeight = 480;
constexpr float kOffset = 25;
/// The words' scale at rest; they pop up from there.
constexpr float kTalkScale = 1;
// The mask lies one below the break and the lights one above it.
constexpr int kBrokenZ = ZORDER_GUIDE + 20;
constexpr int kPromptSeconds = 2000;
constexpr int kHeroSlots[] = {1, 2, 4, 6, 8};

Action then(Action action, Callback<> next) {
    return act::sequence({std::move(action), act::call(std::move(next))});
}

}  // namespace

// Positions inside the strip are in the 854 by 480 frame, and one factor taken from the width
// scales both axes: a screen 1708 wide gives 2, so the strip is drawn 960 high.
Cartoon::Cartoon(QLayer& field) : QLayer(Color{0, 0, 0, 0}), field_(field), scaleX_(sw() / kDesignWidth) {
    setSize(kDesignWidth, kDesignHeight);
    setScale(scaleX_);
}

void Cartoon::play() {
    using namespace Resource;
    Breaking& breaking = *breaking_;
    breaking.brokenMask = field_.add<QLayer>(kBlack).z(kBrokenZ - 1).hidden().at(0, 0);
    breaking.broken =
        field_.add<QArmature>(RES_FIRST_CARTOON_BROKEN).z(kBrokenZ).scale(scaleX_).hidden().at(screenCenter());
    breaking.broken->setSpeedScale(0.7f);
    // Any movement event but the start hides the break. The handle is tested because the lights'
    // own ending may have removed the figure already.
    breaking.broken->onMovementEvent = [broken = breaking.broken](MovementEvent event) {
        if (event != MovementEvent::Start && broken) broken->setVisible(false);
    };
    for (const int slot : kHeroSlots) {
        auto& light =
            field_.add<QArmature>(RES_FIRST_CARTOON_LIGHT).z(kBrokenZ + 1).hidden().at(getStdPosition(SIDE_LEFT, slot));
        light.setSpeedScale(0.4f);
        light.onFrameEvent = [state = breaking_](std::string_view event) {
            // Five lights report their hits, but only the first may act. The name is tested before
            // the exchange, so a frame event without "hit" does not use up the flag. That first
            // hit takes the mask away and sets the break playing.
            if (event.find("hit") == std::string_view::npos || std::exchange(state->impact, true)) return;
            if (state->brokenMask) state->brokenMask->removeFromParent();
            if (state->broken) {
                state->broken->crit2(QBackground::BATTLE_BG_EDGE);
                state->broken->play();
            }
            AudioManager::playEffect(RES_SOUND_CRUSH);
        };
        light.onMovementEvent = [state = breaking_](MovementEvent event) {
            // The first light to finish clears all five and the break; the flag turns back the end
            // events of the others.
            if (event == MovementEvent::Start || std::exchange(state->gone, true)) return;
            for (Handle<QArmature>& each : state->lights) {
                if (each) each->removeFromParent();
            }
            if (state->broken) state->broken->removeFromParent();
        };
        breaking.lights.emplace_back(light);
    }
    soldier();
}

void Cartoon::showTalk(QWidget& text) {
    text.setVisible(true);
    text.runAction(act::sequence({act::scaleTo(0.1, 2 * kTalkScale), act::scaleTo(0.1, kTalkScale)}));
}

void Cartoon::scaleUpDown(QWidget& text, Seconds time) {
    text.setVisible(true);
    // With a time of 0.4 the words take 0.2 s to stretch to twice their width and four times their
    // height, then 0.2 s to settle at scale 1.
    text.runAction(act::sequence({act::eased(ease::sineOut, act::scaleTo(time / 2, 2 * kTalkScale, 4 * kTalkScale)),
                                  act::scaleTo(time / 2, kTalkScale)}));
}

void Cartoon::randomMove(QWidget& node) {
    std::vector<Action> steps;
    const Point start = node.pos();
    // Odd steps go left and even ones right, ten against nine, which leaves the node 10 to the
    // left; the closing move to `start` cancels that. Twenty steps of 0.01 s make 0.2 s in all.
    for (int step = 1; step <= 19; ++step) {
        steps.push_back(act::eased(ease::sineOut, act::moveBy(0.2 / 20, {step % 2 == 1 ? -10.0f : 10.0f, 0})));
    }
    steps.push_back(act::moveTo(0.2 / 20, start));
    node.runAction(act::sequence(std::move(steps)));
}

void Cartoon::soldier() {
    using namespace Resource;
    auto& soldier = add<QArmature>(RES_FIRST_CARTOON_XIAOBING).z(10).get();
    soldier.setAnchor(ANCHOR_TOPCENTER);
    soldier.setPos(-soldier.w(), 0);
    soldier.play();
    soldier_ = soldier;
    auto& text2 = soldier.add<QImage>(RES_FIRST_CARTOON_TEXT(2)).hidden().get();
    // Beside the faces, not over them; an armature's children are placed from its middle.
    text2.setPos(soldier.w() * 0.45f, soldier.h() * 0.42f);
    auto& text3 = soldier.add<QImage>(RES_FIRST_CARTOON_TEXT(3)).hidden().at(soldier.w() * 0.7f, -soldier.h() * 0.05f);
    Handle<QImage> second = text2;
    Handle<QImage> third = text3;
    // The emperor enters 4.1 s after the soldier starts: 0.2 + 1 + 2.9. The words' own actions run
    // on the images, so they do not lengthen this sequence.
    soldier.runAction(act::sequence({
        act::moveTo(0.2, {w() / 2 - kOffset, h() / 2 - 9}),
        act::call([this, second] {
            AudioManager::playEffect(RES_FIRST_CARTOON_XIAOBING_VOICE);
            if (second) showTalk(*second);
        }),
        act::delay(1),
        act::call([this, third] {
            if (third) scaleUpDown(*third, 0.4);
        }),
        act::delay(2.9),
        act::call([this] { emperor(); }),
    }));
}

void Cartoon::emperor() {
    using namespace Resource;
    // In front of the generals, so that his words can be read.
    auto& emperor = add<QArmature>(RES_FIRST_CARTOON_YUDI).z(5).get();
    emperor.setAnchor(ANCHOR_BOTTOMCENTER);
    emperor.setPos(w() / 2 + 110 - kOffset, h() / 2 - 9);
    emperor.play();
    emperor_ = emperor;
    auto& text1 = emperor.add<QImage>(RES_FIRST_CARTOON_TEXT(1)).hidden().get();
    // Beside his face, above the helmets of the generals who gather below him.
    text1.setPos(-text1.w() / 2 - emperor.w() * 0.2f, emperor.h() * 0.5f);
    Handle<QImage> first = text1;
    // The shake runs beside this sequence, not within it, so the generals come 3.6 s after the
    // emperor appears.
    emperor.runAction(act::sequence({act::delay(0.5), act::call([this, first] {
                                         if (emperor_) randomMove(*emperor_);
                                         AudioManager::playEffect(RES_FIRST_CARTOON_YUDI_VOICE);
                                         if (first) showTalk(*first);
                                     }),
                                     act::delay(3.1), act::call([this] { generals(); })}));
}

void Cartoon::generals() {
    using namespace Resource;
    auto& left = add<QArmature>(RES_FIRST_CARTOON_LEFT_PET).z(1).get();
    // Anchored by its right edge at x = 0, this general starts just outside the frame; the other
    // mirrors it, with its left edge at the full width.
    left.setAnchor(ANCHOR_RIGHTCENTER);
    left.setPos(0, h() / 2);
    left.play();
    leftPet_ = left;
    auto& right = add<QArmature>(RES_FIRST_CARTOON_RIGHT_PET).z(2).get();
    right.setAnchor(ANCHOR_LEFTCENTER);
    right.setPos(w(), h() / 2);
    right.play();
    rightPet_ = right;
    AudioManager::playEffect(RES_FIRST_CARTOON_JIANGXING_VOICE);
    left.runAction(act::moveTo(0.2, {w() / 2 - kOffset, h() / 2 + 1}));
    // Both moves last 0.2 s, so only this one carries the next step; giving it to both would show
    // the prompt twice.
    right.runAction(
        then(act::moveTo(0.2, {w() / 2 + 120 - kOffset, h() / 2 - 9}), [this] { showMark([this] { leave(); }); }));
}

void Cartoon::showMark(Callback<> next) {
    TalkItem prompt{.type = TalkItem::TYPE_BOTTOM, .voicetime = static_cast<float>(kPromptSeconds)};
    // The talk is shown on the battle layer, not in the strip, and its finish leads on to `next`.
    // Its edges, tip and hand are each tested before they are moved or hidden.
    QTalk& talk = QTalk::show(field_, {prompt});
    talk.onFinished = std::move(next);
    if (talk.topEdge) talk.topEdge->setVisible(false);
    if (talk.bottomEdge) talk.bottomEdge->moveBy({0, -40});
    if (talk.tip) {
        talk.tip->setAnchor(ANCHOR_CENTER);
        talk.tip->setPos(talk.w() / 2, 40);
    }
    if (talk.hand && talk.tip) talk.hand->setPos(talk.tip->right() + talk.hand->w() / 2, 40);
}

void Cartoon::leave() {
    // If either general is gone, the break comes at once, since the chain has no other way to
    // reach it.
    if (!leftPet_ || !rightPet_) return breakUp();
    leftPet_->runAction(
        act::spawn({act::moveTo(0.5, {w() + leftPet_->w(), -leftPet_->h() / 2}), act::scaleTo(0.3, 2)}));
    // A separate timer starts the break at 0.3 s, when the generals have reached double size but
    // still have 0.2 s of flight left. Removing the strip cuts that flight short.
    leftPet_->runAction(then(act::delay(0.3), [this] { breakUp(); }));
    rightPet_->runAction(
        act::spawn({act::moveTo(0.5, {-rightPet_->w(), h() + rightPet_->h() / 2}), act::scaleTo(0.3, 2)}));
}

void Cartoon::breakUp() {
    // Removing the strip ends it, so what the break still needs is taken first.
    const std::shared_ptr<Breaking> breaking = breaking_;
    // Moved into a local, the callback outlives the strip. After the removal below, only locals
    // may be used, no member.
    Callback<> finished = std::move(onFinished);
    removeFromParent();
    if (breaking->brokenMask) breaking->brokenMask->setVisible(true);
    if (breaking->broken) breaking->broken->setVisible(true);
    if (finished) finished();
    // The lights start last, after the callback has run. The break is already visible but does not
    // play until a light's hit event starts it.
    for (Handle<QArmature>& light : breaking->lights) {
        if (!light) continue;
        light->setVisible(true);
        light->play();
    }
}

}  // namespace velmoran
