/*
 * Plays a fight between two teams to its end without any input from the players and records each
 * move for the client to show. Each fighter is copied into a combatant whose hit points, rage,
 * stun and buffs change, while its attributes stay as the team gave them. Every round fixes an
 * order of turns, and each turn picks a skill or a plain blow, finds its targets and writes one
 * film. The numbers in a film are taken as the move is worked out, so the order of steps inside a
 * move shows in what is recorded. All chance comes from the one random source passed in, so
 * adding, dropping or reordering a roll changes every later result of the same seed.
 */
#include "server/battle/simulator.h"

#include <cmath>

namespace velmoran::server {
namespace {

/// For a blow given, and for one taken.
constexpr int kRagePerBlow = 25;
// A buff cast in round 3 holds up to and including round 5, because the last round is stored and
// compared with >=.
constexpr int kBuffRounds = 2;
// A fifth more or less: attack is multiplied by 1.2 or 0.8, and the damage taken by 0.8 or 1.2.
constexpr double kBuffStrength = 0.2;
// Points added to the critical rate before the target's resilience is taken off.
constexpr int kCriticalBuffRate = 20;
constexpr double kCriticalFactor = 1.5;
constexpr double kBlockedFactor = 0.5;
// Each force varies evenly between 0.94 and 1.06 of its value.
constexpr double kSpread = 0.06;
// Only this share of the skill attack is added to a skill's force, and a plain blow gets none of
// it.
constexpr double kSkillAttackShare = 0.5;
/// A healer strikes instead while nobody is below this share of their hit points.
constexpr double kWoundedBelow = 0.9;
/// No rate in per cent makes a miss, a block or a critical hit likelier than this.
constexpr int kHighestRate = 60;

/// How a stunned fighter spends its turn.
const SkillRow kRecovery{.name = "调息", .look = 9, .power = 10, .heals = true, .ranged = true};

// The changing state of one fighter. It points into the team that was passed in, so that team has
// to outlive the fight.
struct Combatant {
    const Fighter* fighter;
    PositionId id;
    FormationUnit state;
    bool stunned = false;
    // The last round in which each holds
    std::map<BuffId, int> buffs;
    // Kept apart from the buffs, so that a buff and a debuff of the same id can run side by side
    // and cancel out.
    std::map<BuffId, int> debuffs;

    bool isAlive() const { return state.hp > 0; }
    // A share from 0 to 1, so that fighters of different size compare fairly. The cast avoids
    // whole-number division.
    double health() const { return static_cast<double>(state.hp) / state.hpMax; }
    int32_t operator[](AttrId attribute) const { return fighter->attributes[attribute]; }
    void gainRage() { state.rage = std::min(state.rage + kRagePerBlow, kFullRage); }
    // Keeps hit points between 0 and the maximum: at 30 of 100, a change of -50 leaves 0 and one
    // of +90 leaves 100.
    void changeHp(int32_t change) { state.hp = std::clamp(state.hp + change, 0, state.hpMax); }

