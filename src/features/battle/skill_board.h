#pragma once

#include <map>
#include <string_view>

#include "ui/edit_box.h"
#include "ui/window.h"

namespace velmoran {

/// The developer's board of the battles' pace: the fourteen tunable values, each in its box. Closing it keeps what
/// was typed, for the battles that follow and in the settings.
class SkillBoard : public QWindow {
public:
    static inline Handle<SkillBoard> inst;

    SkillBoard();

    /// Reads the values from the settings again, as at start-up.
    static void loadSettings();
    /// Takes each box's value; one that is no number takes its default. Each is stored under its own name.
    void saveSettings();

    /// By the value's name.
    std::map<std::string_view, Handle<QEditBox>> edits;

private:
    void init();
};

}  // namespace velmoran
