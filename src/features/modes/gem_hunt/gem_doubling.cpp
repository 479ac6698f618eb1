/*
 * Shows the found gem with its current and target multiple, and sends the player's choice to
 * double it or to take it. The figures are read afresh from gemSeekData() at each refresh or
 * click; the panel itself keeps only flags and widgets. refreshMultipleInitData() fills the tiers
 * and the gem, refreshMultipleUI() shows the panel and unlocks it, and resetMulUI() hides and
 * locks it again. showMulFontAni() plays a double's outcome, and after a failure the panel redraws
 * its own figures once the animation has made its point.
 */
#include "features/modes/gem_hunt/gem_doubling.h"

#include "features/modes/gem_hunt/gem_seek.h"
#include "features/modes/gem_hunt/gem_seek_data.h"
#include "model/player.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/activity_cell.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kTierY = 380;
constexpr float kTierGap = 128;
constexpr float kOtherTiers = 0.8f;
constexpr float kGemY = 250;
constexpr float kRateY = 150;
constexpr float kCostY = 108;
constexpr float kButtonY = 48;
constexpr float kTargetScale = 1.4f;
constexpr Seconds kGrowth = 2;
constexpr float kGrown = 1.7f;
// Lets the growth be stopped alone, without touching other actions on the same armature.
constexpr int kGrowTag = 71;
constexpr float kPulse = 3;

std::string percent(int32_t rate) {
    return std::to_string(rate) + "%";
}

}  // namespace

GemDoubling::GemDoubling(GemSeek& window, Size size) : QWidget(size), window_(window) {
    const float middle = size.width / 2;
    for (int position = 1; position <= int(tiers_.size()); ++position) {
        Tier& tier = tiers_[size_t(position - 1)];
        // The offset of 3.5 centres positions 1 to 6: the first stands 2.5 gaps, or 320, left of
        // the middle and the sixth 320 right of it.
        const float x = middle + kTierGap * (float(position) - 3.5f);
        tier.picture = add<QImage>(Resource::RES_GEM_SEEK_MUL(position)).at(x, kTierY);
        const Point face = tier.picture->middle();
        tier.glyph = tier.picture->add<QImage>(Resource::RES_SEEK_FONT).scale(1.3f).at(face.x - 16, face.y);
        tier.number =
            tier.picture->add<QLabel>("", heading(34, COLOR_GOLD).outlined()).at(face.x + 4, face.y, ANCHOR_LEFTCENTER);
    }

    auto& gem = add<QActivityCell>("", 0).scale(1.2f).at(middle - 230, kGemY);
    gem.onClicked = [this] {
        // Looked up at the click, so the tip describes the gem held then and not the one known
        // when the panel was built.
        const GEM_RevealerResponse& found = gemSeekData().revealer;
        window_.showStoneTip(found.type, found.level, found.iconId);
    };
    gem_ = gem;
    cross_ = add<QImage>(Resource::RES_ERROR).at(middle - 140, kGemY);
    current_ = add<QLabel>("", heading(44, COLOR_GOLD).outlined()).at(middle - 100, kGemY, ANCHOR_LEFTCENTER);
    target_ = add<QImage>(Resource::RES_GEM_SEEK_MUL(1)).scale(kTargetScale).at(middle + 200, kGemY);
    targetNumber_ = add<QLabel>("", heading(48, COLOR_GOLD).outlined()).z(1).at(middle + 200, kGemY);

    basicRate_ = add<QLabel>("", plain(22, COLOR_GREEN).shadowed()).at(middle - 200, kRateY, ANCHOR_LEFTCENTER);
    bonusRate_ = add<QLabel>("", plain(22, COLOR_RED).shadowed()).at(middle, kRateY, ANCHOR_LEFTCENTER);
    addRate_ = add<QLabel>("", plain(22, COLOR_GREEN).shadowed()).at(middle + 60, kRateY, ANCHOR_LEFTCENTER);
    costCaption_ =
        add<QLabel>(strings::gemSeek_mulTip, plain(22).shadowed()).at(middle - 20, kCostY, ANCHOR_RIGHTCENTER);
    cost_ = add<QTianbiLabel>(Words{"0"}).at(middle - 10, kCostY, ANCHOR_LEFTCENTER);

    auto& doubleButton = add<QButtonGreen>("翻 倍").at(middle - 110, kButtonY);
    doubleButton.onClicked = [this] { clickMultiple(); };
    doubleButton_ = doubleButton;
    auto& gain = add<QButtonGreen>("领 取").at(middle + 110, kButtonY);
    gain.onClicked = [this] { clickGain(); };
    gainButton_ = gain;
    // Nothing can be pressed until refreshMultipleUI() has put figures on the panel.
    setControls(false);
}