    /// +1 under a buff, -1 under its debuff.
    int boost(BuffId buff, int round) const {
        // An entry is never erased when it runs out. It just stops counting once its last round is
        // past.
        const auto holds = [&](const auto& all) { return all.contains(buff) && all.at(buff) >= round ? 1 : 0; };
        return holds(buffs) - holds(debuffs);
    }
};

using Group = std::vector<Combatant*>;

/// Whom a skill reaches among the living of one side. A blow goes to the front of the nearest lane.
Group reach(const Combatant& actor, Group group, AttackBound bound) {
    // Of equals the first wins, which is the one that comes earliest in its team. The group must
    // not be empty, since the result is dereferenced.
    const auto best = [&](auto key) { return *std::ranges::min_element(group, {}, key); };
    const int depth = bound == ATTACK_BOUND_LINE_FROMBACK ? -1 : 1;
    // The distance between columns decides first and the row only breaks ties. An actor in column
    // 1 prefers a target in column 1, row 2 to one in column 0, row 0. For an attack from the back
    // the row is negated, so the highest row wins.
    Combatant* first = best([&](const Combatant* other) {
        return std::pair(std::abs(getColIndex(other->id) - getColIndex(actor.id)), depth * getRowIndex(other->id));
    });
    // Narrows the group to those in the same row or column as the first target, which is chosen
    // beforehand and so always stays in.
    const auto sharing = [&](auto indexOf) {
        std::erase_if(group, [&](const Combatant* other) { return indexOf(other->id) != indexOf(first->id); });
        return group;
    };
    // The first target matters for a row, a line and a single blow. The bounds by health search
    // the whole group again and ignore position.
    switch (bound) {
        case ATTACK_BOUND_ALL: return group;
        case ATTACK_BOUND_ROW: return sharing(getRowIndex);
        case ATTACK_BOUND_LINE:
        case ATTACK_BOUND_LINE_FROMBACK: return sharing(getColIndex);
        case ATTACK_BOUND_ATTR_TOP: return {best([](const Combatant* other) { return -other->health(); })};
        case ATTACK_BOUND_ATTR_LOW: return {best([](const Combatant* other) { return other->health(); })};
        default: return {first};
    }
}

// One fight, run once. Groups hold pointers into the list of combatants, which is filled in the
// constructor and must not grow afterwards, or those pointers would dangle.
class Fight {
public:
    Fight(const Team& left, const Team& right, Random& random) : random_(random) {
        for (const Side side : {SIDE_LEFT, SIDE_RIGHT}) {
            for (const Fighter& fighter : side == SIDE_LEFT ? left : right) {
                // Combatants keep the order of their team, and this order later decides turns and
                // ties.
                all_.push_back({&fighter, positionId(side, fighter.unit.slot), fighter.unit});
            }
        }
    }

    // The outcome's opening standings are copied before the first move. A right side that is empty
    // from the start is beaten at once, without any film.
    Outcome run() {
        Outcome outcome{.before = standings()};
        for (round_ = 1; round_ <= kLastRound && !isOver(); ++round_) {
            for (Combatant* actor : turnOrder()) {
                // The order was fixed when the round began, so a fighter may have died since, or
                // the fight may have ended. Without this check the dead would act, and the living
                // might search an empty group for a target.
                if (actor->isAlive() && !isOver()) outcome.films.push_back(act(*actor));
            }
        }
        outcome.won = living(SIDE_RIGHT).empty();
        outcome.after = standings();
        return outcome;
    }

private:
    std::array<std::vector<FormationUnit>, 2> standings() const {
        std::array<std::vector<FormationUnit>, 2> sides;
        for (const Combatant& each : all_) sides.at(sideOf(each.id)).push_back(each.state);
        return sides;
    }

    // Built afresh on each call, so that a death counts from the very next question.
    Group living(Side side) {
        Group group;
        for (Combatant& each : all_) {
            if (sideOf(each.id) == side && each.isAlive()) group.push_back(&each);
        }
        return group;
    }
    Group alliesOf(const Combatant& actor) { return living(sideOf(actor.id)); }
    Group foesOf(const Combatant& actor) { return living(sideOf(actor.id) == SIDE_LEFT ? SIDE_RIGHT : SIDE_LEFT); }
    bool isOver() { return living(SIDE_LEFT).empty() || living(SIDE_RIGHT).empty(); }

