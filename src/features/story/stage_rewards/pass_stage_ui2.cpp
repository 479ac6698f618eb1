/*
 * Shows, in one of two forms, what a stage gives when passed: amounts of copper and reputation, or
 * a list of things unlocked. Each constructor calls frame for the common panel, heading and close
 * button, then places its own rows in the text panel it gets back. The static functions build the
 * matching form and put it on top of the screen.
 */
#include "features/story/stage_rewards/pass_stage_ui2.h"

#include <array>

#include "ui/line.h"
#include "ui/screen_stack.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kSize{QDialog::STD_SIZE.width + 30, QDialog::STD_SIZE.height - 50};
constexpr int kAboveAll = 1000000000;
// The height kept for the heading; both forms spread their rows over what is left below it.
constexpr float kHeadingRoom = 50;

// Copper, then reputation.
const std::array<const TableText*, 2> RES_NAME{&Resource::RES_TONGBI, &Resource::RES_SHENGWANG};
// Shares its order with RES_NAME and with the values in the constructor: index 0 is copper and 1
// reputation in all three. A new kind needs an entry in each, and a row height too.
constexpr std::array<std::string_view, 2> rewardType{"铜钱", "声望"};
// A companion, then a function.
constexpr std::array<std::string_view, 2> rewardType2{"武将", "功能"};

std::string_view kindName(StageUnlock::Kind kind) {
    switch (kind) {
        case StageUnlock::Companion: return rewardType2[0];
        case StageUnlock::Function: return rewardType2[1];
    }
    // Catches a kind that has no case above, so an unlock of a new sort still gets a label.
    return "其他";
}

void showOnTop(Owned<PassStageUI2> dialog) {
    findGuideParent().add(std::move(dialog)).z(kAboveAll).at(screenCenter(), ANCHOR_CENTER);
}

}  // namespace

// Builds from the outside in. The returned panel belongs to the dialog's tree, so callers only add
// to it.
QWidget& PassStageUI2::frame(std::string_view words) {
    auto& panel = add<QPanelT1>(contentWidth(), contentHeight()).at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    auto& close = panel.add<QButtonGreen>("关  闭").at(panel.inner(ANCHOR_BOTTOMCENTER), ANCHOR_BOTTOMCENTER);
    close.onClicked = [this] { popClose(); };
    // The button is made first because the text panel takes the height it leaves, less a gap of 6.
    const float room = panel.contentHeight() - close.h() - 6;
    auto& text = panel.add<QPanel>(Resource::RES_TEXT_BG, panel.contentWidth(), room)
                     .at(panel.inner(ANCHOR_TOPCENTER), ANCHOR_TOPCENTER);
    text.add<QLabel>(words, heading(28, COLOR_RED)).at(text.w() / 2, text.h() - 24);
    text.add<QLine>(text.w() - 20).at(text.w() / 2, text.h() - kHeadingRoom);
    return text;
}

PassStageUI2::PassStageUI2(const Amounts& amounts) : QDialog("通关奖励", kSize) {
    QWidget& text = frame("通关后可获得");
    const float line = text.h() - kHeadingRoom;
    const int32_t values[] = {amounts.copper, amounts.reputation};
    std::vector<std::pair<size_t, int32_t>> shown;
    for (size_t kind = 0; kind < std::size(values); ++kind) {
        // An amount of 0 or less gets no row. With copper 0 and reputation 30, only reputation is
        // kept, and it moves into the lower row.
        if (values[kind] > 0) shown.emplace_back(kind, values[kind]);
    }
    // From the bottom up: copper, when shown, is the lower row.
    const float rows[] = {line / 4 + 10, line * 3 / 4};
    // There are as many row heights as kinds, so the place never runs past them. With 200 to share
    // out, they are 60 and 150.
    for (size_t place = 0; place < shown.size(); ++place) {
        const auto& [kind, amount] = shown[place];
        const float y = rows[place];
        auto& icon = text.add<QImage>(*RES_NAME[kind]).scale(1.4f).at(text.w() / 4, y);
        // The icon is drawn 1.4 times its width about its centre, so 0.7 of the width reaches its
        // edge and 10 more is the gap.
        auto& name = text.add<QLabel>(rewardType[kind], plain(28).shadowed())
                         .at(icon.x() + icon.w() * 0.7f + 10, y, ANCHOR_LEFTCENTER);
        text.add<QLabel>("   +" + std::to_string(amount), plain(30, COLOR_YELLOW).shadowed())
            .at(name.right(), y, ANCHOR_LEFTCENTER);
    }
}

PassStageUI2::PassStageUI2(const std::vector<StageUnlock>& unlocks) : QDialog("通关奖励", kSize) {
    QWidget& text = frame("通关后可解锁");
    const float line = text.h() - kHeadingRoom;
    // With 180 to share out, the rows stand at 150, 99 and 48, each 51 under the last.
    float y = line * 5 / 6;
    for (const StageUnlock& unlock : unlocks) {
        // The kind ends and the name begins at the same x, so the two columns line up whatever
        // their lengths.
        text.add<QLabel>(kindName(unlock.kind), heading(16).shadowed()).at(text.w() / 2 - 40, y, ANCHOR_RIGHTCENTER);
        text.add<QLabel>(unlock.name, heading(20, COLOR_YELLOW).shadowed()).at(text.w() / 2 - 40, y, ANCHOR_LEFTCENTER);
        y -= line / 3 - 9;
    }
}

void PassStageUI2::showAmounts(const Amounts& amounts) {
    showOnTop(make<PassStageUI2>(amounts));
}

void PassStageUI2::showUnlocks(const std::vector<StageUnlock>& unlocks) {
    showOnTop(make<PassStageUI2>(unlocks));
}

}  // namespace velmoran
