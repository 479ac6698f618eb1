/*
 * Lets the player tick item qualities in a small window and hands the choice to a callback. Each
 * tick box writes straight into flags_, the popup's own copy, and the callback gets the flags only
 * when OK passes the check in accept(). Cancelling reports through onCancel, without the flags.
 */
#include "ui/popups/quality_select.h"

#include "content/strings.h"
#include "content/util.h"
#include "ui/check_box.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

constexpr Size kWindowSize{370, 270};
constexpr float kWindowInset = 10;
constexpr float kTitleDrop = 20;
constexpr float kTitleHeight = 30;
constexpr Point kFirstRow{30, 120};
constexpr Point kRowPitch{150, -50};
// The index of a name is also its index in flags_, so a further name needs a longer Qualities.
constexpr std::array kNames{"白色品质", "绿色品质", "蓝色品质", "紫色品质", "橙色品质"};

}  // namespace

QualitySelect::QualitySelect(std::string_view title, Qualities flags, Callback<Qualities> onOk)
    : flags_(flags), onOk_(std::move(onOk)) {
    auto& window = add<QPanelDialog>(kWindowSize).centered();
    // Replaces the margin of 8 that QPanelDialog gives itself.
    window.setBorder(Borders::all(kWindowInset));

    auto& ok = window.add<QButtonGreen>(strings::sys_ok).inside(ANCHOR_BOTTOMLEFT);
    ok.onClicked = [this] { accept(); };
    auto& cancel = window.add<QButtonGreen>(strings::sys_cancel).inside(ANCHOR_BOTTOMRIGHT);
    cancel.onClicked = [this] {
        Dialog::close();
        onCancel();
    };

    // Gives up the height of a button, so that the rows' panel ends above the two at the bottom.
    auto& panel =
        window.add<QPanelText>(window.contentWidth(), window.contentHeight() - ok.h()).inside(ANCHOR_TOPCENTER);
    if (!title.empty()) {
        auto& bar = panel.add<QPanel>(Resource::RES_GUILD_DONATE_TITLE_BG, panel.w(), kTitleHeight)
                        .at(panel.w() / 2, panel.h() - kTitleDrop);
        bar.add<QLabel>(title).centered();
    }
    for (int index = 0; index < std::ssize(kNames); ++index) addRow(panel, index);
}

void QualitySelect::addRow(Node& panel, int index) {
    const int line = index / 2;
    // Colours are asked for by quality from 1, while names and flags count from 0.
    const QLabel& name = panel.add<QLabel>(kNames[index], plain(20, Util::getQualityColor(index + 1)))
                             .at(kFirstRow + Point{index % 2 * kRowPitch.x, line * kRowPitch.y}, ANCHOR_LEFTCENTER);
    auto& box = panel.add<QCheckBox>(flags_[index]).at(name.right(), name.y(), ANCHOR_LEFTCENTER);
    box.onStateChanged = [this, index](bool ticked) { flags_[index] = ticked; };
}

void QualitySelect::accept() {
    // Qualities{} is all false, that is, nothing ticked. The early return leaves the window open
    // with onOk_ uncalled, so the player can still choose.
    if (flags_ == Qualities{}) return Dialog::openErrorMessage("至少要选择一个品质", {.parent = this});
    Dialog::close();
    onOk_(flags_);
}

}  // namespace velmoran
