/*
 * Plays the rows of a figure through the animation player and hands its movement and frame events
 * on through one callback. The frame delay is kept in the engine, so all figures share one speed.
 */
#include "engine/ctn_node.h"

#include "engine/engine.h"

namespace velmoran {

CtnNode::CtnNode(std::string_view file) : AnimationPlayer(file, ANCHOR_BOTTOMCENTER) {
    start(0);
}

void CtnNode::setSpeed(double frameDelay) {
    // The frame rate is 1000 over the delay: a delay of 0 or less gives none.
    engine().animations.figureFrameDelay = std::max(frameDelay, 1.0);
}

// A delay of 100 gives 10 frames a second; the floor in `setSpeed` caps the rate at 1000.
double CtnNode::framesPerSecond() const {
    return 1000 / engine().animations.figureFrameDelay;
}

bool CtnNode::loops() const {
    const CtnAnimate row = getAnimateIndex();
    return loop_ && row != CtnAnimate::LEFT_FAILED && row != CtnAnimate::RIGHT_FAILED;
}

void CtnNode::report(MovementEvent event) {
    switch (event) {
        case MovementEvent::Start: return onCtnEvent(CtnEventType::START);
        case MovementEvent::Complete: return onCtnEvent(CtnEventType::COMPLETE);
        case MovementEvent::LoopComplete: return onCtnEvent(CtnEventType::LOOP_COMPLETE);
    }
}

// Frame events of other names are dropped.
void CtnNode::report(std::string_view frameEvent) {
    if (frameEvent == "attack") onCtnEvent(CtnEventType::KEY_FRAME_ATK);
    if (frameEvent == "skill") onCtnEvent(CtnEventType::KEY_FRAME_SKILL);
}

}  // namespace velmoran
