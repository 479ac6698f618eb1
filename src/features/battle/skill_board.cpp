/*
 * Shows the battle's timing values in two columns of edit boxes and takes them back when the
 * window closes. The constructor rereads the stored settings before it builds the boxes, so they
 * open with the stored values. init fills `edits` by name, and saveSettings looks the boxes up
 * there, going through the same list of settings.
 */
#include "features/battle/skill_board.h"

#include <span>

#include <fmt/format.h>

#include "content/colors.h"
#include "core/lookup.h"
#include "core/numbers.h"
#include "core/runtime.h"
#include "features/battle/battle_timing.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace velmoran {
namespace {

constexpr auto kTitle = "技能调试";
constexpr float kFontSize = 24;
constexpr float kBoxWidth = 300;
constexpr int kLongest = 300;
constexpr float kMargin = 10;
constexpr float kFirstRowDrop = 30;
constexpr float kRowGap = 2;
/// Between a column's box and the next column.
constexpr float kColumnGap = 12;

/// What the board calls each value, by its name.
constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
    {"MOVE_TIME", "移动时间"},
    {"NO_MOVE_TIME", "原地攻击延迟"},
    {"PROJECTILE_INTERVAL", "投掷物发射间隔"},
    {"PROJECTILE_FALL_TIME", "陨石掉落时间"},
    {"ATTACKED_TIME", "受身效果时间"},
    {"ADD_BUFF_TIME", "加buff时间"},
    {"DEC_BUFF_TIME", "减buff时间"},
    {"BISHA_TIME_SCALE", "必杀光效速度缩放"},
    {"PARABOLA_TIME", "子弹飞行时间"},
    {"LINE_TIME", "水平轨迹时间"},
    {"LINE_ALL_TIME", "大水平轨迹时间"},
    {"BLOOD_TIME", "飘血时间"},
    {"EFFECT_SCALE", "技能特效缩放比"},
    {"SPEED_SCALE", "技能特效速度缩放比"},
};

// A value without a label is shown under its own key, so a setting added elsewhere still gets a
// readable row.
std::string_view labelOf(std::string_view key) {
    const auto found = std::ranges::find(kLabels, key, &std::pair<std::string_view, std::string_view>::first);
    return found != std::end(kLabels) ? found->second : key;
}

}  // namespace

SkillBoard::SkillBoard() : QWindow(kTitle) {
    inst = *this;
    loadSettings();
    init();
}

void SkillBoard::loadSettings() {
    battleTiming().loadSettings();
}

void SkillBoard::init() {
    const BattleTiming& timing = battleTiming();
    // Settings fill the rows from left to right: index 3 lands in column 1 of row 1.
    const float columns[] = {kMargin, w() / 2};
    const float columnEnds[] = {w() / 2 - kColumnGap, inner(ANCHOR_TOPRIGHT).x - kMargin};
    const float top = inner(ANCHOR_TOPLEFT).y - kFirstRowDrop;
    const std::span<const TimingSetting> settings = timingSettings();
    for (size_t index = 0; index < settings.size(); ++index) {
        const auto& [key, value] = settings[index];
        const size_t column = index % 2;
        const size_t row = index / 2;
        const float y = top - static_cast<float>(row) * (QEditBox::STD_HEIGHT + kRowGap);
        auto& label = add<QLabel>(labelOf(key), plain(kFontSize))
                          .at(columns[column], y - QEditBox::STD_HEIGHT / 2, ANCHOR_LEFTCENTER);
        // The box starts where its name ends, so a longer name leaves a narrower box.
        const float boxLeft = label.right();
        // A left box of full width would run under the right column's names, so it ends where they begin.
        const float width = std::min(kBoxWidth, columnEnds[column] - boxLeft);
        auto& frame = add<QPanelInput>(width, QEditBox::STD_HEIGHT).at(boxLeft, y, ANCHOR_TOPLEFT);
        QEditBox& box = frame.add<QEditBox>(width - 8, QEditBox::STD_HEIGHT, kFontSize, kLongest).centered();
        box.setFontColor(COLOR_RED);
        // The shortest text that still names the same double, so showing a value does not round
        // it.
        box.setText(fmt::format("{}", timing.*value));
        // The map holds views of the keys, so the names in timingSettings must outlive the board.
        edits[key] = box;
    }
    onClosed = [this] { saveSettings(); };
}

void SkillBoard::saveSettings() {
    BattleTiming& timing = battleTiming();
    const BattleTiming defaults;
    Settings& stored = runtime().settings;
    for (const auto& [key, value] : timingSettings()) {
        const Handle<QEditBox>* box = findIn(edits, key);
        // A value whose box is gone keeps what it has, in the timing and in the settings.
        if (!box || !*box) continue;
        timing.*value = numberIn<double>((*box)->getText()).value_or(defaults.*value);
        // Stores the value taken, so a default that replaced unreadable text is written too.
        stored.setNumber(key, timing.*value);
    }
}

}  // namespace velmoran
