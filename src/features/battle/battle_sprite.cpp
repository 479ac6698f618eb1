/*
 * Shows one unit on the battlefield: its figure, bars, name and effects, and the motions it makes
 * when it strikes, is hit, dodges, blocks or falls. The constructor builds the figure first, since
 * the bars are placed by its height and the effects by the bars. After that the caller drives it:
 * setHp changes the health, setDamage shows it, and buffs wait in a queue that plays one at a
 * time. setBattleAction guards the pose, and the figure's own events report the strike and bring
 * it back to standing. Knock-backs are chains of actions that end in a walk home or in death.
 */
#include "features/battle/battle_sprite.h"

#include "content/strings.h"
#include "content/util.h"
#include "engine/actions.h"
#include "features/battle/battle_field.h"
#include "features/battle/battle_timing.h"
#include "model/pet.h"
#include "model/player.h"
#include "protocol/player_sync.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"

namespace velmoran {
namespace {

constexpr int kFront = 500;
// Smaller than the usual 24, so that a name fits between its lane and the next.
constexpr float kNameSize = 24;
/// What stands above a figure: the gap, the bars and the name.
constexpr float kAboveFigure = 44;
constexpr float kSkillNameSize = 22;
constexpr Seconds kSkillNameHold = 1.5;
constexpr Seconds kBarMotion = 0.15;
// From this rage on the flames show; below it all three of them stay hidden.
constexpr float kFlameRage = 100;
constexpr int kTextZ = 200000;

/// A row of the figure for each action, before the facing is added.
int rowOf(BattleAction action) {
    // The rows are even numbers, which leaves the odd ones free for the second facing once dir_ is
    // added. Defence has no row of its own and shares the standing one.
    switch (action) {
        case BattleAction::BATTLE_ACTION_STAND:
        case BattleAction::BATTLE_ACTION_DEFENCE: return 2;
        case BattleAction::BATTLE_ACTION_ATTACK: return 4;
        case BattleAction::BATTLE_ACTION_SKILL: return 6;
        case BattleAction::BATTLE_ACTION_BEATED: return 8;
        case BattleAction::BATTLE_ACTION_MOVING: return 16;
        case BattleAction::BATTLE_ACTION_BACK: return 18;
        case BattleAction::BATTLE_ACTION_DIE: return 10;
    }
    return 12;
}

Figure figureOf(const FormationUnit& unit) {
    // A negative icon stands for a job and a sex packed into one number, not for a picture. The
    // sprite keeps -1 as the iconId of such a unit, so figureId cannot tell two of them apart.
    return unit.icon < 0 ? Figure(jobOfIcon(unit.icon), sexOfIcon(unit.icon)) : Figure(unit.icon);
}

Action eased(Action action) {
    return act::eased(ease::sineOut, std::move(action));
}

}  // namespace

// hpMax_ is held at 1 or more because the health bar divides by it.
BattleSprite::BattleSprite(const FormationUnit& unit, PositionId id, bool talk, Node& field)
    : positionId(id),
      side(sideOf(id)),
      isTalk(talk),
      iconId(unit.icon < 0 ? -1 : unit.icon),
      name(unit.name),
      position(getStdPosition(id)),
      field_(field),
      hp_(unit.hp),
      hpMax_(std::max(unit.hpMax, 1)),
      rage_(unit.rage),
      dir_(side == SIDE_LEFT ? RIGHT : LEFT) {
    animation_ = add<QAnimation>(figureOf(unit), static_cast<CtnAnimate>(int(CtnAnimate::LEFT_WAIT) + dir_)).at(0, 0);
    animation_->onCtnEvent = [this](CtnEventType event) { onCtnEvent(event); };
    // A figure, its bars and its name fit between its lane and the next, so no name covers the unit behind.
    const float room = laneSpacing() - kAboveFigure;
    // Figures are shrunk but not enlarged. On a screen 640 high the lanes lie 128 apart, which
    // leaves 84 for the figure, so one 120 high is scaled to 0.7. The scale goes on the animation
    // and not on the sprite, so bars and name keep their size.
    if (animation_->h() > room) figureScale_ = room / animation_->h();
    animation_->setScale(figureScale_);
    setPos(position);
    buildBars(unit);
    // A talk sprite has no effects at all. setRage, setStun, setDie and setSkillName check for
    // that; setDamage, setBlock, playSkillPrepare and addBuff use the effects directly and need a
    // sprite built with them.
    if (!isTalk) buildEffects();
}

bool BattleSprite::isPlayer() const {
    return name == player().name;
}

int BattleSprite::figureId() const {
    return iconId;
}

std::string BattleSprite::skillSoundName() const {
    // The naming of sounds belongs to Pet, so a temporary one is made that carries nothing but the
    // icon.
    Pet unit;
    unit.iconId = iconId;
    return unit.getSkillSoundName();
}

std::string BattleSprite::attackSoundName() const {
    Pet unit;
    unit.iconId = iconId;
    return unit.getAttackSoundName();
}

float BattleSprite::getWidth() const {
    return animation_->w() * animation_->scaleX();
}

float BattleSprite::getHeight() const {
    return animation_->h() * animation_->scaleY();
}

Point BattleSprite::getFacePosition() const {
    // Measured from the unit's stored position and not from pos(), so a hop or a knock-back under
    // way does not shift it. A figure 90 wide is faced from 60 + 30 = 90 away.
    const float reach = getWidth() * 2 / 3 + 30;
    return position + Point{dir_ == RIGHT ? reach : -reach, 0};
}

void BattleSprite::buildBars(const FormationUnit& unit) {
    const float h = getHeight();
    hpBg_ = add<QImage>(Resource::RES_BATTLE_HPBAR_BG).at(0, h + 10);
    hpBar_ = hpBg_->add<QImage>(Resource::RES_BATTLE_HPBAR_FILL).z(1).at(0, hpBg_->h(), ANCHOR_TOPLEFT);
    hpBar_->setScaleX(std::clamp(static_cast<float>(hp_) / static_cast<float>(hpMax_), 0.0f, 1.0f));
    rageBar_ = hpBg_->add<QImage>(Resource::RES_BATTLE_RAGE).z(1).at(0, 0, ANCHOR_BOTTOMLEFT);
    // Kept while the picture is still whole: showRageFill cuts the bar to a share of this width
    // each time, so the bar can grow again after it has shrunk.
    rageBarWidth_ = rageBar_->w();
    showRageFill();
    add<QImage>(Resource::RES_BATTLE_SHADOW).z(-1).scale(figureScale_).at(0, 0);

    const std::string label = unit.name + " " + strings::sys_level(unit.level);
    nameLabel_ = add<QLabel>(label, plain(kNameSize, Util::getQualityColor(unit.quality + 1)).shadowed());
    const float boardTop = hpBg_->top();
    nameLabel_->setPos(0, boardTop + 2);
    nameLabel_->setAnchor(ANCHOR_BOTTOMCENTER);
    if (unit.nameCol == nameBlinkState) nameLabel_->setGlint(label);
    // Hiding the board takes the health and rage bars with it, as they are its children, and the
    // name moves down into the space they leave.
    if (isTalk) {
        hpBg_->setVisible(false);
        nameLabel_->setPos(0, hpBg_->bottom());
    }
}

void BattleSprite::buildEffects() {
    using namespace Resource;
    const float h = getHeight();
    const float w = getWidth();
    const Point flame{hpBg_->right() + 5, hpBg_->top()};
    fire_ = add<QFrameAnimate>(RES_BATTLE_FIRE_PRE, 0.4, 3, FrameOptions{.startIndex = 1}).z(kFront).hidden().at(flame);
    // The width is known only once the flame exists, so it is moved by half of it afterwards; its
    // left edge then meets the point beside the board. The still flame shares this place, and
    // showRageFlames shows one or the other.
    fire_->setPos(flame + Point{fire_->w() / 2, 0});
    fire0_ = add<QImage>(RES_BATTLE_FIRE_PRE(0)).z(kFront).hidden().at(fire_->pos());
    skillBg_ = add<QImage>(RES_BATTLE_SKILL_BG).scale(1.2f).hidden().at(0, h + 5, ANCHOR_BOTTOMCENTER);
    skillLabel_ =
        add<QLabel>("", heading(kSkillNameSize)).hidden().at(skillBg_->left() - 3, h + 5 + 7, ANCHOR_BOTTOMLEFT);
    // What plays on the body is drawn for a whole figure, and shrinks with it.
    const float fit = figureScale_;
    effectRageFull_ = add<QFrameAnimate>(RES_BATTLE_FIRE_FULL_PRE, 0.6, 6).scale(fit).hidden().at(0, 0);
    const FrameOptions once{.repeat = false};
    effectAttacked_ = add<QFrameAnimate>(RES_BATTLE_HIT_PRE, 0.3, 3, once).z(kFront).scale(fit).at(0, h / 2);
    // Lets setDamage start the next spark; until then further hits add only their numbers.
    effectAttacked_->onFinish = [this] { sparkPlaying_ = false; };
    effectBlocked_ = add<QFrameAnimate>(RES_BATTLE_BLOCK_PRE, 0.4, 7, once)
                         .z(kFront)
                         .scale(fit)
                         .at(dir_ == RIGHT ? w / 2 : -w / 2, h / 2);
    effectBlocked_->setFlippedX(dir_ == RIGHT);
    effectSkill_ = add<QArmature>(RES_EFFECT_SKILL_PREPARE).z(kFront).scale(fit).hidden().at(0, h / 2);
    effectSkill_->setSpeedScale(static_cast<float>(battleTiming().BISHA_TIME_SCALE));
    effectSkill_->onMovementEvent = [this](MovementEvent event) {
        // Any event after the start counts as the end. skillFinish is called last, so that a
        // callback which plays the effect again does not have it hidden straight afterwards.
        if (event == MovementEvent::Start) return;
        // Put away once played, or its last frame would stay on the unit.
        effectSkill_->stop();
        effectSkill_->setVisible(false);
        if (skillFinish) skillFinish();
    };
    const BattleTiming& timing = battleTiming();
    effectAddBuff_ =
        add<QFrameAnimate>(RES_BATTLE_ADDBUFF_PRE, timing.ADD_BUFF_TIME, 5, once).z(kFront).scale(fit).at(0, h / 2);
    effectDecBuff_ =
        add<QFrameAnimate>(RES_BATTLE_DECBUFF_PRE, timing.DEC_BUFF_TIME, 5, once).z(kFront).scale(fit).at(0, h / 2);
    effectStunHead_ = add<QFrameAnimate>(RES_BATTLE_STUN_PRE, 0.6, 3).z(kFront).scale(fit).hidden().at(0, h);
    effectStunFoot_ = add<QFrameAnimate>(RES_BATTLE_STUN_LIGHT_PRE, 0.6, 2).z(-kFront).scale(fit).hidden().at(0, 0);
}

// The place of each number at this moment becomes its rest, to which it returns after a flight.
// Running flights hold pointers to the entries, so the numbers must be added before the first one
// flies, and at least one red number is needed for a hit.
void BattleSprite::setNumbers(const std::vector<Handle<QImageNumberHP26>>& red, const Handle<QImageNumberMP26>& green) {
    for (const Handle<QImageNumberHP26>& number : red)
        redNums_.push_back({Handle<QImageNumber>(*number), number->pos()});
    greenNum_ = {Handle<QImageNumber>(*green), green->pos()};
}

void BattleSprite::setBattleAction(BattleAction action) {
    // Nothing may interrupt a strike before it lands. onCtnEvent lifts the flag at the key frame,
    // and setDie lifts it by force.
    if (attacking) return;
    // The fallen stay down, whatever a late reaction asks.
    if (battleState_ == BattleAction::BATTLE_ACTION_DIE && action != BattleAction::BATTLE_ACTION_DIE) return;
    animation_->setAnimateIndex(static_cast<CtnAnimate>(rowOf(action) + dir_));
    battleState_ = action;
}

void BattleSprite::onCtnEvent(CtnEventType event) {
    if (event == CtnEventType::KEY_FRAME_ATK || event == CtnEventType::KEY_FRAME_SKILL) {
        // Cleared before the callback, so that the callback can already change this unit's pose.
        attacking = false;
        if (onAttack) onAttack();
        return;
    }
    if (event != CtnEventType::COMPLETE && event != CtnEventType::LOOP_COMPLETE) return;
    const int row = static_cast<int>(animation_->getAnimateIndex());
    // Rows 4 to 9 are attack, skill and beaten in both facings: they play once and give way to
    // standing. Walking and lying dead lie outside this range and go on until something else
    // changes them.
    if ((row >= 4 && row <= 9) && battleState_ != BattleAction::BATTLE_ACTION_DIE)
        setBattleAction(BattleAction::BATTLE_ACTION_STAND);
}

void BattleSprite::setRage(int rage) {
    rage_ = std::clamp(rage, 0, 255);
    showRageFill();
    showRageFlames();
}

void BattleSprite::showRageFill() {
    // A rage beyond the full mark fills the bar and no more.
    const float share = std::clamp(static_cast<float>(rage_) / kFullRage, 0.0f, 1.0f);
    if (rageBar_) rageBar_->setTextureRect({{0, 0}, {rageBarWidth_ * share, rageBar_->h()}});
}

void BattleSprite::showRageFlames() {
    if (isTalk) return;
    const bool alive = !isDead();
    // Below 100 there is no flame; from 100 up to the full mark the still one shows, and from the
    // full mark on the moving one. The glow on the body accompanies both.
    fire0_->setVisible(alive && rage_ >= kFlameRage && rage_ < kFullRage);
    fire_->setVisible(alive && rage_ >= kFullRage);
    effectRageFull_->setVisible(alive && rage_ >= kFlameRage);
}

void BattleSprite::setAnimationSpeed(float factor) {
    if (animation_) animation_->setSpeedScale(factor);
}

float BattleSprite::animationSpeed() const {
    return animation_ ? animation_->speedScale() : 1;
}

void BattleSprite::setHp(int change) {
    // Takes a change and not a new value: from 30, a change of -50 gives 0. The bar is not redrawn
    // here, so this has to come before setDamage, which reads the result.
    hp_ = std::clamp(hp_ + change, 0, hpMax_);
}

void BattleSprite::setDamage(int value, bool crit, bool noBeaten) {
    // The value only picks the pose and the number; the health was changed by setHp. The beaten
    // pose is left out while a buff is queued, or if the caller asks for that.
    if (value < 0 && buffs_.empty() && !noBeaten) setBattleAction(BattleAction::BATTLE_ACTION_BEATED);
    const float ratio = hp_ <= 0 ? 0 : std::min(static_cast<float>(hp_) / static_cast<float>(hpMax_), 1.0f);
    hpBar_->stopAllActions();
    // Starts from the width now on screen, since a quick second hit may stop the first motion
    // halfway. From 0.6 to a ratio of 0.3, the bar stands at 0.45 when half the time is over.
    hpBar_->runAction(
        act::tween(battleTiming().scaled(kBarMotion), [bar = hpBar_.get(), from = hpBar_->scaleX(), ratio](float done) {
            bar->setScaleX(from + (ratio - from) * done);
        }));
    // Hits that arrive while a spark is playing share it, and with it the critical text, so many
    // quick hits do not pile up the same picture.
    if (!sparkPlaying_) {
        sparkPlaying_ = true;
        effectAttacked_->play();
        if (crit) playFlyingTextImage(Resource::RES_BATTLE_TEXT_CRIT);
    }
    playFlyNumber(value, crit);
}

void BattleSprite::playFlyNumber(int value, bool crit) {
    FlyingNumber* flying = &greenNum_;
    // Zero flies as a red number too; green is for a real gain.
    if (value <= 0) {
        const auto free = std::ranges::find(redNums_, false, &FlyingNumber::inUse);
        // With every number in flight, the oldest starts again.
        flying = free != redNums_.end() ? &*free : &*std::ranges::min_element(redNums_, {}, &FlyingNumber::started);
    }
    if (!flying->number) return;
    QImageNumber& number = *flying->number;
    const Seconds d = battleTiming().scaled(battleTiming().BLOOD_TIME);
    flying->inUse = true;
    // The running count serves as a clock: the entry with the lowest count is the one that set off
    // first.
    flying->started = ++flights_;
    // Stopping an earlier flight also drops its landing step, so place, scale and visibility are
    // put right by hand below. The entry stays in use until the new flight lands.
    number.stopAllActions();
    number.setPos(flying->rest);
    number.setNumber(std::to_string(value));
    number.setScale(0.5f);
    number.setVisible(true);
    const auto land = act::call([flying] {
        flying->number->setVisible(false);
        flying->number->setPos(flying->rest);
        flying->number->setScale(1);
        flying->inUse = false;
    });
    const auto fadeAway = act::spawn({act::moveBy(d / 3, {0, 20}), act::fadeTo(0.2, 0)});
    if (crit) {
        // The previous flight faded the number out, so its opacity must be set anew in both
        // branches. A critical number swells to 1.7 on a high rise and settles, while a plain one
        // fades in on a lower rise.
        number.setOpacity(255);
        number.runAction(act::sequence({eased(act::spawn({act::moveBy(d / 3, {0, 70}), act::scaleTo(d / 3, 1.7f)})),
                                        eased(act::scaleTo(d / 6, 1)), act::delay(0.2), fadeAway, land}));
    } else {
        number.setOpacity(128);
        number.runAction(
            act::sequence({act::spawn({act::fadeTo(0.1, 255),
                                       eased(act::spawn({act::moveBy(d / 6, {0, 40}), act::scaleTo(d / 6, 0.85f)}))}),
                           act::delay(0.4), fadeAway, land}));
    }
}

void BattleSprite::playFlyingTextImage(std::string_view picture) {
    const Point at = pos() + Point{-outward() * getWidth() * 2 / 3, getHeight()};
    // Added to the field and not to this sprite, so it neither follows the unit's hop nor is
    // covered with it. Each branch below ends by removing the picture.
    auto& text = field_.add<QImage>(picture).z(kTextZ).scale(0.7f).at(at);
    const Seconds t = battleTiming().scaled(0.6);
    // The fixed 0.4 can exceed a shortened t: at 0.3 this is -0.1, and bob turns it into a motion
    // without duration. At 0.6 it leaves 0.2, and a share of 0.25 lasts 0.05 seconds.
    const Seconds u = t - 0.4;
    const auto bob = [&](float dx, float dy, Seconds share) {
        return eased(act::moveBy(std::max(u * share, 0.0), {dx, dy}));
    };
    if (picture == Resource::RES_BATTLE_TEXT_BLOCK) {
        // The steps 10, -20, 20 and -10 add up to zero, so the word trembles around one spot; the
        // dodge below does the same sideways.
        text.runAction(act::sequence({bob(0, 10, 0.125), bob(0, -20, 0.25), bob(0, 20, 0.25), bob(0, -10, 0.125),
                                      act::delay(0.5), act::remove()}));
    } else if (picture == Resource::RES_BATTLE_TEXT_MISS) {
        text.setOpacity(50);
        text.runAction(act::sequence(
            {act::spawn({act::fadeTo(0.5, 255),
                         act::sequence({bob(5, 0, 0.125), bob(-10, 0, 0.25), bob(10, 0, 0.25), bob(-5, 0, 0.125)})}),
             act::remove()}));
    } else {
        text.setScale(0.1f);
        text.runAction(act::sequence({act::scaleTo(0.2, 1.2f), act::scaleTo(0.1, 0.8f), act::delay(0.2),
                                      act::spawn({act::moveBy(t / 3, {0, 20}), act::fadeTo(0.2, 0)}), act::remove()}));
    }
}

void BattleSprite::setMiss() {
    const Seconds hop = battleTiming().scaled(0.15);
    // One width outwards and the same back, so the unit lands where it stood.
    const float back = outward() * getWidth();
    runAction(
        act::sequence({act::jumpBy(hop, {back, 0}, getHeight() / 4), act::jumpBy(hop, {-back, 0}, getHeight() / 4)}));
    playFlyingTextImage(Resource::RES_BATTLE_TEXT_MISS);
    AudioManager::playEffect(Resource::RES_SOUND_DODGE);
}

void BattleSprite::setBlock() {
    effectBlocked_->play();
    playFlyingTextImage(Resource::RES_BATTLE_TEXT_BLOCK);
    const Seconds slide = battleTiming().scaled(0.15);
    // Two steps of a tenth outwards and one of two tenths back: a unit 100 wide slides 10, 10 and
    // -20, which leaves it in its place.
    const float tenth = outward() * getWidth() / 10;
    runAction(act::sequence(
        {act::moveBy(slide, {tenth, 0}), act::moveBy(slide, {tenth, 0}), act::moveBy(slide, {-2 * tenth, 0})}));
    AudioManager::playEffect(Resource::RES_SOUND_BLOCK);
}

void BattleSprite::setStun(bool on) {
    if (isTalk) return;
    // The fallen lie still: a stun that comes after the death is not shown.
    effectStunHead_->setVisible(on && !isDead());
    effectStunFoot_->setVisible(on && !isDead());
}

void BattleSprite::setDie() {
    rage_ = 0;
    // Must come before the pose is set, as setBattleAction ignores even a death while a strike is
    // under way.
    attacking = false;
    setBattleAction(BattleAction::BATTLE_ACTION_DIE);
    hpBg_->setVisible(false);
    nameLabel_->setVisible(false);
    if (isTalk) return;
    fire_->setVisible(false);
    fire0_->setVisible(false);
    effectRageFull_->setVisible(false);
    setStun(false);
}

void BattleSprite::lieDead() {
    // setDie leaves the health alone, so it is emptied here for a unit that falls without having
    // taken a hit.
    hp_ = 0;
    setDie();
    nameLabel_->setPos(0, hpBg_->bottom());
}

void BattleSprite::hideName() {
    nameLabel_->setVisible(false);
}

void BattleSprite::setSkillName(std::string_view skill) {
    if (isTalk) return;
    // An empty name puts the board and the words away at once, without waiting for the timed hide.
    skillBg_->setVisible(!skill.empty());
    skillLabel_->setVisible(!skill.empty());
    if (skill.empty()) return;
    skillLabel_->setString(skill);
    // Each name brings its own hide, which an earlier one's may come before; the words go with their board. The
    // board stands over the unit's own name, which stays where it is.
    skillBg_->runAction(act::sequence({act::delay(battleTiming().scaled(kSkillNameHold)), act::hide(),
                                       act::call([this] { skillLabel_->setVisible(false); })}));
}

void BattleSprite::playSkillPrepare() {
    effectSkill_->setVisible(true);
    effectSkill_->play();
}

void BattleSprite::addBuff(BuffId id, BuffType type) {
    buffs_.push_back({id, type});
    // Only the first entry starts the playing; later ones are taken up by buffFinished. The entry
    // being played stays at the front until it ends, which is how setDamage knows that a buff is
    // showing.
    if (buffs_.size() == 1) playBuff();
}

void BattleSprite::playBuff() {
    const BuffInfo buff = buffs_.front();
    const bool gain = buff.type == BuffType::TYPE_ADD;
    (gain ? effectAddBuff_ : effectDecBuff_)->play();
    // A buff with id 0 has no arrow to wait for, so the queue moves on at once while the flash on
    // the body plays.
    if (buff.id == 0) return buffFinished();
    using namespace Resource;
    const Seconds scale = battleTiming().TIME_SCALE;
    auto& arrow =
        add<QImage>(gain ? RES_BATTLE_BUFF_ADD_ARROW : RES_BATTLE_BUFF_DEC_ARROW).z(kFront).at(0, getHeight() / 2);
    arrow.setCascadeOpacity(true);
    arrow.add<QImage>(gain ? RES_BATTLE_BUFF_ADD_PRE(buff.id) : RES_BATTLE_BUFF_DEC_PRE(buff.id)).centered();
    // The fade starts after 0.3 and lasts 0.2, so it ends together with the rise or fall of 0.5.
    // The next buff starts before this arrow is removed, but after it has faded.
    arrow.runAction(act::sequence({act::spawn({act::moveBy(0.5 * scale, {0, gain ? 40.0f : -40.0f}),
                                               act::sequence({act::delay(0.3 * scale), act::fadeOut(0.2 * scale)})}),
                                   act::call([this] { buffFinished(); }), act::remove()}));
    AudioManager::playEffect(RES_SOUND_BUFF);
}

void BattleSprite::buffFinished() {
    if (!buffs_.empty()) buffs_.pop_front();
    if (!buffs_.empty()) return playBuff();
    // The callback is taken out before it is called, so it runs once and may set a new one or add
    // further buffs itself.
    if (auto finished = std::exchange(playBuffFinishCallback, {})) finished();
}

Action BattleSprite::walkHome() {
    // Aims at the slot's own point and not at a distance, so the jumps before it need not cancel
    // each other out.
    return act::moveTo(battleTiming().scaled(battleTiming().MOVE_TIME), getStdPosition(side, slotOf(positionId)));
}

void BattleSprite::throwAlong(Action flight, bool dead, bool survivorMoves, const Callback<>& done) {
    if (!dead && survivorMoves) setBattleAction(BattleAction::BATTLE_ACTION_MOVING);
    std::vector<Action> steps{std::move(flight)};
    // The dead stay where the flight drops them. Their fall is not set here: the flight passed in
    // has to call setDie itself.
    if (!dead) steps.push_back(walkHome());
    steps.push_back(act::call([this, dead, done] {
        if (!dead) setBattleAction(BattleAction::BATTLE_ACTION_STAND);
        if (done) done();
    }));
    runAction(act::sequence(std::move(steps)));
}

bool BattleSprite::hasRoomBehind(float room) const {
    const float half = getWidth() / 2;
    // The whole path must fit with half the figure's width added: for a path of 133 and a unit 80
    // wide, the left side needs x to be at least 173.
    return side == SIDE_LEFT ? x() - half - room >= 0 : x() + half + room <= sw();
}

void BattleSprite::forceUp(bool dead, const Callback<>& done) {
    setBattleAction(BattleAction::BATTLE_ACTION_BEATED);
    // The sum is the length of the three jumps below and must change with them. Near the edge the
    // unit is thrown against it and bounces back instead.
    if (!hasRoomBehind(75 + 37.5 + 20.5)) return forceBack(dead, done);
    const Seconds t = battleTiming().scaled(0.7);
    const float h = getHeight();
    const float out = outward();
    // The dead go down before the last short jump, so they slide to a stop already lying.
    throwAlong(act::sequence({act::jumpBy(t, {75 * out, 0}, 1.5f * h), act::jumpBy(t / 2, {37.5f * out, 0}, h / 4),
                              act::call([this, dead] {
                                  if (dead) setDie();
                              }),
                              act::jumpBy(t / 2, {20.5f * out, 0}, h / 8)}),
               dead, true, done);
}

void BattleSprite::forceDown(bool dead, const Callback<>& done) {
    if (!hasRoomBehind(75 + 37.5 + 15.5)) return forceBack(dead, done);
    const Seconds t = battleTiming().scaled(0.7);
    const float h = getHeight();
    const float out = outward();
    // Squashed flat and then let go. Going back to 1 is right for a small figure too, because the
    // fitting scale sits on the animation inside the sprite.
    throwAlong(act::sequence({act::scaleTo(t / 8, 1.5f, 0.5f), act::scaleTo(t / 8, 1),
                              act::call([this] { setBattleAction(BattleAction::BATTLE_ACTION_BEATED); }),
                              act::jumpBy(t / 2, {75 * out, 0}, h), act::jumpBy(t / 3, {37.5f * out, 0}, h / 4),
                              act::call([this, dead] {
                                  if (dead) setDie();
                              }),
                              act::jumpBy(t / 2, {15.5f * out, 0}, h / 8)}),
               dead, true, done);
}

void BattleSprite::forceBack(bool dead, const Callback<>& done) {
    setBattleAction(BattleAction::BATTLE_ACTION_BEATED);
    if (!dead) setBattleAction(BattleAction::BATTLE_ACTION_STAND);
    const Seconds t = battleTiming().scaled(0.7);
    const float h = getHeight();
    const float out = outward();
    // The way out ends two thirds of the height short of the edge: at x 800 on a screen 960 wide,
    // a unit 90 high flies 100 and stops at 900.
    const float toEdge = side == SIDE_RIGHT ? sw() - x() - 2 * h / 3 : -x() + 2 * h / 3;
    throwAlong(act::sequence({act::jumpBy(t / 3, {toEdge, h / 4}, h / 4),
                              act::jumpBy(t / 2, {-75 * out, -h / 4}, 2 * h / 3), act::call([this, dead] {
                                  if (dead) setDie();
                              }),
                              act::jumpBy(t / 4, {-37.5f * out, 0}, h / 2)}),
               dead, false, done);
}

void BattleSprite::aniDie(bool dead) {
    setBattleAction(BattleAction::BATTLE_ACTION_BEATED);
    const float out = outward();
    // The push of 7.75 and 15.5 is not walked back, and its times are fixed, not scaled with the
    // battle's speed. The fall follows once the push is over.
    runAction(act::sequence({act::jumpBy(0.175, {7.75f * out, 0}, getHeight() / 8),
                             act::moveBy(0.175, {15.5f * out, 0}), act::call([this, dead] {
                                 if (dead) setDie();
                             })}));
}

}  // namespace velmoran
