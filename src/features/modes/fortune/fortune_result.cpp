/*
 * Lays out a drawn sign from the top down and sends the player's answer to it, publishing or
 * smashing. Closing asks for confirmation unless the stall's isBroken flag is set; smash() sets
 * that flag and Fortune::request() clears it. The reply to a smash closes this dialog from
 * outside, through the handle that the stall keeps.
 */
#include "features/modes/fortune/fortune_result.h"

#include "features/modes/fortune/fortune.h"
#include "shell/requests.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kDialog{640, 360};
constexpr float kPanelInset = 40;
constexpr float kPanelBelow = 110;
constexpr float kLineGap = 26;

}  // namespace

// The stick type counts from 0 here, one less than the number the stall stores.
FortuneResult::FortuneResult(const FORTUNE_SignResponse& sign, int stickType) : QDialog("求签结果", kDialog) {
    addButtons({"发布", "砸卦摊"});
    panel->setVisible(false);
    releaseBtn = buttons[0];
    zaBtn = buttons[1];
    releaseBtn->onClicked = [this] { publish(); };
    zaBtn->setOnTouchEffect(Resource::RES_SOUND_ZAGUATAN);
    zaBtn->onClicked = [this] { smash(); };
    onClosed = [this] { close(); };
    buildText(sign, stickType);
}

void FortuneResult::buildText(const FORTUNE_SignResponse& sign, int stickType) {
    auto& text =
        add<QPanelText>(w() - kPanelInset, h() - kPanelBelow).at(w() / 2, h() - border().top, ANCHOR_TOPCENTER);
    auto& stick = text.add<QImage>(Resource::RES_FORTUNE_QIAN_PRE(stickType)).at(14, text.h() / 2, ANCHOR_LEFTCENTER);

    const float left = stick.right() + 14;
    float y = text.h() - 12;
    auto& title = text.add<QLabel>(sign.title, heading(30).outlined()).at(left, y, ANCHOR_TOPLEFT);
    y -= title.h() + 6;
    // The band is made before the lines because their lower limit is measured from its top.
    auto& band = text.add<QLineTitle>("", text.w() - left - 10).at(left - 6, 24, ANCHOR_LEFTCENTER);
    // The lines stop above the reward: the dialog does not scroll, and what would stand below it is never made.
    const float floor = band.top() + kLineGap;
    // Both calls move the same y, so the bad lines go on where the good ones stop, and the good
    // ones get the room first.
    const auto addLines = [&](const std::vector<std::string>& lines, Color color) {
        for (const std::string& line : lines) {
            if (y < floor) return;
            text.add<QLabel>(line, plain(20, color).shadowed()).at(left, y, ANCHOR_TOPLEFT);
            y -= kLineGap;
        }
    };
    addLines(sign.goodLines, COLOR_GREEN);
    addLines(sign.badLines, COLOR_GRAY);

    auto& got =
        band.add<QLabel>("获得奖励:", plain(25, COLOR_YELLOW).shadowed()).at(12, band.h() / 2, ANCHOR_LEFTCENTER);
    band.add<QLabel>(format("声望+%d", sign.credit), plain(25, COLOR_YELLOW).shadowed())
        .at(got.right() + 10, band.h() / 2, ANCHOR_LEFTCENTER);
}

void FortuneResult::publish() {
    // The sign goes out once, however often the button is pressed.
    if (std::exchange(published_, true)) return Dialog::openErrorMessage(strings::fortune_fabuonce);
    Dialog::openErrorMessage(strings::fortune_fabu);
    sendRequest(FORTUNE_ShareRequest{});
    releaseBtn->setEnabled(false);
}

void FortuneResult::smash() {
    // Set before the request goes out, so closing while the answer is awaited asks nothing.
    if (Fortune* stall = Fortune::inst.get()) stall->isBroken = true;
    sendAndWait(FORTUNE_SmashRequest{});
    zaBtn->setEnabled(false);
}

void FortuneResult::close() {
    // With the stall window gone there is no flag to read, and the confirmation is asked.
    const Fortune* stall = Fortune::inst.get();
    if (stall && stall->isBroken) return popClose();
    // The answer comes later, when this dialog may already be gone, hence the guard around the
    // captured pointer.
    Dialog::openConfirm(strings::fortune_closedialog, whileAlive([this] { popClose(); }));
}

}  // namespace velmoran
