#pragma once

#include "protocol/companion.h"
#include "ui/button.h"
#include "ui/layer.h"

namespace velmoran {

class QAnimation;

/// The full-screen reveal of a companion who has just joined: the figure in turning light and sparkles, its name on
/// a banner, and an OK that is offered once the figure has shown its skill.
class RecruitReveal : public QLayer {
public:
    explicit RecruitReveal(const RecruitableCompanion& row);

    /// "确 定", there once the skill has been shown.
    Handle<QButton> zhaomuAniBtn;

private:
    void BubbleAni();
    void showOk();
    void dismiss();

    Handle<QAnimation> figure_;
};

/// The voice of a figure, as its sound row names it; empty for one without.
std::string voiceOf(int32_t image);

}  // namespace velmoran
