#include "engine/engine.h"

#include <malloc.h>

#include "core/fault.h"
#include "core/runtime.h"
#include "engine/action_runner.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/fonts.h"
#include "engine/keyboard.h"
#include "engine/scheduler.h"
#include "engine/texture_cache.h"
#include "engine/touch_dispatcher.h"

namespace velmoran {
namespace {

/// A picture passes through buffers of megabytes while it loads. Left to the heap, those freed would keep the memory
/// of the largest for good; mapped apart, they go back to the system when freed.
bool mapBigBuffersApart() {
    constexpr int kMappedFrom = 256 * 1024;
    constexpr int kTrimmedFrom = 1024 * 1024;
    return mallopt(M_MMAP_THRESHOLD, kMappedFrom) == 1 && mallopt(M_TRIM_THRESHOLD, kTrimmedFrom) == 1;
}

}  // namespace

struct Engine::Services {
    explicit Services(const WindowOptions& options) : window(options) {}

    // Before the window, whose driver makes buffers as big.
    bool bigBuffersApart = mapBigBuffersApart();
    Window window;
    Canvas canvas{window.renderer()};
    TextureCache textures{window.renderer()};
    Fonts fonts{window.renderer()};
    AnimationCache animations;
    Audio audio;
    Scheduler scheduler;
    ActionRunner actions;
    TouchDispatcher touches;
    Keyboard keyboard;
    Director director;
};

Engine::Engine(const WindowOptions& options)
    : services_(std::make_unique<Services>(options)),
      window(services_->window),
      canvas(services_->canvas),
      textures(services_->textures),
      fonts(services_->fonts),
      animations(services_->animations),
      audio(services_->audio),
      scheduler(services_->scheduler),
      actions(services_->actions),
      touches(services_->touches),
      keyboard(services_->keyboard),
      director(services_->director) {}

Engine::~Engine() {
    clearStage();
    // The timers of objects that outlive the engine may own nodes too.
    scheduler.stopAll();
    clearStage();
}

void Engine::step() {
    runtime().clock.advance(kStep);
    guarded([this] { stepBeginning.emit(); });
    scheduler.step(kStep);
    actions.step(kStep);
    director.step(kStep);
    destroyRetired();
    // What a scene leaves behind is scattered through the heap; its pages go back to the system rather than wait
    // for a scene that fits them.
    if (director.takeEnded()) malloc_trim(0);
}

void Engine::draw() {
    const Brush brush{window.view()};
    canvas.setDensity(window.density());
    canvas.beginFrame(window.pixelSize(), brush.transform.boundsOf({{}, winSize()}));
    director.draw(canvas, brush);
    canvas.flush();
}

Bitmap Engine::screenshot() {
    draw();
    return window.capture();
}

void Engine::clearStage() {
    touches.cancelAll();
    do {
        director.clear();
        destroyRetired();
        // Stopped timers and actions may hold the last owner of a node.
        scheduler.dropStopped();
        actions.dropStopped();
    } while (!retired_.empty() || !director.isEmpty());
}

void Engine::destroyLater(std::unique_ptr<Node> node) {
    retired_.push_back(std::move(node));
}

void Engine::destroyRetired() {
    // A destructor retires the node's children, and whatever else it owned.
    while (!retired_.empty()) {
        const std::unique_ptr<Node> node = std::move(retired_.back());
        retired_.pop_back();
    }
}

}  // namespace velmoran
