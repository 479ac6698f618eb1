/*
 * Moves a frame counter on with each scheduled update, reports what it passes and draws the pose
 * at that frame. Starting a movement only resets the state; the next step announces it, reports
 * the due events and then ends or loops it. Derived classes supply the pace, the looping and the
 * receivers of the reports.
 */
#include "engine/animation_player.h"

#include "core/log.h"
#include "engine/canvas.h"
#include "engine/engine.h"

namespace velmoran {
namespace {

// Absorbs the rounding of summed steps: an event at frame 10 is already due at 9.99995.
constexpr double kFrameSlack = 1e-4;

}  // namespace

AnimationPlayer::AnimationPlayer(std::string_view file, Point origin)
    : file_(file), animation_(engine().animations.get(file)) {
    setSize(animation_->size);
    setOriginInBounds(origin);
    setAnchor(origin);
    scheduleUpdate([this](Seconds elapsed) { advance(elapsed); });
}

void AnimationPlayer::start(int movement) {
    if (movementCount() > 0 && (movement < 0 || movement >= movementCount())) {
        log::fault("missing movement {} of {}", movement, file_);
    }
    index_ = movement;
    frame_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    announced_ = false;
}

int AnimationPlayer::indexOf(std::string_view movement) const {
    const auto found = std::ranges::find(animation_->movements, movement, &Animation::Movement::name);
    return found == animation_->movements.end() ? -1 : int(found - animation_->movements.begin());
}

// An index out of range gives a blank movement of one frame without tracks, so it draws nothing
// and yet runs to its end.
const Animation::Movement& AnimationPlayer::movement() const {
    static const Animation::Movement kBlank;
    return index_ >= 0 && index_ < movementCount() ? animation_->movements[index_] : kBlank;
}

void AnimationPlayer::advance(Seconds elapsed) {
    // Any listener may stop this movement, start another or remove the node.
    const auto goesOn = [this] { return playing_ && announced_ && isOnStage(); };
    // The flag is set before the report, so a listener that calls `start` clears it again and
    // `goesOn` then ends this step.
    if (playing_ && !std::exchange(announced_, true)) report(MovementEvent::Start);
    if (!goesOn()) return;

    const Animation::Timeline& timeline = *movement().timeline;
    frame_ += elapsed * framesPerSecond() * speed_;
    while (nextEvent_ < timeline.events.size() && timeline.events[nextEvent_].at <= frame_ + kFrameSlack) {
        // The cursor moves on before the listener runs; otherwise the increment would spoil the 0
        // that a `start` from inside it sets.
        report(timeline.events[nextEvent_++].name);
        if (!goesOn()) return;
    }
    if (frame_ + kFrameSlack < timeline.frames) return;

    playing_ = loops();
    // A loop keeps the surplus: with 30 frames, 31.5 becomes 1.5. The clamp lifts the slightly
    // negative rest that the slack allows to 0 and cuts a very long step to one length. State is
    // settled before the report, so that a listener may start another movement.
    frame_ = playing_ ? std::clamp<double>(frame_ - timeline.frames, 0, timeline.frames) : timeline.frames;
    nextEvent_ = 0;
    report(playing_ ? MovementEvent::LoopComplete : MovementEvent::Complete);
}

void AnimationPlayer::draw(Canvas& canvas, const Brush& brush) {
    const Animation::Timeline& timeline = *movement().timeline;
    const Joint root{brush.transform * Transform::scaling(movement().mirrored ? -1 : 1, 1), kWhite};
    joints_.clear();
    for (const Animation::Track& track : timeline.tracks) {
        const Animation::Pose pose = track.poseAt(float(frame_));
        // Parents come before their children in `tracks`, so the parent's joint is already there.
        // Children inherit its transform and alpha, but not its tint.
        const Joint& parent = track.parent < 0 ? root : joints_[track.parent];
        joints_.push_back({parent.transform * Transform::placement(pose.position, pose.turn, pose.scale),
                           pose.color * kWhite.withAlpha(parent.color.a), pose.piece});
    }
    for (const size_t track : timeline.drawOrder) {
        const Joint& joint = joints_[track];
        if (joint.piece < 0) continue;
        const Animation::Piece& piece = animation_->pieces[joint.piece];
        canvas.drawQuad({joint.transform, brush.color * joint.color, piece.glows}, *piece.texture, piece.box, piece.uv);
    }
}

}  // namespace velmoran
