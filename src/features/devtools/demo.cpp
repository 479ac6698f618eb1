/*
 * Builds six stand-alone demo scenes. Each demo first calls bareScene, which replaces the running
 * scene and returns a touchable layer; the demo then hangs its widgets on that layer and sets
 * callbacks on them. Those callbacks mostly hold plain references to widgets of the same layer, so
 * they count on the layer and its children living together. What has to be reached from outside
 * one callback, the shown unit and the channel demo's text, sits in static members of QDemo, whose
 * handles are tested before use. hitReaction supplies testCrit with the action lists that its
 * buttons run.
 */
#include "features/devtools/demo.h"

#include <array>

#include "content/resource.h"
#include "content/skill_cfg.h"
#include "core/log.h"
#include "engine/actions.h"
#include "engine/clip_node.h"
#include "engine/director.h"
#include "shell/sdk_bridge.h"
#include "ui/armature.h"
#include "ui/background.h"
#include "ui/buttons.h"
#include "ui/card.h"
#include "ui/layer.h"
#include "ui/turnpage_number.h"

namespace velmoran {
namespace {

constexpr Seconds kCounterTurn = 0.6;
constexpr Seconds kCardTurn = 1;
// Rows are measured from the nearer edge: the top row lies at sh() - 40, the bottom row at 40.
constexpr float kTopRow = 40;
constexpr float kBottomRow = 40;
constexpr float kButtonPitch = 150;
// The package holds no backdrop 13; 12, the one beside it, stands in for it.
constexpr int kBattleBackground = 12;
// Cast by the first button of testarm and shown first by testCrit; kUnits lists the same id as its
// second entry.
constexpr int kSkillUnit = 285;
constexpr Color kGrey{192, 192, 192, 255};
constexpr float kTextSize = 30;
constexpr Size kPortraitCut{240, 160};
constexpr float kPortraitShift = 200;
// Far above the buttons at z 1, so that the cover lies over both of them.
constexpr int kCoverZ = 10000;
// About half of 255, which leaves the covered buttons visible.
constexpr int kCoverAlpha = 128;
constexpr float kSecondButtonShift = 200;

/// A widget that follows the finger that drags it.
template <class T>
class Draggable : public T {
public:
    using T::T;
    // The base hears the touch, but its answer is dropped: true is returned whatever it says.
    bool onTouchBegan(const Touch& touch) override {
        T::onTouchBegan(touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { this->setPos(this->pos() + touch.delta()); }
    // The base's own handling of a touch's end is not run for a dragged widget.
    void onTouchEnded(const Touch& /*touch*/) override {}
};

// Both are views, so the texts they point to must outlive the entry.
struct Armed {
    std::string_view title;
    std::string_view file;
};

struct Unit {
    std::string_view name;
    int animationId;
};

constexpr std::array<Unit, 11> kUnits{{{"城隍", 185},
                                       {"哪吒", 285},
                                       {"赵云", 63},
                                       {"紫霞", 172},
                                       {"阎罗", 175},
                                       {"玉面狐狸", 183},
                                       {"黄月英", 313},
                                       {"张辽", 324},
                                       {"熊", 145},
                                       {"青牛", 141},
                                       {"黄巾军", 54}}};
// Eleven units fill one row of six and one of five. The 2.5 in testCrit centres six columns, so it
// has to change along with this number.
constexpr size_t kUnitsInARow = 6;

/// A heavy hit's reaction, `h` the unit's height.
std::vector<Action> hitReaction(std::string_view kind, QAnimation& unit) {
    const float h = unit.h();
    // Wraps a change of animation row as an action, so that it happens at its place in the
    // sequence and not while the list is being built.
    const auto pose = [&unit](CtnAnimate row) { return act::call([&unit, row] { unit.setAnimateIndex(row); }); };
    const Action fallen = act::call([&unit] {
        unit.setAnimateIndex(CtnAnimate::LEFT_FAILED);
        unit.setRotation(0);
    });
    // Three shrinking hops carry the unit 75 + 37.5 + 20.5 = 133 to the right.
    if (kind == "受力向上") {
        return {pose(CtnAnimate::LEFT_ATTACKED),     act::jumpBy(0.5, {75, 0}, 1.5f * h),
                act::jumpBy(0.25, {37.5, 0}, h / 4), pose(CtnAnimate::LEFT_FAILED),
                act::jumpBy(0.25, {20.5, 0}, h / 8), fallen};
    }
    // The unit is squashed to half its height and stretched back within an eighth of a second
    // before it bounces 128 to the right. Stopping in between leaves it misshapen, which is why
    // testCrit's tap also resets the scale.
    if (kind == "受力向下") {
        return {act::scaleTo(1.0 / 16, 1.5f, 0.5f),     act::scaleTo(1.0 / 16, 1, 1),
                pose(CtnAnimate::LEFT_ATTACKED),        act::jumpBy(0.25, {75, 0}, h),
                act::jumpBy(1.0 / 6, {37.5, 0}, h / 4), pose(CtnAnimate::LEFT_FAILED),
                act::jumpBy(0.25, {15.5, 0}, h / 8),    fallen};
    }
    // Any other kind ends here. The target is worked out from the unit's position when the list is
    // built: with h = 120 it is 80 short of the right edge and 30 up, and the next jump takes
    // those 30 off again.
    const Point ahead{sw() - 2 * h / 3, unit.y() + h / 4};
    return {pose(CtnAnimate::LEFT_ATTACKED),
            act::jumpTo(1.0 / 6, ahead, h / 4),
            act::jumpBy(0.25, {-75, -h / 4}, 2 * h / 3),
            pose(CtnAnimate::LEFT_FAILED),
            act::jumpBy(0.125, {-37.5, 0}, h / 2),
            fallen};
}

}  // namespace

QLayer& QDemo::bareScene(Color background) {
    auto scene = make<QScene>();
    // The layer's reference is taken before the scene is moved into the director, as the local
    // pointer can't be used afterwards.
    auto& back = scene->add<QLayer>(background).z(-1).get();
    back.setEnableTouch(true);
    engine().director.replaceScene(std::move(scene));
    return back;
}

void QDemo::test0() {
    QLayer& back = bareScene();
    auto& counter = back.add<Draggable<QTurnpageNumber>>(1).z(1).at(screenCenter());
    counter.setTurnDelay(kCounterTurn);
    counter.setEnableTouch(true, true);
    auto& purple = back.add<Card>(Card::TYPE_PURPLE).z(1).at(120, 120);
    auto& orange = back.add<Card>(Card::TYPE_ORANGE).z(1).at(260, 120);
    purple.onFinish = [] { log::info("card turn finished,id:1"); };
    orange.onFinish = [] { log::info("card turn finished,id:2"); };
    back.onClicked = [&counter, &purple, &orange] {
        counter.turnToNext();
        // A card's time is that of a half turn.
        purple.flip(kCardTurn / 2, 360);
        // Purple makes two half turns of 0.5 s and orange one of 1 s, so both cards finish
        // together.
        orange.flip(kCardTurn, 180);
    };
}

void QDemo::testarm() {
    QLayer& back = bareScene();
    back.add<QBackground>(kBattleBackground).centered();
    const std::array<Armed, 6> armed{{{"阎罗王", SkillRes::find("ALL_YANLUOWANG")->path},
                                      {"黑山老妖", SkillRes::find("SINGLE_HEISHANLAOYAO")->path},
                                      {"黄月英", SkillRes::find("COLUMN_HUANGYUEYING")->path},
                                      {"大乔", SkillRes::find("COLUMN_DAQIAO")->path},
                                      {"武神", Resource::RES_DOUSHEN_GOLD_WUSHENNV},
                                      {"铁扇公主", Resource::RES_DOUSHEN_GOLD_DOUHUANGNV}}};
    std::vector<Handle<QArmature>> armatures;
    armatures.reserve(armed.size());
    for (const Armed& each : armed) {
        armatures.emplace_back(back.add<QArmature>(each.file).z(2).hidden().at(screenCenter()));
    }
    // The index follows the order of the table above: entry 4 is the one shown at the start, while
    // the others stay hidden until their button is pressed.
    QArmature& wushen = *armatures[4];
    wushen.setVisible(true);
    wushen.setEnableTouch(true);
    wushen.onClicked = [] { log::info("arm5 clicked."); };

    // Centres the row: six buttons have five gaps, so the first stands 150 * 5 / 2 = 375 left of
    // the middle.
    const float left = sw() / 2 - kButtonPitch * (armed.size() - 1) / 2;
    for (size_t index = 0; index < armed.size(); ++index) {
        auto& button = back.add<QButtonGreen>(armed[index].title).z(3).at(left + kButtonPitch * index, sh() - kTopRow);
        button.onClicked = [&back, armature = armatures[index], first = index == 0] {
            if (!armature) return;
            armature->setVisible(true);
            armature->play();
            if (!first) return;
            // Placed at z 1, beneath the armatures at z 2.
            auto& unit = back.add<QAnimation>(Figure(kSkillUnit), CtnAnimate::RIGHT_SKILL).z(1).at(screenCenter());
            unit.setLoop(true);
        };
    }
}

void QDemo::showUnit(QLayer& back, int animationId) {
    // The unit goes at once, also in the middle of a reaction.
    if (obj) obj->removeFromParent();
    // The reaction buttons and the background's tap go through this handle, so they act on the
    // unit chosen last.
    obj = back.add<QAnimation>(Figure(animationId), CtnAnimate::LEFT_WAIT).z(1).at(screenCenter());
}

void QDemo::testCrit() {
    QLayer& back = bareScene(kGrey);
    showUnit(back, kSkillUnit);
    back.onClicked = [] {
        if (!obj) return;
        // Running actions are stopped first, or they would go on moving the unit after the reset.
        // The lines below undo what a reaction may have changed: row, rotation, scale and place.
        obj->stopAllActions();
        obj->setAnimateIndex(CtnAnimate::LEFT_WAIT);
        obj->setRotation(0);
        obj->setScale(1);
        obj->setPos(screenCenter());
    };
    // The first two texts must equal those that hitReaction compares with; the third matches
    // neither and so gets its last branch.
    const std::array<std::string_view, 3> reactions{"受力向上", "受力向下", "受力向前"};
    for (size_t index = 0; index < reactions.size(); ++index) {
        auto& button = back.add<QButtonGreen>(reactions[index])
                           .z(2)
                           .at(sw() / 2 + kButtonPitch * (static_cast<float>(index) - 1), kBottomRow);
        button.onClicked = [kind = reactions[index]] {
            // The list is built at the press, from the place and height the unit has then.
            if (obj) obj->runAction(act::sequence(hitReaction(kind, *obj)));
        };
    }
    for (size_t index = 0; index < kUnits.size(); ++index) {
        // Index 7 gives row 1 and column 1, that is 225 left of the middle and 110 below the top
        // edge.
        const auto row = static_cast<float>(static_cast<int>(index / kUnitsInARow));
        const float column = static_cast<float>(index % kUnitsInARow);
        auto& button = back.add<QButtonGreen>(kUnits[index].name)
                           .z(2)
                           .at(sw() / 2 + kButtonPitch * (column - 2.5f), sh() - kTopRow - row * 70);
        button.onClicked = [&back, id = kUnits[index].animationId] { showUnit(back, id); };
    }
}

void QDemo::sdkDemo() {
    QLayer& back = bareScene();
    // The text is static and outlives the scene, so it is started afresh at each opening.
    restStr = "同步推测试";
    l = back.add<QText>(winSize(), plain(kTextSize, kBlack)).z(1).at(0, sh(), ANCHOR_TOPLEFT);
    l->setText(restStr);
    // Set before the tap that calls init, so that the bridge's first line already finds its
    // receiver.
    sdkBridge().demoLine = back.whileAlive([](const std::string& line) {
        restStr += "\n" + line;
        if (l) l->setText(restStr);
    });
    back.onClicked = [] { sdkBridge().init(); };
}

void QDemo::ctnDemo() {
    QLayer& back = bareScene();
    // Serves both for the first portrait and as the tap's callback; each new one lands on the same
    // spot.
    const auto addPortrait = [&back] {
        auto& cut = back.add<ClipNode>(kPortraitCut).z(1).at(screenCenter() - Point{kPortraitShift, 0});
        auto& portrait = cut.add<QImage>(Figure(0).portrait()).centered();
        portrait.setEnableTouch(true);
        portrait.onClicked = [] { log::info("touched"); };
    };
    addPortrait();
    back.add<QImage>(Resource::RES_ROUND_CARD).z(1).at(screenCenter() + Point{kPortraitShift, 0});
    back.onClicked = addPortrait;
}

void QDemo::touchDemo() {
    QLayer& back = bareScene();
    auto& bound = back.add<QButtonGreen>("test").z(1).at(screenCenter());
    bound.onClicked = [] { log::info("test clicked"); };
    auto& other = back.add<QButtonGreen>("test2").z(1).at(screenCenter() + Point{kSecondButtonShift, 0});
    other.onClicked = [] { log::info("test2 clicked"); };

    auto& cover = back.add<QLayer>(Color{0, 0, 0, kCoverAlpha}).z(kCoverZ).get();
    TouchListener relay{.swallows = true};
    // Only a touch that begins on the bound button is passed on as a beginning. The relay never
    // names the second button, so nothing here forwards a touch to it.
    relay.began = [&bound](const Touch& touch) {
        if (bound.isTouchInNode(touch)) bound.onTouchBegan(touch);
        return true;
    };
    relay.moved = [&bound](const Touch& touch) { bound.onTouchMoved(touch); };
    relay.ended = [&bound](const Touch& touch) { bound.onTouchEnded(touch); };
    relay.cancelled = [&bound](const Touch& /*touch*/) { bound.onTouchCancelled(); };
    cover.setTouchListener(std::move(relay));
}

}  // namespace velmoran
