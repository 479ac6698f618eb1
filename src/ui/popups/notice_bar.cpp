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
constexpr Size kUnwrapped{10000, 200};
constexpr float kBirdLead = 20;

Owned<QText> makeLine(std::string_view markup) {
    auto line = make<QText>(kUnwrapped, plain(20, COLOR_YELLOW));
    line->isShow = false;
    line->setText(markup);
    line->pack();
    line->add<QFrameAnimate>(Resource::RES_XITONG_BIRD, 0.3, 2, FrameOptions{.interval = 0.1})
        .z(-1)
        .at(-kBirdLead, line->h() / 2 + 5);
    return line;
}

/// In from the right, a rest in the middle, a run-up and out to the left.
Action crossing(const Node& bar) {
    return act::sequence({
        act::eased(ease::out(1.5f), act::moveTo(1.5, bar.middle())),
        act::delay(3),
        act::eased(ease::in(0.7f), act::moveBy(0.7, {30, 0})),
        act::moveTo(1, {-1.5 * bar.w(), bar.h() / 2}),
    });
}

}  // namespace

NoticeBar::NoticeBar(std::string_view markup, const Callback<>& onDone) {
    auto& bar = add<QPanelSeparateLine>(w(), kBarHeight).opacity(0).at(w() / 2, h() - kBarDrop);
    QText& line = bar.add(makeLine(markup)).at(1.5f * bar.w(), bar.h() / 2);
    const Action cross = crossing(bar);
    line.runAction(act::sequence({act::delay(kBarInTime), cross, act::remove()}));

    const auto end = [this, onDone] {
        removeFromParent();
        onDone();
    };
    bar.runAction(act::sequence(
        {act::fadeTo(kBarInTime, kBarOpacity), act::delay(cross.duration), act::fadeOut(kBarOutTime), act::call(end)}));
}

}  // namespace velmoran