    /// The sides take turns, each in slot order, and the quicker side begins.
    Group turnOrder() {
        // The mean speed of the living, not the sum, so that numbers alone do not make a side
        // quicker. Both sides must have someone alive, which the loop over the rounds ensures.
        const auto speedOf = [](const Group& group) {
            double sum = 0;
            for (const Combatant* each : group) sum += (*each)[ATTR_ACTIONVALUE];
            return sum / static_cast<double>(group.size());
        };
        Group first = living(SIDE_LEFT);
        Group second = living(SIDE_RIGHT);
        // On equal speed the left side begins.
        if (speedOf(second) > speedOf(first)) std::swap(first, second);
        Group order;
        // With three against two the order is A1, B1, A2, B2, A3: the larger side's surplus acts
        // at the end.
        for (size_t turn = 0; turn < std::max(first.size(), second.size()); ++turn) {
            if (turn < first.size()) order.push_back(first[turn]);
            if (turn < second.size()) order.push_back(second[turn]);
        }
        return order;
    }

    // Plays one turn: a stunned fighter recovers, one with enough rage uses its skill, and the
    // others strike a single foe and gain rage.
    FilmRecord act(Combatant& actor) {
        // The stun is cleared as it is read, so it costs one turn, however many skills have
        // stunned the fighter before that.
        if (std::exchange(actor.stunned, false)) return useSkill(actor, kRecovery, {&actor});

        const SkillRow& skill = actor.fighter->skill;
        const Group candidates = skill.heals ? alliesOf(actor) : foesOf(actor);
        const auto isWounded = [](const Combatant* ally) { return ally->health() < kWoundedBelow; };
        // A healer whose allies are all at 90 per cent or more keeps its rage and strikes, which
        // can build up a stronger heal for later.
        if (actor.state.rage >= kSkillRage && (!skill.heals || std::ranges::any_of(candidates, isWounded))) {
            FilmRecord film = useSkill(actor, skill, reach(actor, candidates, skill.bound));
            // Emptied only after the skill, because both the film and the skill's force read the
            // rage it was cast with.
            actor.state.rage = 0;
            return film;
        }

        FilmRecord film = filmOf(actor);
        film.targets.push_back(strike(actor, *reach(actor, foesOf(actor), ATTACK_BOUND_SINGLE).front(), nullptr));
        actor.gainRage();
        return film;
    }

    // Has to be called before the move changes the actor's rage, as the film shows the rage at its
    // start.
    FilmRecord filmOf(const Combatant& actor) const {
        return {.source = actor.id, .sourceMp = actor.state.rage, .huiHeShu = static_cast<int8_t>(round_)};
    }

    FilmRecord useSkill(Combatant& actor, const SkillRow& skill, const Group& targets) {
        FilmRecord film = filmOf(actor);
        film.skill = {skill.name, skill.look, skill.bound};
        if (skill.ranged) film.location = LOCATION_ORI;
        if (skill.boosts != 0) {
            film.atkProChangeAdd = {skill.boosts};
            // Boosts are set before the targets are dealt with, so an attack boost already
            // strengthens the skill that brings it.
            for (Combatant* ally : skill.rallies ? alliesOf(actor) : Group{&actor}) {
                ally->buffs[skill.boosts] = round_ + kBuffRounds;
            }
        }
        for (Combatant* target : targets) {
            film.targets.push_back(skill.heals ? heal(actor, *target, skill) : strike(actor, *target, &skill));
        }
        return film;
    }

    // A rate of 0 or below never succeeds, and one of 95 counts as 60. It draws a number either
    // way, so the sequence does not depend on the rate.
    bool rolls(int32_t rate) { return random_.between(1, 100) <= std::min(rate, kHighestRate); }

    /// Rage beyond what a skill needs makes it stronger.
    double forceOf(const Combatant& actor, const SkillRow* skill) {
        double force = actor[actor.fighter->isMage ? ATTR_MAGICATK : ATTR_POWERATK];
        if (skill) {
            force += actor[ATTR_SKILLATK] * kSkillAttackShare;
            // With a power of 150 and rage at one and a half times what a skill needs, the force
            // is multiplied by 1.5 * 1.5 = 2.25. Less rage, as when a stunned fighter recovers,
            // counts as just enough.
            force *= skill->power / 100.0 * std::max<int>(actor.state.rage, kSkillRage) / kSkillRage;
        }
        return force * (1 + kBuffStrength * actor.boost(kBuffAttack, round_)) * random_.real(1 - kSpread, 1 + kSpread);
    }

