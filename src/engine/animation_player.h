#pragma once

#include "engine/animation.h"
#include "engine/node.h"

namespace velmoran {

enum class MovementEvent { Start, Complete, LoopComplete };

/// Plays and draws the movements of an animation file: what `Armature` and `CtnNode` share.
/// Events come from the step, never from inside the call that starts a movement. A movement that is missing still ends.
class AnimationPlayer : public virtual Node {
public:
    /// Holds the pose, and sends no further event.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// This node's own pace: 2 plays twice as fast.
    void setSpeedScale(float factor) { speed_ = factor; }
    float speedScale() const { return speed_; }
    int movementCount() const { return static_cast<int>(animation_->movements.size()); }

    std::string_view picture() const override { return file_; }

protected:
    /// `origin` is where in its content box the animation's (0, 0) lies; the anchor starts there too.
    AnimationPlayer(std::string_view file, Point origin);

    void start(int movement);
    /// -1 when there is none of that name.
    int indexOf(std::string_view movement) const;
    const Animation::Movement& movement() const;
    int movementIndex() const { return index_; }

    virtual double framesPerSecond() const = 0;
    virtual bool loops() const = 0;
    virtual void report(MovementEvent event) = 0;
    virtual void report(std::string_view frameEvent) = 0;

    void draw(Canvas& canvas, const Brush& brush) override;

private:
    struct Joint {
        Transform transform;
        Color color;
        int piece = -1;
    };

    void advance(Seconds elapsed);

    std::string file_;
    std::shared_ptr<const Animation> animation_;
    int index_ = 0;
    double frame_ = 0;
    size_t nextEvent_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    bool announced_ = false;
    std::vector<Joint> joints_;
};

}  // namespace velmoran
