/*
 * Builds a figure from two portraits and a caption, and swaps the portraits when the sex changes.
 * The constructor puts the male portrait large in front and the female one small and shaded
 * behind. switchSex exchanges their heights, sizes, tints and depth, working out the targets from
 * where they stand, so it needs both at rest. The leading job alone plays the sound and reports
 * the end, so figures switched together do so once.
 */
#include "features/login/create_role/job_figure.h"

#include "engine/actions.h"
#include "protocol/role_creation.h"
#include "ui/audio_manager.h"
#include "ui/image.h"

namespace velmoran {
namespace {

constexpr float SCALE_IMAGE_FOCUS = 0.9f;
constexpr float SCALE_IMAGE_UNFOCUS = 0.7f;
constexpr Color kShade{102, 102, 102};
constexpr float kSway = 40;
constexpr float kBend = 20;
constexpr float kDescriptionScale = 0.8f;
constexpr float kNameScale = 1.2f;
constexpr Point kDescriptionCorner{-140, 0};
constexpr int kBehind = -10;
constexpr int kBefore = 10;
constexpr int kFrontAfterSwitch = 30;
constexpr int kBackAfterSwitch = 20;
/// The job whose figure says when a switch is over; it mirrors its portraits the other way.
constexpr int kLeadingJob = 1;

const TableText* const kDescriptions[kJobCount] = {&Resource::RES_CR_WUSHENG_DESC, &Resource::RES_CR_DOUHUANG_DESC,
                                                   &Resource::RES_CR_TIANSHI_DESC};
const TableText* const kNames[kJobCount] = {&Resource::RES_CR_JOB_WUSHEN, &Resource::RES_CR_JOB_DOUHUANG,
                                            &Resource::RES_CR_JOB_TIANSHI};

}  // namespace

JobFigure::JobFigure(int job, float portraitOffset) : job_(job), sex_(SEX_MALE) {
    setAnchor(ANCHOR_BOTTOMLEFT);
    const bool leading = job == kLeadingJob;
    // With an offset of 65, the female portrait stands at (65, 20) and the male one at (-65, 0).
    auto& back = add<QImage>(Resource::RES_CR_PORTRAIT_PRE(job, SEX_FEMALE))
                     .z(kBehind)
                     .scale(SCALE_IMAGE_UNFOCUS)
                     .at(portraitOffset, 20, ANCHOR_BOTTOMCENTER);
    back.setTint(kShade);
    // Each figure has one mirrored portrait: the back one here, the front one in the leading job.
    if (!leading) back.setScaleX(-SCALE_IMAGE_UNFOCUS);
    auto& front = add<QImage>(Resource::RES_CR_PORTRAIT_PRE(job, SEX_MALE))
                      .z(kBefore)
                      .scale(SCALE_IMAGE_FOCUS)
                      .at(-portraitOffset, 0, ANCHOR_BOTTOMCENTER);
    if (leading) front.setScaleX(-SCALE_IMAGE_FOCUS);
    // The sexes serve as indices, so both constants must be 0 or 1.
    portraits_[SEX_FEMALE] = back;
    portraits_[SEX_MALE] = front;

    description_ = add<QImage>(*kDescriptions[job]).scale(kDescriptionScale).at(kDescriptionCorner, ANCHOR_BOTTOMRIGHT);
    description_->add<QImage>(*kNames[job]).scale(kNameScale).at(description_->w(), description_->h(), ANCHOR_TOPRIGHT);
    // The name is a child of the description, and this lets it fade along.
    description_->setCascadeOpacity(true);
}

QImage& JobFigure::portrait(int8_t sex) const {
    // A value other than SEX_FEMALE gives the male portrait, which keeps the index inside the
    // array.
    return *portraits_[sex == SEX_FEMALE ? SEX_FEMALE : SEX_MALE];
}

void JobFigure::fadeWords(bool in, Seconds time) {
    description_->runAction(act::fadeTo(time, in ? 255 : 0));
}

void JobFigure::switchSex(int8_t sex, Callback<> done) {
    // An unchanged sex returns without calling done, so a caller that locks its controls until
    // then must test first, as CreateRole does.
    if (sex == sex_) return;
    sex_ = sex;
    QImage& coming = portrait(sex);
    QImage& going = portrait(sex == SEX_MALE ? SEX_FEMALE : SEX_MALE);
    // Each keeps its side and takes the other's height, bending aside on its way: portrait 1 to the left, portrait 0
    // to the right.
    const float comingTo = going.y();
    // Both heights are taken before either portrait moves: on the first switch comingTo is 0 and
    // goingTo is 20.
    const float goingTo = coming.y();
    const auto bendOf = [](int8_t portraitSex) { return portraitSex == SEX_MALE ? -kSway : kSway; };
    const auto curve = [&](QImage& image, int8_t portraitSex, float toHeight) {
        const Point from = image.pos();
        const float bend = bendOf(portraitSex);
        // A female portrait at (65, 20) bends by 40: its control points are (105, 40) and (105,
        // 0), and it ends at (65, 0).
        return act::bezierTo(duration, from + Point{bend, kBend}, from + Point{bend, -kBend}, {from.x, toHeight});
    };
    // Keeping the sign keeps a mirrored portrait mirrored: it shrinks from -0.9 to -0.7 instead of
    // turning over through zero to 0.7.
    const auto mirror = [](QImage& image) { return image.scaleX() < 0 ? -1.0f : 1.0f; };
    coming.setZ(kFrontAfterSwitch);
    going.setZ(kBackAfterSwitch);
    const bool leading = job_ == kLeadingJob;
    Action arrive = act::spawn({curve(coming, sex, comingTo),
                                act::scaleTo(duration, SCALE_IMAGE_FOCUS * mirror(coming), SCALE_IMAGE_FOCUS),
                                act::tintTo(duration, kWhite)});
    // Only the leading job calls done, 0.5 + 0.1 = 0.6 seconds after the start; the other jobs
    // drop it.
    coming.runAction(leading ? act::sequence({arrive, act::delay(0.1), act::call(std::move(done))}) : arrive);
    going.runAction(act::spawn({curve(going, sex == SEX_MALE ? SEX_FEMALE : SEX_MALE, goingTo),
                                act::scaleTo(duration, SCALE_IMAGE_UNFOCUS * mirror(going), SCALE_IMAGE_UNFOCUS),
                                act::tintTo(duration, kShade)}));
    // Stopping both sounds first keeps a quick change of sex from playing one over the other.
    if (leading) {
        AudioManager::stopEffect(Resource::RES_SOUND_BOY);
        AudioManager::stopEffect(Resource::RES_SOUND_GIRL);
        AudioManager::playEffect(sex == SEX_MALE ? Resource::RES_SOUND_BOY : Resource::RES_SOUND_GIRL);
    }
}

}  // namespace velmoran
