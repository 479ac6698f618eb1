#pragma once

#include <utility>
#include <vector>

#include "engine/scene.h"

namespace velmoran {

/// Holds the stack of scenes. A change takes effect at the end of the step, and of two in one step the later holds.
class Director {
public:
    /// With a `fade`, the old scene darkens for half of it and the new one brightens; no touch begins meanwhile.
    void replaceScene(Owned<Scene> scene, Seconds fade = 0);
    /// The scene beneath leaves the stage and is kept until `popScene`.
    void pushScene(Owned<Scene> scene);
    void popScene();

    Scene& runningScene();
    bool isFading() const { return fade_ > 0; }
    /// Whether another scene is about to take the running one's place.
    bool isChanging() const { return change_ != Change::None; }

    void step(Seconds elapsed);
    void draw(Canvas& canvas, const Brush& brush);
    /// Ends every scene.
    void clear();
    bool isEmpty() const { return stack_.empty() && !next_; }
    /// Whether a scene has ended since the last call.
    bool takeEnded() { return std::exchange(ended_, false); }

private:
    enum class Change { None, Replace, Push, Pop };

    void request(Change change, Owned<Scene> scene, Seconds fade);
    void applyChange();

    std::vector<Owned<Scene>> stack_;
    Owned<Scene> next_;
    Change change_ = Change::None;
    Seconds fade_ = 0;
    bool ended_ = false;
    /// 0 to 1.
    double darkness_ = 0;
};

}  // namespace velmoran
