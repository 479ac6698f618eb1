#include "content/sound_cfg.h"

#include "core/lookup.h"

namespace velmoran {
namespace {

constexpr SoundCfg kRows[] = {
    {SoundCfg::kMalePlayer, "shaonian_attack.mp3", "", "陷阵之志，有死无生！", "boy.mp3", 2, "sk_nanhoha.mp3"},
};

}  // namespace

const SoundCfg* SoundCfg::find(int figureId) {
    return findBy(kRows, figureId, &SoundCfg::figureId);
}

}  // namespace velmoran
