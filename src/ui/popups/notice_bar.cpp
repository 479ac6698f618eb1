#include "ui/popups/notice_bar.h"

#include "engine/actions.h"
#include "ui/frame_animate.h"
#include "ui/panel.h"
#include "ui/text.h"

namespace velmoran {
namespace {

constexpr float kBarHeight = 40;
constexpr float kBarDrop = 100;
constexpr int kBarOpacity = 150;
constexpr Seconds kBarInTime = 1;
constexpr Seconds kBarOutTime = 2;
/// A line runs to at most this many bar widths, and is cut with an ellipsis beyond: news comes from other players, and
/// a line of any length or with breaks would cross for ever or spill over the bar.
constexpr float kLongestLine = 3;
constexpr float kBirdLead = 20;
constexpr float kMargin = 40;
/// The line rides this far below the middle of the bar, the bird beside it on the middle.
constexpr float kLineDrop = 5;

/// One line, however long or broken the markup.
Owned<QText> makeLine(std::string_view markup, float barWidth) {
    auto line = make<QText>(Size{kLongestLine * barWidth, 0}, plain(20, COLOR_YELLOW));
    line->isShow = false;
    line->setText(markup);
    line->keepLines(1);
    line->pack();
    line->add<QFrameAnimate>(Resource::RES_XITONG_BIRD, 0.3, 2, FrameOptions{.interval = 0.1})
        .z(-1)
        .at(-kBirdLead, line->h() / 2 + 5);
    return line;
}

/// In from the right, a rest in the middle, a run-up and out to the left. A line longer than the bar rests with its
/// beginning in view, and runs out at the same speed over its greater length: otherwise it would begin out of sight.
Action crossing(const Node& bar, const Node& line) {
    const float overflow = std::max(0.f, line.w() + kBirdLead - (bar.w() - 2 * kMargin));
    const float start = 1.5f * bar.w();
    return act::sequence({
        act::eased(ease::out(1.5f), act::moveTo(1.5, bar.middle() + Point{overflow / 2, -kLineDrop})),
        act::delay(3),
        act::eased(ease::in(0.7f), act::moveBy(0.7, {30, 0})),
        act::moveTo(1 + overflow / start, {-start - overflow / 2, bar.h() / 2 - kLineDrop}),
    });
}

}  // namespace

NoticeBar::NoticeBar(std::string_view markup, const Callback<>& onDone) {
    auto& bar = add<QPanelSeparateLine>(w(), kBarHeight).opacity(0).at(w() / 2, h() - kBarDrop);
    QText& line = bar.add(makeLine(markup, bar.w())).at(1.5f * bar.w(), bar.h() / 2 - kLineDrop);
    line.setX(line.x() + std::max(0.f, line.w() - bar.w()) / 2);
    const Action cross = crossing(bar, line);
    line.runAction(act::sequence({act::delay(kBarInTime), cross, act::remove()}));

    const auto end = [this, onDone] {
        removeFromParent();
        onDone();
    };
    bar.runAction(act::sequence(
        {act::fadeTo(kBarInTime, kBarOpacity), act::delay(cross.duration), act::fadeOut(kBarOutTime), act::call(end)}));
}

}  // namespace velmoran
