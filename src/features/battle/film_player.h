#pragma once

#include <memory>
#include <vector>

#include "core/callback.h"
#include "engine/handle.h"
#include "features/battle/battle_film.h"

namespace velmoran {

class AttackChain;
class Battle;
class QImage;
class QLabel;
class QLayer;

/// Holds a battle's films and plays each kind, and what the attack steps ask of the field: the darkening, the lanes'
/// order, the jolt of a hard blow and the player's skill splash.
class FilmPlayer {
public:
    explicit FilmPlayer(Battle& battle);
    ~FilmPlayer();

    /// A new list, of which none has started yet. An attack of the list before that still plays starts no film.
    void setFilms(std::vector<BattleFilm> films);
    const std::vector<BattleFilm>& films() const { return films_; }
    /// The film at that place; it starts the next itself.
    void play(size_t index);
    /// The films started so far, attacks and talks.
    int battleStar() const { return battleStar_; }
    /// The units were shown anew: an attack whose units are gone goes no further.
    void unitsReplaced();

    /// The darkening, built hidden with each battlefield.
    void buildMask();
    /// The prologue's black cover, which a film of it lifts.
    void buildCover();
    /// Darkens the field but for the attacker and its targets, for a skill from a full rage.
    void showMask(const BattleFilm& film, const AttackChain& chain);
    void hideMask();
    void resetZOrders();
    void playShake(const BattleFilm& film);

    /// The player's portrait sweeps across the screen with the skill's name, for about 1.9 s; once a battle.
    void playSkill(std::string_view skillName, Callback<> done);
    bool isPlaySkill() const { return isPlaySkill_; }

private:
    Battle& battle_;
    std::vector<BattleFilm> films_;
    /// Lists that a new one replaced while attacks of theirs played, kept for those attacks.
    std::vector<std::vector<BattleFilm>> replaced_;
    /// Counts the lists, so that an attack of a replaced one starts none of the present one.
    int list_ = 0;
    int battleStar_ = 0;
    /// Kept for the battle, since their units' hooks may still call them.
    std::vector<std::unique_ptr<AttackChain>> chains_;
    Handle<QLayer> mask_;
    Handle<QLayer> bgmask_;
    bool isPlaySkill_ = false;
};

}  // namespace velmoran
