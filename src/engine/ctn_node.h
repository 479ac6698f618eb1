#pragma once

#include "engine/animation_player.h"

namespace velmoran {

/// The rows of a figure's file.
enum class CtnAnimate {
    LEFT_WALK,
    RIGHT_WALK,
    LEFT_WAIT,
    RIGHT_WAIT,
    LEFT_ATTACK,
    RIGHT_ATTACK,
    LEFT_SKILL,
    RIGHT_SKILL,
    LEFT_ATTACKED,
    RIGHT_ATTACKED,
    LEFT_FAILED,
    RIGHT_FAILED,
    LEFT_STAND,
    RIGHT_STAND,
    SIT,
    PLAY,
    LEFT_FORWARD,
    RIGHT_FORWARD,
    LEFT_BACKWARD,
    RIGHT_BACKWARD,
    LEFT_CLICKED,
    RIGHT_CLICKED,
};

enum class CtnEventType { START, COMPLETE, LOOP_COMPLETE, KEY_FRAME_ATK, KEY_FRAME_SKILL };

/// A figure, standing on its own origin. It starts on row 0, looping.
class CtnNode : public AnimationPlayer {
public:
    explicit CtnNode(std::string_view file);

    /// Plays a row from its start.
    void setAnimateIndex(CtnAnimate row) { start(static_cast<int>(row)); }
    CtnAnimate getAnimateIndex() const { return static_cast<CtnAnimate>(movementIndex()); }
    /// A row that does not loop holds its last pose. A fall never loops: the fallen stay down.
    void setLoop(bool loop) { loop_ = loop; }

    /// The milliseconds that every figure gives one frame; at first 100.
    static void setSpeed(double frameDelay);

    Callback<CtnEventType> onCtnEvent;

private:
    double framesPerSecond() const override;
    bool loops() const override;
    void report(MovementEvent event) override;
    void report(std::string_view frameEvent) override;

    bool loop_ = true;
};

}  // namespace velmoran