void GemDoubling::setControls(bool on) {
    gainButton_->setClickEnabled(on);
    gem_->setEnableTouch(on, true);
    doubleButton_->setClickEnabled(on);
}

void GemDoubling::refreshMultipleInitData() {
    const GemSeekData& data = gemSeekData();
    for (int position = 1; position <= int(tiers_.size()); ++position) {
        Tier& tier = tiers_[size_t(position - 1)];
        const MultipleData row = data.tierAt(position);
        // A tier shows from its own VIP level on: with visibleLv 3, a VIP 2 player gets the
        // covered picture without a number, a VIP 3 player the full one.
        const bool hidden = row.visibleLv > player().vipLevel;
        tier.picture->setPicture(hidden ? Resource::RES_SEEK_MUL_BL(position) : Resource::RES_GEM_SEEK_MUL(position));
        tier.number->setString(std::to_string(row.multiple));
        tier.number->setVisible(!hidden);
        tier.glyph->setVisible(!hidden);
    }
    // An icon id of 0 stands for no gem, so no resource name is looked up for it.
    gem_->setIcon(data.revealer.iconId != 0 ? getItemResName(data.revealer.iconId) : std::string());
    gem_->setCount(data.revealer.count);
}

void GemDoubling::refreshMultipleUI() {
    const GemSeekData& data = gemSeekData();
    isShowMulUI = true;
    setVisible(true);
    gainButton_->setClickEnabled(true);
    gem_->setEnableTouch(true, true);

    const int target = data.getDstGemMulIndex();
    for (int position = 1; position <= int(tiers_.size()); ++position) {
        // With a target of 0 no position matches, and all tiers stay at the smaller scale.
        tiers_[size_t(position - 1)].picture->setScale(position == target ? 1 : kOtherTiers);
    }
    // A target outside the tiers has no picture of its own.
    target_->setVisible(target != 0);
    if (target != 0) target_->setPicture(Resource::RES_GEM_SEEK_MUL(target));
    targetNumber_->setString(std::to_string(data.multiple.multipleDst));
    current_->setString(std::to_string(data.multiple.multipleCur));

    basicRate_->setString(strings::gemSeek_addRateTip(data.multiple.multipleBasicSucRate) + "%");
    // Each label is placed from the right edge of the one before, so that one's text must be set
    // first. Its own text may follow, because it is anchored on the left.
    bonusRate_->setPos(basicRate_->right() + 4, basicRate_->y());
    bonusRate_->setString("(+" + percent(data.multiple.multipleRate) + ")");
    addRate_->setPos(bonusRate_->right() + 16, basicRate_->y());
    addRate_->setString(strings::gemSeek_rateTip(data.multiple.multipleAddSucRate) + "%");
    cost_->setTitle(Words{std::to_string(data.multiple.multipleCoin)}, Glint::None);

    // At the highest multiple there is nothing left to buy: the price disappears and the double
    // button is both greyed and locked, leaving only the gain.
    const bool last = data.isGemMulMaxRate();
    costCaption_->setVisible(!last);
    cost_->setVisible(!last);
    doubleButton_->setEnabled(!last);
    doubleButton_->setClickEnabled(!last);
}

