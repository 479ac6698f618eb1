#pragma once

#include <deque>

#include "protocol/battle.h"
#include "ui/animation.h"
#include "ui/frame_animate.h"
#include "ui/image_number.h"
#include "ui/label.h"

namespace velmoran {

class QArmature;

/// What a unit does with its body; each has a row of its figure.
enum class BattleAction {
    BATTLE_ACTION_STAND,
    BATTLE_ACTION_ATTACK,
    BATTLE_ACTION_SKILL,
    BATTLE_ACTION_DEFENCE,
    BATTLE_ACTION_BEATED,
    BATTLE_ACTION_MOVING,
    BATTLE_ACTION_BACK,
    BATTLE_ACTION_DIE,
};

enum class BuffType { TYPE_ADD, TYPE_DEC };

/// One unit on the battlefield: its figure, bars, name and rage flames, and how it takes blows, buffs and death.
/// A talk sprite has the figure, bars and name only, and is never hit.
class BattleSprite : public QWidget {
public:
    /// `field` is the battle layer, on which the flying numbers and words rise.
    BattleSprite(const FormationUnit& unit, PositionId positionId, bool isTalk, Node& field);

    const PositionId positionId;
    const Side side;
    const bool isTalk;
    /// -1 for the player's own figure.
    const int iconId;
    const std::string name;
    /// Where the unit stands in its slot.
    const Point position;

    int hp() const { return hp_; }
    int hpMax() const { return hpMax_; }
    int rage() const { return rage_; }
    bool isDead() const { return battleState_ == BattleAction::BATTLE_ACTION_DIE; }
    bool isPlayer() const;
    /// The sex and job that choose the player's cries; the figure id of any other unit.
    int figureId() const;
    // The unit's own cries; each is empty when its figure has none.
    std::string skillSoundName() const;
    std::string attackSoundName() const;

    /// The size of the figure, as drawn: the widget itself is sized for its bars and name.
    float getWidth() const;
    float getHeight() const;
    /// Where an attacker stands to hit this unit.
    Point getFacePosition() const;

    void setBattleAction(BattleAction action);
    /// Until the attack key frame, no other action changes the figure.
    bool attacking = false;

    void setRage(int rage);
    /// Clamped to 0 and the maximum.
    void setHp(int change);
    /// Shows a change of hit points that `setHp` has made.
    void setDamage(int value, bool crit = false, bool noBeaten = false);
    void setStun(bool on = true);
    /// The pace of the figure's own frames, beside that of every figure: 0.01 all but holds its pose.
    void setAnimationSpeed(float factor);
    float animationSpeed() const;
    void setDie();
    void setSkillName(std::string_view name);
    void setMiss();
    void setBlock();
    void addBuff(BuffId id, BuffType type);
    /// Lies dead from the start, without bars or name.
    void lieDead();
    /// Once the fight begins, only the skills' names are shown.
    void hideName();
    bool isNameShown() const { return nameLabel_->isVisible(); }
    bool isSkillNameShown() const { return skillBg_ && skillBg_->isVisible(); }

    /// A critical hit throws the unit, and the unit calls `done` when it is back, or down. With `dead` it stays down.
    void forceUp(bool dead, const Callback<>& done);
    void forceDown(bool dead, const Callback<>& done);
    void forceBack(bool dead, const Callback<>& done);
    /// The short fall of a unit killed without a throw.
    void aniDie(bool dead);

    /// Shows the glow before a skill; `skillFinish` follows.
    void playSkillPrepare();

    /// Given once by the battle layer: the numbers that fly above this unit.
    void setNumbers(const std::vector<Handle<QImageNumberHP26>>& red, const Handle<QImageNumberMP26>& green);

    Callback<> skillFinish;
    /// At the attack key frame.
    Callback<> onAttack;
    /// Once, when the buffs have all been shown.
    Callback<> playBuffFinishCallback;

private:
    struct BuffInfo {
        BuffId id;
        BuffType type;
    };
    struct FlyingNumber {
        Handle<QImageNumber> number;
        Point rest;
        bool inUse = false;
        int started = 0;  // the order of its latest flight
    };

    void buildBars(const FormationUnit& unit);
    void buildEffects();
    void onCtnEvent(CtnEventType event);
    void showRageFill();
    void showRageFlames();
    void playBuff();
    void buffFinished();
    void playFlyNumber(int value, bool crit);
    void playFlyingTextImage(std::string_view picture);
    /// Away from the middle of the field: -1 for the left side.
    float outward() const { return side == SIDE_LEFT ? -1.0f : 1.0f; }
    /// Whether a throw of `room` outwards keeps the whole body on the screen.
    bool hasRoomBehind(float room) const;
    void throwAlong(Action flight, bool dead, bool survivorMoves, const Callback<>& done);
    Action walkHome();

    Node& field_;
    int hp_;
    int hpMax_;
    int rage_;
    /// The way the unit faces, added to each row of its figure.
    enum Facing : int { LEFT = 0, RIGHT = 1 };
    Facing dir_;
    BattleAction battleState_ = BattleAction::BATTLE_ACTION_STAND;
    std::deque<BuffInfo> buffs_;
    std::vector<FlyingNumber> redNums_;
    FlyingNumber greenNum_;
    int flights_ = 0;

    Handle<QAnimation> animation_;
    Handle<QImage> hpBg_;
    Handle<QImage> hpBar_;
    Handle<QImage> rageBar_;
    float rageBarWidth_ = 0;
    Handle<QLabel> nameLabel_;
    Handle<QFrameAnimate> fire_;
    Handle<QImage> fire0_;
    Handle<QImage> skillBg_;
    Handle<QLabel> skillLabel_;
    Handle<QFrameAnimate> effectRageFull_;
    Handle<QFrameAnimate> effectAttacked_;
    Handle<QFrameAnimate> effectBlocked_;
    Handle<QArmature> effectSkill_;
    Handle<QFrameAnimate> effectAddBuff_;
    Handle<QFrameAnimate> effectDecBuff_;
    Handle<QFrameAnimate> effectStunHead_;
    Handle<QFrameAnimate> effectStunFoot_;
    bool sparkPlaying_ = false;
    /// The figure's size to fit its lane; what plays on the body follows it.
    float figureScale_ = 1;
};

}  // namespace velmoran
