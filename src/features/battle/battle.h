#pragma once

#include <map>
#include <memory>

#include "features/battle/battle_film.h"
#include "features/battle/battle_sprite.h"
#include "features/battle/effect_pools.h"
#include "model/battle_context.h"
#include "shell/scene_manager.h"
#include "ui/layer.h"

namespace velmoran {

class AttackChain;
class BattleControls;
class FilmPlayer;

/// The one screen that replays a fight: it sets up the field from the server's messages, plays the films one after
/// another and opens the result. The prologue plays its scripted films on it the same way.
class Battle : public QLayer, public Preparing {
public:
    static inline Handle<Battle> inst;

    enum Step { STEP_START = 0, STEP_END = 1, STEP_BATTLE = 2, STEP_MOVIE = 3 };
    /// Of the mask that darkens the field while a skill is prepared; what takes part in it stands above.
    static constexpr int MASK_ZORDER = 50;

    Battle();
    ~Battle() override;

    bool isPrepared() override { return isReady; }

    // The battle messages, in any order that the server sends them.
    void readInitSegment(BATTLE_Init start);
    void readTalk(BATTLE_SendBattleTalkResponse talk);
    void gotPrizeBattleLater(BATTLE_SendPrizeResponse prize);

    /// Plays the first film.
    void start();
    /// After the last film: the closing talk, then the result.
    void finishFilms();
    /// Opens the screen of the result, if it has one; the battle is over either way.
    void openBattleResultUI();

    /// Sets up a stored formation and shows its units.
    void setFormation(Step step);
    /// A scripted formation of the prologue, shown at once.
    void setMovieFormation(const FormationSetup& formation);
    void displayUnits(bool talk);
    void initBg(bool talk);
    void initBgMovie();
    void initEffects();

    BattleSprite* findUnit(PositionId id) const;
    std::vector<BattleSprite*> units() const;
    const FormationSetup& current() const { return current_; }
    Verdict battleResult() const { return current_.block.battleResult; }
    bool isMovie() const { return battleContext().requestBattleType == BattleRequestType::TYPE_MOVIE; }
    const std::vector<BattleFilm>& films() const { return battleFilms_; }
    /// The films started so far, attacks and talks.
    int battleStar = 0;

    /// Called when the units of a display have all appeared.
    Callback<> bornFinished;
    Handle<QImage> battleBgImg;
    Handle<QLayer> mask;
    /// The prologue's black cover.
    Handle<QLayer> bgmask;
    EffectPools effects;
    /// Until the player's skill splash has played once.
    bool isPlaySkill = false;
    bool isReady = false;
    bool isFinishedBattle = false;
    /// Set by the skip button: no further film starts.
    bool skipped = false;
    int currRound = 1;
    int roundCount = 1;

    BattleControls& controls() { return *controls_; }
    FilmPlayer& filmPlayer() { return *player_; }
    /// The film at a place, from 0, and its successor.
    void playFilm(size_t index);
    void playNext(size_t after);

    /// For the prologue, which builds its films itself.
    void setFilms(std::vector<BattleFilm> films);

private:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;
    void beginAfterOpening();
    void initUnits(Side side, bool talk);
    void bornUnit(BattleSprite& sprite, bool first);
    void addNumbers(BattleSprite& sprite);
    void showClosingTalk();
    bool showTalkOver(std::vector<TalkItem> lines, Callback<> then);
    void markWonStageFight();

    std::optional<FormationSetup> formationStart_;
    std::optional<FormationSetup> formationBattle_;
    std::optional<FormationSetup> formationEnd_;
    std::optional<FormationSetup> formationMovie_;
    FormationSetup current_;
    std::vector<TalkItem> talkDataStart_;
    std::vector<TalkItem> talkDataEnd_;
    std::vector<BattleFilm> battleFilms_;
    std::optional<BATTLE_SendPrizeResponse> prizeData_;

    std::map<PositionId, Handle<BattleSprite>> units_;
    std::vector<Handle<Node>> numbers_;
    bool bornAnnounced_ = false;
    std::unique_ptr<BattleControls> controls_;
    std::unique_ptr<FilmPlayer> player_;
};

}  // namespace velmoran
