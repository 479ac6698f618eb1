#pragma once

#include <vector>

#include "protocol/stage.h"
#include "ui/window.h"

namespace velmoran {

/// What passing a stage brings, before it is passed: the copper and reputation it pays, or what it unlocks.
class PassStageUI2 : public QDialog {
public:
    struct Amounts {
        int32_t copper = 0;
        int32_t reputation = 0;
    };

    explicit PassStageUI2(const Amounts& amounts);
    explicit PassStageUI2(const std::vector<StageUnlock>& unlocks);

    /// Above everything on the screen that is up.
    static void showAmounts(const Amounts& amounts);
    static void showUnlocks(const std::vector<StageUnlock>& unlocks);

private:
    /// The frame of both forms; gives the text panel and the height of its rows.
    QWidget& frame(std::string_view words);
};

}  // namespace velmoran
