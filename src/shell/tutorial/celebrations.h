#pragma once

#include "protocol/game_function.h"
#include "ui/popups/popup.h"

namespace velmoran {

class QArmature;

/// A celebration on screen. It swallows every touch beneath it until it is done: by its animation, or by its button.
class Celebration : public Popup {
public:
    /// Above every screen, so that one opened while it is up, as a tapped icon's window may be, cannot cover it.
    static constexpr int kZOrder = ZORDER_DIALOG - 1;

    /// Once, when it is done; it stays on screen until the tutorial takes it away.
    Callback<> onFinished;

    bool isFinish() const { return isFinish_; }

protected:
    Celebration();
    void finish();
    /// The panel of a popup with a button, less `shrink` than a standard dialog, `drop` below the middle.
    QWidget& addPanel(Size shrink, float drop = 0);
    /// Its button, at the bottom of the panel, finishes it.
    void addButton(QWidget& panel, std::string_view text);

private:
    bool isFinish_ = false;
};

/// A new level, or a finished quest: an animation of its own that ends the popup.
class NotifyCenterArmatureUI : public Celebration {
public:
    enum AniId { ANI_ID_LEVELUP = 1, ANI_ID_TASKFIN = 2, ANI_ID_VIPLEVELUP = 3 };

    explicit NotifyCenterArmatureUI(AniId aniId);

    const AniId aniId;
    Handle<QArmature> armature;

private:
    /// The fairy and her light, which end the popup after 2.1 s.
    void createDiaoChan(QWidget& content);
};

/// The fairy's dance of a level-up, as pictures only: a title, her portrait and a light. It ends after 2.1 s.
class DiaochanUI : public Celebration {
public:
    DiaochanUI();
};

/// A function that has just opened, with its icon in a turning light.
class NewFunctionUI : public Celebration {
public:
    explicit NewFunctionUI(FunctionId id, const std::string& icon);
};

/// What a stage's clearance brought: a row for each amount above 0.
class PassStageUI : public Celebration {
public:
    struct Amounts {
        int32_t exp = 0;
        int32_t copper = 0;
        int32_t yueli = 0;
        int32_t prestige = 0;
        /// False when the amounts are only shown, not claimed.
        bool isCon = true;
    };

    explicit PassStageUI(const Amounts& amounts);
};

/// A companion that can now be recruited.
class NewPetUI : public Celebration {
public:
    NewPetUI(int32_t portraitId, std::string_view name);
};

}  // namespace velmoran
