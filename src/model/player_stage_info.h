#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/stage.h"

namespace velmoran {

/// The chapters of one stage type, and how far the player has come in them. A lookup gives null for none.
class PlayerStageInfo {
public:
    PlayerStageInfo() = default;
    explicit PlayerStageInfo(const StageMapFile& file);

    /// Reads the packaged map file; a missing or damaged one is logged and gives no chapters.
    static PlayerStageInfo load(StageType type);

    std::vector<Stage> allstages;

    const Stage* findStage(int stageId) const;
    /// The stage to which a fight belongs.
    const StageItems* findInstance(PackedProgress fight) const;
    bool isFightWon(PackedProgress fight) const;

    /// The page of a chapter, counted from 1; 1 for an unknown chapter.
    int getStageIndex(int stageId) const;
    /// The page of the last open chapter: at least 1, unless there are no chapters.
    int getCurrentStageIndex() const;

    /// Takes over the server's state: a mask of passed stages for each chapter, and the next fight.
    void syncProgress(std::span<const int16_t> passed, PackedProgress next);
    /// Opens a chapter as far as the fight that the server announces as the next.
    void setNewProgress(PackedProgress next);
    /// Marks a fight won. The stage after it stays hidden until the server opens it.
    void progressPassed(PackedProgress fight);

private:
    void resetProgresses();
    void openUpTo(PackedProgress next);
};

}  // namespace velmoran