    /// The share of a blow that gets through.
    double piercing(const Combatant& actor, const Combatant& target) const {
        const bool magic = actor.fighter->isMage;
        // At least 1, so that the division below holds even when attack and defence are both 0.
        const double attack = std::max(actor[magic ? ATTR_MAGICATK : ATTR_POWERATK], 1);
        const double defence = target[magic ? ATTR_MAGICDEF : ATTR_POWERDEF] + target[ATTR_SKILLDEF];
        // Attack 300 against defence 100 lets 0.75 through. A defence buff makes it 0.6 and a
        // debuff 0.9.
        return attack / (attack + defence) * (1 - kBuffStrength * target.boost(kBuffDefence, round_));
    }

    // Works out one blow: dodge, damage, critical hit, block, then the effects of the skill. No
    // skill is passed for a plain blow.
    TargetRecord strike(const Combatant& actor, Combatant& target, const SkillRow* skill) {
        TargetRecord record;
        // A dodge ends the blow here, so the target gains no rage and is neither stunned nor
        // weakened.
        if (rolls(target[ATTR_DOGEG] - actor[ATTR_HIT])) {
            record.hit = 0;
            return completed(record, target);
        }
        double damage = forceOf(actor, skill) * piercing(actor, target);
        const int32_t keenness = actor[ATTR_CRITICAL] + kCriticalBuffRate * actor.boost(kBuffCritical, round_);
        if (rolls(keenness - target[ATTR_RESILIENCE])) {
            record.crit = 1;
            // With 20 in the attribute, a critical hit does 1.5 + 0.2 = 1.7 times the damage.
            damage *= kCriticalFactor + actor[ATTR_KILL] / 100.0;
        }
        if (rolls(target[ATTR_PARRY] - actor[ATTR_BREAK])) {
            record.block = 1;
            damage *= kBlockedFactor;
        }
        // Negative for a loss, while healing is positive. A blow that lands takes at least 1.
        record.damage = -std::max(static_cast<int32_t>(damage), 1);
        target.changeHp(record.damage);
        target.gainRage();
        // A fallen target gets no stun and no debuff, and no roll is spent on it.
        if (skill && target.isAlive()) {
            target.stunned |= rolls(skill->stun);
            if (skill->weakens != 0) {
                target.debuffs[skill->weakens] = round_ + kBuffRounds;
                record.tarProChangeDec = {skill->weakens};
            }
        }
        return completed(record, target);
    }

    // The record holds the full amount, even where the target's maximum lets only a part of it
    // take effect.
    TargetRecord heal(const Combatant& actor, Combatant& target, const SkillRow& skill) {
        const double amount = forceOf(actor, &skill) * (1 + actor[ATTR_HEALTH] / 100.0);
        TargetRecord record{.damage = std::max(static_cast<int32_t>(amount), 1)};
        target.changeHp(record.damage);
        if (skill.rallies) record.tarProChangeAdd = {skill.boosts};
        return completed(record, target);
    }

    // Fills in what the target looks like after the change, so it must come last. Death clears the
    // rage that the blow has just given, and it outranks a stun in the state shown.
    static TargetRecord completed(TargetRecord record, Combatant& target) {
        if (!target.isAlive()) target.state.rage = 0;
        record.id = target.id;
        record.rage = target.state.rage;
        record.state = !target.isAlive() ? STATUS_DIE : target.stunned ? STATUS_STUN : STATUS_NULL;
        return record;
    }

    Random& random_;
    std::vector<Combatant> all_;
    int round_ = 1;
};

}  // namespace

Outcome simulate(const Team& left, const Team& right, Random& random) {
    return Fight(left, right, random).run();
}

}  // namespace velmoran::server
