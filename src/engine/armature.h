#pragma once

#include "engine/animation_player.h"

namespace velmoran {

/// An effect or ornament, around its own origin. It shows its first pose until it is played; its file says what loops.
class Armature : public AnimationPlayer {
public:
    explicit Armature(std::string_view file) : AnimationPlayer(file, ANCHOR_CENTER) {}

    void play(int movement = 0) { start(movement); }
    void play(std::string_view movement) { start(indexOf(movement)); }

    Callback<MovementEvent> onMovementEvent;
    /// Given the event's name.
    Callback<std::string_view> onFrameEvent;

private:
    double framesPerSecond() const override { return movement().timeline->fps; }
    bool loops() const override { return movement().timeline->loops; }
    void report(MovementEvent event) override { onMovementEvent(event); }
    void report(std::string_view frameEvent) override { onFrameEvent(frameEvent); }
};

}  // namespace velmoran
