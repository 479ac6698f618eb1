#pragma once

#include <memory>
#include <vector>

#include "core/current.h"
#include "core/signal.h"
#include "engine/window.h"

namespace velmoran {

class ActionRunner;
class AnimationCache;
class Audio;
class Canvas;
class Director;
class Fonts;
class Keyboard;
class Node;
class Scheduler;
class TextureCache;
class TouchDispatcher;

/// The window, the scene graph's services and the step that drives them. Needs a `Runtime`; every node needs it.
class Engine : public Current<Engine> {
    struct Services;
    std::unique_ptr<Services> services_;

public:
    explicit Engine(const WindowOptions& options = {});
    ~Engine();

    /// One step of 1/60 s, without drawing: messages, timers, actions, a change of scene, and the removed nodes' end.
    void step();
    /// Draws the running scene; `window.present()` shows it.
    void draw();
    /// Draws the running scene and reads it back.
    Bitmap screenshot();

    /// Ends every scene and destroys what was removed, so it is not for a callback to call.
    void clearStage();
    /// The nodes that are not destroyed yet.
    int liveNodes() const { return liveNodes_; }

    Window& window;
    Canvas& canvas;
    TextureCache& textures;
    Fonts& fonts;
    AnimationCache& animations;
    Audio& audio;
    Scheduler& scheduler;
    ActionRunner& actions;
    TouchDispatcher& touches;
    Keyboard& keyboard;
    Director& director;

    /// Opens each step: the time to deliver messages.
    Signal<> stepBeginning;
    /// The window was minimised, or restored. There are no steps in between.
    Signal<> paused;
    Signal<> resumed;
    /// A function key, 1 for F1, was pressed while nothing was being typed into.
    Signal<int> functionKey;

private:
    friend class Node;
    friend struct RetireNode;

    void destroyLater(std::unique_ptr<Node> node);
    void destroyRetired();

    std::vector<std::unique_ptr<Node>> retired_;
    int liveNodes_ = 0;
};

inline Engine& engine() {
    return Engine::current();
}

/// The window's size in design units.
inline Size winSize() {
    return engine().window.designSize();
}

}  // namespace velmoran
