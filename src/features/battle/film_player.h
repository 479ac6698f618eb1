#pragma once

#include <memory>
#include <vector>

#include "core/callback.h"

namespace velmoran {

class AttackChain;
class Battle;
struct BattleFilm;

/// Plays each kind of film, and what the attack steps ask of the field: the darkening, the lanes' order, the jolt of
/// a hard blow and the player's skill splash.
class FilmPlayer {
public:
    explicit FilmPlayer(Battle& battle);
    ~FilmPlayer();

    /// The film at that place; it starts the next itself.
    void play(size_t index);

    /// Darkens the field but for the attacker and its targets, for a skill from a full rage.
    void showMask(const BattleFilm& film, AttackChain& chain);
    void hideMask();
    void resetZOrders();
    void playShake(const BattleFilm& film);
    /// The player's portrait sweeps across the screen with the skill's name, for about 1.9 s.
    void playSkill(std::string_view skillName, const Callback<>& done);

private:
    Battle& battle_;
    /// Kept for the battle, since their units' hooks may still call them.
    std::vector<std::unique_ptr<AttackChain>> chains_;
};

}  // namespace velmoran