void GemDoubling::resetMulUI() {
    setVisible(false);
    isShowMulUI = false;
    setControls(false);
    isFirstOpenMulUI = true;
}

void GemDoubling::clickMultiple() {
    if (!isShowMulUI) return;
    const GemSeekData& data = gemSeekData();
    // Currency is checked before the VIP level, so a player short of both hears about the
    // currency. Holding exactly the price is enough.
    if (player().currency < data.multiple.multipleCoin) return Dialog::showTianbi();
    const int level = data.getMulCurOpenLv();
    if (player().vipLevel < level) return Dialog::openErrorMessage(strings::gemSeek_mulUseLv(level));
    isFirstOpenMulUI = false;
    sendAndWait(GEM_DoubleRequest{});
}

void GemDoubling::clickGain() {
    if (!isShowMulUI) return;
    sendAndWait(GEM_GainStoneRequest{});
}

void GemDoubling::showMulFontAni(int result) {
    // Raised before playOutcome(), which lowers it again: at once for a success, after the pulse
    // for a failure. Any other result plays nothing and lowers it here.
    showEnding = true;
    if (result == GEM_DoubleResponse::kSucceeded) return playOutcome(succeeded_);
    if (result == GEM_DoubleResponse::kFailed) return playOutcome(failed_);
    showEnding = false;
}

void GemDoubling::playOutcome(Handle<QArmature>& armature) {
    // The outcome is told by which member was passed, so the argument must be succeeded_ or
    // failed_ itself; a copy of the handle would count as a failure.
    const bool success = &armature == &succeeded_;
    if (!armature) {
        // Made on first use and added to the window rather than this panel, so hiding the panel
        // does not hide the effect.
        armature =
            window_.add<QArmature>(success ? Resource::RES_EQUIP_ENHANCE_SUCCEED : Resource::RES_EQUIP_ENHANCE_FAILED)
                .z(100)
                .at(window_.middle());
    }
    QArmature& effect = *armature;
    // The armature is reused, so a growth still running, its scale and the hidden state left by
    // the last play are all undone first.
    effect.stopActionsByTag(kGrowTag);
    effect.setScale(1);
    effect.setVisible(true);
    effect.onMovementEvent = [&effect](MovementEvent event) {
        if (event != MovementEvent::Complete) return;
        effect.stopActionsByTag(kGrowTag);
        effect.setScale(1);
        // Kept for the next double: its last frame must not linger over the panel.
        effect.setVisible(false);
    };
    // The growth from 1 to 1.7 takes 2 s and then hides the effect. If the movement completes
    // sooner, its handler stops the growth and hides it instead.
    effect.runAction(act::sequence({act::eased(ease::sineOut, act::scaleTo(kGrowth, kGrown)), act::hide()}), kGrowTag);
    effect.play();
    if (success) {
        showEnding = false;
        return;
    }
    // The old figures stay in view while the bonus rate swells and settles. The new ones appear
    // after 0.15 + 0.25 + 0.15 = 0.55 s, and only then does showEnding fall.
    bonusRate_->runAction(
        act::sequence({act::scaleTo(0.15, kPulse), act::scaleTo(0.25, 1), act::delay(0.15), act::call([this] {
                           refreshMultipleUI();
                           showEnding = false;
                       })}));
}

void GemDoubling::releaseArmatures() {
    for (Handle<QArmature>* armature : {&succeeded_, &failed_}) {
        // The effects are the window's children and would outlive this panel's own, so they are
        // removed by hand, before the cached data they were made from.
        if (*armature) (*armature)->removeFromParent();
    }
    QArmature::removeCache(Resource::RES_EQUIP_ENHANCE_SUCCEED);
    QArmature::removeCache(Resource::RES_EQUIP_ENHANCE_FAILED);
}

}  // namespace velmoran
