#pragma once

#include <cstdint>
#include <string>

namespace velmoran {

/// One step of a tutorial: a talk line, or a control that the player must press.
struct GuideContent {
    /// Which way the tip points at the control. Any other value counts as right.
    enum ArrowDir : int8_t { ARROW_DIR_UP = 0, ARROW_DIR_LEFT = 1, ARROW_DIR_DOWN = 2, ARROW_DIR_RIGHT = 3 };

    static constexpr int kOperation = -1;
    static constexpr int kPlayerSpeaks = -2;

    int photoId = 0;  ///< The speaker's portrait, `kOperation`, or `kPlayerSpeaks` and below.
    std::string photoName{};
    int photoPosition = 0;
    std::string guideContent{};  ///< The line, as rich text.
    std::string sound{};         ///< "0:name" for both sexes, or "1:his,0:hers"; empty for none.
    std::string linkContainer{};
    std::string linkWidget{};
    ArrowDir arrowDir = ARROW_DIR_UP;
    std::string guideTip{};

    bool isOperation() const { return photoId == kOperation; }
    /// -1 is the player's own portrait.
    int getPortraitResId() const { return photoId >= 0 ? photoId : -1; }
    std::string getWidgetId() const { return linkContainer + "|" + linkWidget; }
    /// Whether the step points at the go button of the quest window.
    bool needTaskUI() const { return getWidgetId() == "frmTaskUI|task_con_goto_0"; }
    /// The voice that a player of this sex hears with the line; empty for none.
    std::string voiceFile(int sex) const;
};

}  // namespace velmoran
