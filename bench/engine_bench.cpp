/*
 * Measures what the engine's node tree costs, in an offscreen window. Stage brings up the runtime
 * and the engine, and its frame() steps, draws and reads a pixel back. One benchmark sets 5000
 * sprites against a single geometry call for the same quads, and another sets ten times the nodes
 * against the plain number, both through timeRatio(). The last counts the allocations per frame of
 * a standing scene of mixed nodes.
 */
#include <SDL.h>

#include "content/resource.h"
#include "core/runtime.h"
#include "engine/clip_node.h"
#include "engine/ctn_node.h"
#include "engine/edit_box.h"
#include "engine/list_view.h"
#include "engine/nine_slice.h"
#include "engine/scene.h"
#include "measure.h"
#include "support/audio_driver.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

constexpr int kSprites = 5000;
constexpr int kSide = 16;
// Odd, so the median has as many ratios below it as above: 50 on either side.
constexpr int kTurns = 101;

// The order of the members matters: the runtime is given the folder's path, so the folder is made
// before it and removed after it, and the engine goes first of all.
struct Stage {
    TempFolder folder;
    AudioDriver silence{AudioDriver::kNone};
    Runtime runtime{bundledFolder("package"), folder.path()};
    Engine engine{{.offscreen = true}};

    std::shared_ptr<Texture> dot() const {
        auto texture = std::make_shared<Texture>(engine.window.renderer(), kSide, kSide, 1, Texture::Use::Picture);
        texture->write({kSide, kSide, std::vector(size_t{kSide} * kSide, Color{255, 200, 80, 200})});
        return texture;
    }

    /// Reading a pixel back makes the driver really draw.
    void finishFrame() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Color pixel;
        SDL_RenderReadPixels(engine.window.renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    void frame() {
        engine.step();
        engine.draw();
        finishFrame();
    }
};

// Keeps x within 10 to 1109 and y within 10 to 629, wrapping around. Sprite 30 in frame 1 has 1113
// % 1100 = 13 and 1591 % 620 = 351, so it stands at (23, 361).
Point placeOf(int sprite, int frame) {
    return {10 + (sprite * 37 + frame * 3) % 1100, 10 + (sprite * 53 + frame) % 620};
}

/// Sprites under one node, which shows and moves them only during `frame`.
class Swarm {
public:
    // The running scene holds the node and `root_` only refers to it, so frame() must not be
    // called once the scene has removed its children.
    Swarm(Stage& stage, int count) : stage_(stage), root_(runningScene().add<Node>().hidden().get()) {
        const auto texture = stage.dot();
        for (int index = 0; index < count; ++index) root_.add<Sprite>()->setTexture(texture);
    }

    void frame() {
        ++frame_;
        for (int index = 0; const Owned<Node>& sprite : root_.children()) sprite->setPos(placeOf(index++, frame_));
        root_.setVisible(true);
        stage_.frame();
        root_.setVisible(false);
    }

private:
    Stage& stage_;
    Node& root_;
    int frame_ = 0;
};

void spritesAgainstBareGeometry(benchmark::State& state) {
    Stage stage;
    Swarm swarm(stage, kSprites);

    const auto texture = stage.dot();
    std::vector<SDL_Vertex> vertices(size_t{kSprites} * 4);
    std::vector<int> indices;
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        // Two triangles, 0-1-2 and 2-1-3, share the edge between corners 1 and 2. Sprite 3 uses
        // vertices 12 to 15.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(4 * sprite + corner);
    }
    // The lambda's own frame count advances once a turn, just as the swarm's does, so both sides
    // of a turn draw the sprites at the same places.
    const auto bareFrame = [&, frame = 0, height = winSize().height]() mutable {
        ++frame;
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            const Point place = placeOf(sprite, frame);
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 0 to 3 get the texture points (0, 1), (1, 1), (0, 0) and (1, 0). The
                // screen position below takes y from the window's height, because SDL counts y
                // downwards.
                const Point uv{corner % 2, corner < 2};
                const Point offset = (uv - ANCHOR_CENTER) * kSide;
                vertices[4 * sprite + corner] = {
                    {place.x + offset.x, height - place.y + offset.y}, {255, 255, 255, 255}, {uv.x, uv.y}};
            }
        }
        SDL_Renderer* renderer = stage.engine.window.renderer();
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture->handle(), vertices.data(), 4 * kSprites, indices.data(), 6 * kSprites);
        stage.finishFrame();
    };
    state.counters["sprites_vs_bare"] = timeRatio(
        state, [&] { swarm.frame(); }, bareFrame);
}
BENCHMARK(spritesAgainstBareGeometry)->Iterations(kTurns);

void tenTimesTheNodes(benchmark::State& state) {
    Stage stage;
    // Building and removing count too: that is where a cost that grows faster than the tree would hide.
    const auto lifeOf = [&](int count) {
        return [&stage, count] {
            Swarm(stage, count).frame();
            runningScene().removeAllChildren();
            stage.engine.step();
        };
    };
    // 50000 nodes against 5000: a cost in step with the number gives about 10, a quadratic one
    // would approach 100, and a fixed cost per frame pulls the figure down.
    state.counters["nodes_x10"] = timeRatio(state, lifeOf(10 * kSprites), lifeOf(kSprites));
}
BENCHMARK(tenTimesTheNodes)->Iterations(kTurns / 5);

void idleFrames(benchmark::State& state) {
    constexpr int kFrames = 120;
    Stage stage;
    Scene& scene = runningScene();
    ListView& list = scene.add<ListView>(Size{300, 400}).get();
    for (int row = 0; row < 20; ++row) {
        list.pushItem(make<NineSlice>(Resource::RES_WIN_BG, Size{280, 60}))
            .add<Label>("一行文字", TextStyle{.outlineWidth = 2});
    }
    scene.add<StencilNode>(make<Sprite>(Resource::RES_HEAD_PRE(169))).centered().add<Sprite>(Resource::RES_WIN_BG);
    scene.add<CtnNode>("image/animation/image169.ctn").centered();
    scene.add<EditBox>(Size{200, 40}).centered().setText("名字");
    scene.scheduleFunc([] {}, 0.1);
    const auto play = [&] {
        for (int frame = 0; frame < kFrames; ++frame) stage.frame();
    };
    // A first round goes uncounted, so that what is allocated once, on first use, stays out of the
    // figure.
    play();
    while (state.KeepRunning()) state.counters["idle_frame_allocations"] = double(allocationsOf(play)) / kFrames;
}
// One iteration already averages 120 frames: 60 allocations in all would show as 0.5.
BENCHMARK(idleFrames)->Iterations(1);

}  // namespace
}  // namespace velmoran
