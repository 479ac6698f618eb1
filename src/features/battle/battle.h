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

class BattleControls;
class FilmPlayer;

/// The one screen that replays a fight: it sets up the field from the server's messages, plays the films one after
/// another and opens the result. The prologue plays its scripted films on it the same way.
///
/// Its parts keep their own state (the film player the films, their count, the darkening and the splash; the controls
/// the skip and the rounds) and ask the rest of the field through the operations below.
class Battle : public QLayer, public Preparing {
public:
    static inline Handle<Battle> inst;

    /// Of the mask that darkens the field while a skill is prepared; what takes part in it stands above.
    static constexpr int MASK_ZORDER = 50;

    Battle();
    ~Battle() override;

    bool isPrepared() override { return isReady_; }

    // The battle messages, in any order that the server sends them.
    void readInitSegment(BATTLE_Init start);
    void readTalk(BATTLE_SendBattleTalkResponse talk);
    void gotPrizeBattleLater(BATTLE_SendPrizeResponse prize);

    /// After the last film: the closing talk, then the result.
    void finishFilms();
    /// The skip button's: no further film starts, and the result opens at once.
    void skip();

    /// Once the start message is read, or the prologue is built.
    bool isReady() const { return isReady_; }
    /// Once the result has opened, or would have.
    bool isFinishedBattle() const { return isFinishedBattle_; }
    /// The films started so far, attacks and talks.
    int battleStar() const;
    int currRound() const;
    Verdict battleResult() const { return current_.block.battleResult; }
    bool isMovie() const { return battleContext().requestBattleType == BattleRequestType::TYPE_MOVIE; }

    // What the parts ask of the field.
    const std::vector<BattleFilm>& films() const;
    BattleSprite* findUnit(PositionId id) const;
    std::vector<BattleSprite*> units() const;
    EffectPools& effects() { return effects_; }
    /// The film after `after`, or the end of the films.
    void playNext(size_t after);
    /// A scripted formation of the prologue, shown at once; `shown` once its units have all appeared.
    void setMovieFormation(const FormationSetup& formation, Callback<> shown);
    /// Jolts the background by `amplitude`.
    void shake(int amplitude);

    BattleControls& controls() { return *controls_; }
    FilmPlayer& filmPlayer() { return *player_; }

private:
    enum Step { STEP_START = 0, STEP_END = 1, STEP_BATTLE = 2, STEP_MOVIE = 3 };

    void onEnter() override;
    void onExit() override;
    void onCleanup() override;
    void beginAfterOpening();
    /// Plays the first film.
    void start();
    void playFilm(size_t index);
    /// Opens the screen of the result, if it has one; the battle is over either way.
    void openBattleResultUI();
    void showClosingTalk();
    bool showTalkOver(std::vector<TalkItem> lines, Callback<> then);
    void markWonStageFight();

    /// Sets up a stored formation and shows its units.
    void setFormation(Step step);
    void displayUnits(bool talk);
    void initUnits(Side side, bool talk);
    void bornUnit(BattleSprite& sprite, bool first);
    void addNumbers(BattleSprite& sprite);
    void initBg(bool talk);
    void initBgMovie();
    void initEffects();

    std::optional<FormationSetup> formationStart_;
    std::optional<FormationSetup> formationBattle_;
    std::optional<FormationSetup> formationEnd_;
    std::optional<FormationSetup> formationMovie_;
    FormationSetup current_;
    std::vector<TalkItem> talkDataStart_;
    std::vector<TalkItem> talkDataEnd_;
    std::optional<BATTLE_SendPrizeResponse> prizeData_;

    std::map<PositionId, Handle<BattleSprite>> units_;
    std::vector<Handle<Node>> numbers_;
    /// Called when the units of a display have all appeared.
    Callback<> bornFinished_;
    bool bornAnnounced_ = false;
    Handle<QImage> battleBgImg_;
    EffectPools effects_;
    /// As many cards as the fight has rounds.
    int roundCount_ = 1;
    bool isReady_ = false;
    bool isFinishedBattle_ = false;
    /// Set by the skip button: no further film starts.
    bool skipped_ = false;
    std::unique_ptr<BattleControls> controls_;
    std::unique_ptr<FilmPlayer> player_;
};

}  // namespace velmoran
