/*
 * Plays a timed scene over the whole screen. The constructor lays out the backdrop, lights, figure
 * and banner, starts the voice and the fade-in, sets a timer of kSkillTime and lets BubbleAni
 * start the sparkles. The timer calls showOk, which puts the figure into its waiting pose and
 * makes the OK button, so zhaomuAniBtn is empty until then and code that looks for it must allow
 * for that. A tap on OK leads to dismiss, which fades the figure and then takes the layer off its
 * parent.
 */
#include "features/companions/recruit/recruit_reveal.h"

#include <fmt/format.h>

#include "content/resource.h"
#include "content/sound_cfg.h"
#include "content/strings.h"
#include "content/util.h"
#include "engine/actions.h"
#include "features/companions/recruit/job_badge.h"
#include "ui/animation.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/buttons.h"
#include "ui/image.h"

namespace velmoran {
namespace {

constexpr float kFigureScale = 1.2f;
constexpr float kFigureFoot = 130;  // above the screen's middle, downwards
constexpr float kLightScale = 2;
constexpr float kRayScales[] = {2, 3};
constexpr float kRaySkew = 22.5f;
constexpr Seconds kRayTurn = 4;
constexpr Seconds kFadeIn = 0.5;
constexpr Seconds kSkillTime = 1;
constexpr Seconds kOkFade = 1;
constexpr Seconds kFigureFade = 0.5;
constexpr float kBadgeGap = 130;
constexpr float kNameRise = 170;
constexpr float kOkDrop = 250;

struct Sparkle {
    float scale;
    /// From the left and the bottom; a negative figure counts from the right or the top.
    Point place;
};

/// Three waves of sparkles, 0.2 s apart.
constexpr std::array<Sparkle, 13> kBubbles{{
    {3, {150, -150}},
    {1.5f, {400, 230}},
    {2, {-200, 50}},
    {3, {-100, 250}},
    {2, {500, -50}},
    {1, {-100, 150}},
    {0.8f, {430, 320}},
    {0.8f, {600, 400}},
    {3, {300, 70}},
    {1, {390, -90}},
    {2, {250, 200}},
    {1, {-100, -250}},
    {1.5f, {420, -150}},
}};
// The index in kBubbles at which each wave begins: sparkles 0 to 3, 4 to 8 and 9 to 12. A sparkle
// added in the middle of the table shifts the starts after it.
constexpr std::array<size_t, 3> kWaveStarts{0, 4, 9};
constexpr Seconds kWaveGap = 0.2;
constexpr float kSparkleGrowth = 1.2f;

}  // namespace

// The folder is put in front only when the row names a voice; otherwise the result would be a bare
// "voices/", which passes the callers' test for empty.
std::string voiceOf(int32_t image) {
    const SoundCfg* row = SoundCfg::find(image);
    return row && !row->voice.empty() ? "voices/" + row->voice : std::string{};
}

RecruitReveal::RecruitReveal(const RecruitableCompanion& row) : QLayer(kTransparent) {
    setEnableTouch(true, true);
    // Lets the layer's opacity reach its children, without which the fade-in at the end of the
    // constructor would not carry the figure and lights with it.
    setCascadeOpacity(true);
    // The backdrops and lights are drawn for qualities 0 to 5; a quality past them takes the nearest.
    add<QBackground>(Resource::RES_FENGSHEN_BACK(std::clamp<int>(row.quality, 0, 5)));
    // The foot is 130 below the screen's middle, and the lights are centred 110 above it, 20 below
    // the middle, so that they shine from behind the figure's body.
    const Point foot = screenCenter() - Point{0, kFigureFoot};
    add<QImage>(Resource::RES_FENGSHEN_ZHUANGUANGBG(std::clamp<int>(row.quality, 0, 5)))
        .scale(kLightScale)
        .at(foot + Point{0, 110});
    for (const float scale : kRayScales) {
        QImage& ray = add<QImage>(Resource::RES_FENGSHEN_ZHUANGUANG).scale(scale).at(foot + Point{0, 110});
        // Only the larger ray is skewed. Both turn a full circle in 4 seconds, so the 22.5 degrees
        // between them stay constant and the beams do not fall on each other.
        if (scale != kRayScales[0]) ray.setRotation(kRaySkew);
        ray.runAction(act::forever(act::rotateBy(kRayTurn, 360)));
    }
    add<QImage>(Resource::RES_BATTLE_SHADOW).scale(kFigureScale).at(foot);
    figure_ = add<QAnimation>(Figure(row.image), CtnAnimate::RIGHT_SKILL).scale(kFigureScale).at(foot);
    add<QImage>(jobBadge(row.jobTitle)).at(foot + Point{kBadgeGap, 110});

    QImage& frame = add<QImage>(Resource::RES_FENGSHEN_BIAOTIKUANG).at(screenCenter() + Point{0, kNameRise});
    // Red for the top quality, as in the hall.
    frame
        .add<QLabel>(fmt::format("{} {}{}", row.name, row.level, strings::fengshen_series),
                     heading(26, Util::getCompNameQualityColor(row.quality)).outlined())
        .centered();
    add<QImage>(Resource::RES_FENGSHEN_BIAOYU).at(frame.centerX(), frame.top() + 4, ANCHOR_BOTTOMCENTER);

    if (const std::string voice = voiceOf(row.image); !voice.empty()) AudioManager::playEffect(voice);
    // The skill pose set above plays for this second before showOk changes it.
    runCallFunc([this] { showOk(); }, kSkillTime);
    setOpacity(0);
    runAction(act::fadeIn(kFadeIn));
    BubbleAni();
}

void RecruitReveal::showOk() {
    figure_->setAnimateIndex(CtnAnimate::RIGHT_WAIT);
    zhaomuAniBtn = add<QButtonGreen>(strings::sys_ok).at(screenCenter() - Point{0, kOkDrop});
    zhaomuAniBtn->setOpacity(0);
    zhaomuAniBtn->runAction(act::fadeIn(kOkFade));
    zhaomuAniBtn->onClicked = [this] { dismiss(); };
}

void RecruitReveal::dismiss() {
    // Taken once, keeping its look while the figure fades.
    zhaomuAniBtn->setClickEnabled(false);
    // The layer is removed as the last step of the sequence, since removing it at once would cut
    // the fade short.
    figure_->runAction(act::sequence({act::fadeOut(kFigureFade), act::call([this] { removeFromParent(); })}));
}

void RecruitReveal::BubbleAni() {
    for (size_t wave = 0; wave < kWaveStarts.size(); ++wave) {
        // A wave ends where the next begins, and the last at the end of the table: wave 1 runs
        // from 4 up to 9, wave 2 from 9 up to 13.
        const size_t end = wave + 1 < kWaveStarts.size() ? kWaveStarts[wave + 1] : kBubbles.size();
        for (size_t n = kWaveStarts[wave]; n < end; ++n) {
            const Sparkle& sparkle = kBubbles[n];
            // A place of {-200, 50} on a screen 960 wide becomes {760, 50}, so sparkles keep their
            // distance from the nearer edge on any screen size.
            const Point place{sparkle.place.x < 0 ? w() + sparkle.place.x : sparkle.place.x,
                              sparkle.place.y < 0 ? h() + sparkle.place.y : sparkle.place.y};
            QImage& light = add<QImage>(Resource::RES_FENGSHEN_SHANGUANG).z(1).scale(sparkle.scale).at(place);
            light.setOpacity(0);
            // A sparkle of scale 3 grows to 3.6 while it fades in, then shrinks back to 3, and is
            // already dark halfway through the shrinking. The scale is copied into the closure
            // because the call comes after a delay, when the loop is over.
            const auto twinkle = [&light, scale = sparkle.scale] {
                light.runAction(act::forever(
                    act::sequence({act::spawn({act::fadeIn(0.5), act::scaleTo(0.5, scale * kSparkleGrowth)}),
                                   act::spawn({act::fadeOut(0.25), act::scaleTo(0.5, scale)})})));
            };
            // Waves 0, 1 and 2 start after 0, 0.2 and 0.4 seconds; until then the opacity of 0 set
            // above hides the light.
            light.runAction(act::sequence({act::delay(kWaveGap * static_cast<double>(wave)), act::call(twinkle)}));
        }
    }
}

}  // namespace velmoran
