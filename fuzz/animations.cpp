// An animation file, read, played and drawn both as an armature and as a figure. It lies where the package keeps the
// figures, so that the sheets it names are found.

#include "core/files.h"
#include "engine/animation.h"
#include "engine/armature.h"
#include "engine/ctn_node.h"
#include "engine/scene.h"
#include "offscreen.h"

using namespace velmoran;

namespace {

constexpr std::string_view kFile = "image/animation/fuzzed.ExportJson";
/// Movements played of each file, and steps given to each.
constexpr int kMovements = 6;
constexpr int kSteps = 4;

Offscreen* world = nullptr;

void play(AnimationPlayer& player, const auto& start) {
    player.setSpeedScale(40);
    for (int movement = 0; movement < std::min(player.movementCount(), kMovements); ++movement) {
        start(movement);
        for (int step = 0; step < kSteps; ++step) engine().step();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world = new Offscreen;
    std::filesystem::create_directories((world->folder / kFile).parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!writeFileAtomically(world->folder / kFile, textOf(data, size))) return 0;
    engine().animations.forget(kFile);

    auto& armature = runningScene().add<Armature>(kFile).at(400, 300);
    auto& figure = runningScene().add<CtnNode>(kFile).at(600, 300);
    play(armature, [&](int movement) { armature.play(movement); });
    figure.setLoop(false);
    play(figure, [&](int movement) { figure.setAnimateIndex(CtnAnimate(movement)); });
    // Drawing off screen is slow: a quarter of the inputs, by their length, are drawn.
    if (size % 4 == 0) engine().draw();

    armature.removeFromParent();
    figure.removeFromParent();
    engine().step();
    return 0;
}
