/*
 * Drives one fight from message to result: the start message fills a stored formation and the film
 * list, an opening talk or a short delay leads to start(), and playNext() walks the films until
 * finishFilms() opens the closing talk or the result. setFormation() copies a stored formation
 * into current_, and displayUnits() then rebuilds the sprites from that copy, so the two are
 * called in that order. The prologue takes another path: its constructor branch sets up films and
 * background, and onEnter() starts them. isFinishedBattle_ and skipped_ are the shared brakes that
 * keep late callbacks from starting a film or opening a second result.
 */
#include "features/battle/battle.h"

#include "core/lookup.h"
#include "engine/actions.h"
#include "features/battle/battle_controls.h"
#include "features/battle/battle_field.h"
#include "features/battle/battle_result.h"
#include "features/battle/battle_timing.h"
#include "features/battle/film_player.h"
#include "features/battle/movie.h"
#include "features/battle/speed_state.h"
#include "model/player.h"
#include "model/talk.h"
#include "shell/shell.h"
#include "shell/tutorial/guide_manager.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/screen_stack.h"
#include "ui/talk.h"

namespace velmoran {
namespace {

constexpr int kMovieMap = 44;
constexpr int kMovieRounds = 3;
constexpr int kNumberZ = 10000;
constexpr int kRedNumbers = 5;
constexpr Seconds kOpeningDelay = 1.5;
constexpr Seconds kNoResultPause = 1.5;
constexpr Seconds kFirstFilmDelay = 0.5;
constexpr Seconds kEndDelay = 0.3;
constexpr float kBornSpeed = 0.6f;
constexpr Seconds kAfterBorn = 1;

using State = GuideManager::State;

/// How often the requested fight has been shown in fight form; null where the player's progress has no such fight.
int* shownCount(const BattleContext& context) {
    // Null stands for "no count kept", which displayUnits() takes as neither seen before nor to be
    // counted. The pointer leads into the shared speed state, so a raise through it outlasts this
    // battle.
    if (!context.isStageFight()) return nullptr;
    const PlayerStageInfo& stages = player().stagesOf(static_cast<StageType>(context.requestBattleType));
    const StageItems* stage = stages.findInstance(context.requestNpcId);
    if (!stage || !stage->getProgress(getProgressId(context.requestNpcId))) return nullptr;
    return &speedState().battleCount[context.requestNpcId];
}

}  // namespace

// Outside the prologue the constructor stops after the touch set-up, and the field stays empty
// until readInitSegment() or readTalk() fills it. In the prologue the order matters: the map id is
// set before initBgMovie() reads it, and the films before initEffects() builds pools from them.
Battle::Battle() : controls_(std::make_unique<BattleControls>(*this)), player_(std::make_unique<FilmPlayer>(*this)) {
    publishAs(inst);
    announceHost(PopupHost::Battle, *this);
    setEnableTouch(true, true);
    if (!isMovie()) return;
    AudioManager::playBgMusic(Resource::RES_MUSIC_BG_BATTLE);
    current_.block.battleMapId = kMovieMap;
    player_->setFilms(Movie::create());
    initBgMovie();
    guideManager().setState(State::STATE_BATTLE_DOING);
    roundCount_ = kMovieRounds;
    initEffects();
    isReady_ = true;
    player_->buildCover();
}

// Defined here because the header only declares BattleControls and FilmPlayer; a unique_ptr needs
// the complete type to delete what it holds.
Battle::~Battle() = default;

void Battle::onEnter() {
    QLayer::onEnter();
    gc();
    // The prologue's first film plays as soon as it is seen.
    if (isMovie() && battleStar() == 0 && !films().empty() && units_.empty()) playFilm(0);
}

void Battle::onExit() {
    QLayer::onExit();
    isReady_ = false;
    battleTiming().resetPace();
    effects_.clear();
}

void Battle::onCleanup() {
    gc();
}

void Battle::readInitSegment(BATTLE_Init start) {
    // A fight that has ended has taken its context to its result: a start or talk that comes after it would replay it
    // under the result, and open a second that leads nowhere it was asked from.
    if (isFinishedBattle_) return;
    // Stored before anything else, as setFormation() copies from it and initEffects() hands its
    // block to the pools.
    formationBattle_ = FormationSetup{std::move(start.formation)};
    setFormation(STEP_BATTLE);
    std::vector<BattleFilm> films;
    roundCount_ = 1;
    for (FilmRecord& record : start.films) {
        // The highest round named by a film gives the number of cards: rounds 1, 1, 2, 3 make 3,
        // and a fight without films keeps 1. It is read before the record is moved away on the
        // next line.
        roundCount_ = std::max<int>(roundCount_, record.huiHeShu);
        films.push_back(BattleFilm::attack(std::move(record)));
    }
    player_->setFilms(std::move(films));
    // Comes after setFilms(), whose films decide the pools, and before initBg(), whose display may
    // already take a glow from them in bornUnit().
    initEffects();
    initBg(false);
    // Must precede beginAfterOpening(), which can put the opening talk's formation into current_,
    // while the mark is judged by the battle type and verdict of the fight itself.
    markWonStageFight();
    beginAfterOpening();
    isReady_ = true;
}

void Battle::markWonStageFight() {
    // Only a stage fight of its own marks progress; other modes leave the map alone.
    const BattleContext& context = battleContext();
    if (context.requestBattleType != BattleRequestType::TYPE_COMMON_STAGE) return;
    if (current_.block.battleType != BattleType::TYPE_MONSTER || battleResult() != Verdict::Won) return;
    velmoran::player().stagesOf(StageType::TYPE_COMMON).progressPassed(context.requestNpcId);
}

// With opening lines, the talk's own units stand on the field and start() waits for the last line;
// without them, start() follows after 1.5 seconds.
void Battle::beginAfterOpening() {
    if (!talkDataStart_.empty()) {
        setFormation(STEP_START);
        displayUnits(true);
        guideManager().setState(State::STATE_BATTLE_TALK1);
        if (showTalkOver(talkDataStart_, [this] { start(); })) AudioManager::playBgMusic(Resource::RES_MUSIC_BG_TALK);
        return;
    }
    runAction(act::sequence({act::delay(kOpeningDelay), act::call([this] {
                                 guideManager().setState(State::STATE_BATTLE_DOING);
                                 start();
                             })}));
}

bool Battle::showTalkOver(std::vector<TalkItem> lines, Callback<> then) {
    // Read before show(), so that it tells whether a talk was already up. Callers change the music
    // only when none was.
    const bool free = !QTalk::inst;
    QTalk::show(*this, std::move(lines)).onFinished = std::move(then);
    return free;
}

// An opening talk is put on the field at once, while its lines wait for beginAfterOpening(). A
// closing talk is only stored, since the films still have to play on the present field.
void Battle::readTalk(BATTLE_SendBattleTalkResponse talk) {
    if (isFinishedBattle_) return;
    std::vector<TalkItem> lines;
    lines.reserve(talk.lines.size());
    for (const TalkRecord& record : talk.lines) lines.push_back(readTalkItem(record));
    if (talk.step == BATTLE_SendBattleTalkResponse::STEP_START) {
        formationStart_ = FormationSetup{std::move(talk.formation)};
        talkDataStart_ = std::move(lines);
        setFormation(STEP_START);
        displayUnits(true);
        initBg(true);
    } else if (talk.step == BATTLE_SendBattleTalkResponse::STEP_END) {
        formationEnd_ = FormationSetup{std::move(talk.formation)};
        talkDataEnd_ = std::move(lines);
    }
}

// Kept until openBattleResultUI() passes it to the result screen, which gets an empty optional if
// no prize has come by then.
void Battle::gotPrizeBattleLater(BATTLE_SendPrizeResponse prize) {
    prizeData_ = std::move(prize);
}

void Battle::start() {
    AudioManager::playBgMusic(Resource::RES_MUSIC_BG_BATTLE);
    // Puts the fight's formation back after an opening talk may have replaced it; the display that
    // follows swaps the talk's units for fighting ones with their numbers.
    setFormation(STEP_BATTLE);
    displayUnits(false);
    for (BattleSprite* unit : units()) unit->hideName();
    if (films().empty()) return finishFilms();
    startFunc([this] { playFilm(0); }, kFirstFilmDelay, *this);
}

int Battle::battleStar() const {
    return player_->battleStar();
}

int Battle::currRound() const {
    return controls_->currRound();
}

const std::vector<BattleFilm>& Battle::films() const {
    return player_->films();
}

void Battle::playFilm(size_t index) {
    if (skipped_) return;
    player_->play(index);
}

void Battle::playNext(size_t after) {
    if (skipped_) return;
    // With three films, a call after index 1 plays index 2, and a call after index 2 ends the
    // films, as 3 < 3 fails.
    if (after + 1 < films().size()) return playFilm(after + 1);
    finishFilms();
}

void Battle::skip() {
    // Set before the result opens, so that a film still running finds playNext() closed when it
    // ends. The closing talk and the end delay are passed over.
    skipped_ = true;
    openBattleResultUI();
}

void Battle::finishFilms() {
    CtnNode::setSpeed(100);
    scheduleFuncOnce(
        [this] {
            // A skip pressed during the 0.3 seconds of delay has opened the result already;
            // without this test the closing talk would start over it.
            if (isFinishedBattle_) return;
            // The prologue plays before any connection, so no server's closing talk can reach it.
            if (!talkDataEnd_.empty() && !isMovie()) return showClosingTalk();
            openBattleResultUI();
        },
        kEndDelay);
}

void Battle::showClosingTalk() {
    // Where no closing formation is stored, current_ stays and the fight's own units are shown
    // again in talk form.
    setFormation(STEP_END);
    displayUnits(true);
    guideManager().setState(State::STATE_BATTLE_TALK2);
    const bool shown = showTalkOver(talkDataEnd_, [this] {
        guideManager().setState(State::STATE_BATTLE_END);
        openBattleResultUI();
    });
    if (shown) AudioManager::playBgMusic(Resource::RES_MUSIC_BG_TALK);
}

// The finished flag is raised before anything else, and each later call returns on it. From there
// the way parts in three: the prologue goes on to update or login, a won or lost fight gets its
// result screen, and any other verdict leaves the field after a pause.
void Battle::openBattleResultUI() {
    // The result opens once, whether a skip or the last film asks first.
    if (std::exchange(isFinishedBattle_, true)) return;
    controls_->removeSpeed();
    battleTiming().resetPace();
    if (isMovie()) {
        // The prologue's music film lowered the music; the game after it plays at the volume that start-up set.
        AudioManager::setBV(kMusicVolume);
        return shell().startup.showUpdateOrLogin();
    }
    const Verdict result = battleResult();
    if (result != Verdict::Won && result != Verdict::Lost) {
        // A fight that ends without a result screen would hold the player on the field with nothing left to press;
        // after a moment it leads where a lost one's result would have.
        runAction(act::sequence({act::delay(kNoResultPause), act::call([] {
                                     const TakenFight fight = shell().endings.take();
                                     switchToSceneById(
                                         fight.ending.leadsTo.value_or(BattleResult::returnScene(fight.context)));
                                 })}));
        return;
    }
    const auto kind = result == Verdict::Won ? BattleResult::TYPE_SUCCESS : BattleResult::TYPE_FAILURE;
    add<BattleResult>(kind, prizeData_).z(ZORDER_UI).at(0, 0);
}

void Battle::setFormation(Step step) {
    const std::optional<FormationSetup>* stored = step == STEP_START    ? &formationStart_
                                                  : step == STEP_BATTLE ? &formationBattle_
                                                  : step == STEP_END    ? &formationEnd_
                                                                        : &formationMovie_;
    // An empty slot leaves current_ as it was, so a caller may ask for a step that no message has
    // filled.
    if (!*stored) return;
    const Verdict kept = current_.block.battleResult;
    current_ = **stored;
    // A formation marked AsBefore takes over the verdict already known: after a won fight, a
    // closing talk with that mark still leads to the success screen.
    if (current_.block.battleResult == Verdict::AsBefore) current_.block.battleResult = kept;
}

void Battle::setMovieFormation(const FormationSetup& formation, Callback<> shown) {
    // Set before the display, because displayUnits() calls it on the spot when no unit of the
    // formation has to be born.
    bornFinished_ = std::move(shown);
    formationMovie_ = formation;
    setFormation(STEP_MOVIE);
    displayUnits(false);
}

// Rebuilds the whole field from current_. Sprites and flying numbers are all children of the
// battle, so both lists are emptied here; pointers got earlier from findUnit() or units() must not
// be used afterwards.
void Battle::displayUnits(bool talk) {
    for (auto& [id, unit] : units_) {
        if (unit) unit->removeFromParent();
    }
    units_.clear();
    for (Handle<Node>& number : numbers_) {
        if (number) number->removeFromParent();
    }
    numbers_.clear();
    bornAnnounced_ = false;
    if (!talk && !isMovie()) {
        const BattleContext& context = battleContext();
        int* seen = shownCount(context);
        // The count is tested before it is raised. A stage fight not yet passed with a count of 0
        // gets no speed button on this display and leaves the count at 1, so its next display in
        // fight form offers one.
        const bool offered = context.requestBattleType == BattleRequestType::TYPE_AREA ||
                             (context.isStageFight() && context.isPass) || (seen && *seen > 0);
        if (seen && !context.isPass) ++*seen;
        controls_->buildSpeed(offered);
    }
    initUnits(SIDE_LEFT, talk);
    initUnits(SIDE_RIGHT, talk);
    // Told only when both sides are in units_, so that a lookup through findUnit() meets the new
    // display.
    player_->unitsReplaced();
    if (!current_.hasBorns() && bornFinished_) bornFinished_();
}

void Battle::initUnits(Side side, bool talk) {
    const FormationSide& lists = side == SIDE_LEFT ? current_.block.left : current_.block.right;
    const auto& borns = side == SIDE_LEFT ? current_.leftBorns : current_.rightBorns;
    // A unit whose entries are missing is left out, rather than shown with another's.
    for (const FormationUnit& unit : lists.units()) {
        const PositionId id = positionId(side, unit.slot);
        // In its lane's depth from the start: otherwise a unit of an upper lane covers the one below until a film.
        auto& sprite = add<BattleSprite>(unit, id, talk, *this).z(getSpriteZOrder(id)).get();
        units_[id] = sprite;
        // In a talk a unit stands whatever its hp; in a fight one that begins with none lies dead.
        if (talk || unit.hp > 0) {
            sprite.setBattleAction(BattleAction::BATTLE_ACTION_STAND);
        } else {
            sprite.lieDead();
        }
        // Slots count from 1 and the list from 0, so slot 1 reads entry 0. The second argument
        // stays true until a unit has really got a glow.
        if (borns && borns->at(unit.slot - 1)) bornUnit(sprite, !bornAnnounced_);
        if (!talk) addNumbers(sprite);
    }
}

// Hides the unit and lets a glow from the shared pool bring it out at its "hit" frame. The first
// unit with a glow also plays the sound and, one second after its hit, reports the display as
// complete through bornFinished_.
void Battle::bornUnit(BattleSprite& sprite, bool first) {
    sprite.setVisible(false);
    std::vector<Handle<QWidget>>& pool = effects_.find(std::string(SkillRes::find("SINGLE_HUIFU")->path));
    const auto free =
        std::ranges::find_if(pool, [](const Handle<QWidget>& effect) { return effect && !effect->isVisible(); });
    // Hidden glows count as free. When none is left, the unit appears without one.
    if (free == pool.end()) return sprite.setVisible(true);
    auto* glow = dynamic_cast<QArmature*>(free->get());
    glow->setPos(sprite.position);
    glow->setVisible(true);
    glow->setSpeedScale(kBornSpeed);
    glow->play();
    if (first) {
        bornAnnounced_ = true;
        AudioManager::playEffect(SkillRes::find("SND_XIAOQIAO")->path);
    }
    // A handle, not a reference: a new display may remove the sprite before the glow's events
    // arrive.
    Handle<BattleSprite> unit = sprite;
    // Shared by all copies of the handler, so that only the first "hit" frame counts and
    // bornFinished_ is not scheduled again by a later one.
    auto announced = std::make_shared<bool>(false);
    glow->onFrameEvent = [this, unit, first, announced](std::string_view event) {
        if (event.find("hit") == std::string_view::npos || std::exchange(*announced, true)) return;
        if (unit) unit->setVisible(true);
        if (first)
            startFunc(
                [this] {
                    if (bornFinished_) bornFinished_();
                },
                kAfterBorn, *this);
    };
    // A glow whose art lacks its "hit" frame still brings its unit out as it ends, so that no unit stays unseen.
    glow->onMovementEvent = [glow, unit](MovementEvent event) {
        if (event == MovementEvent::Start) return;
        // Hiding the glow also gives it back to the pool for the next search.
        glow->setVisible(false);
        if (unit) unit->setVisible(true);
    };
}

void Battle::addNumbers(BattleSprite& sprite) {
    const Point rest = sprite.position + Point{0, sprite.getHeight()};
    std::vector<Handle<QImageNumberHP26>> red;
    for (int n = 0; n < kRedNumbers; ++n) {
        auto& number = add<QImageNumberHP26>("0").z(kNumberZ).hidden().at(rest);
        red.emplace_back(number);
        // Also listed here because the numbers hang on the battle and not on the sprite; removing
        // the sprite alone would leave its five red ones and the green one behind.
        numbers_.emplace_back(number);
    }
    auto& green = add<QImageNumberMP26>("0").z(kNumberZ).hidden().at(rest);
    numbers_.emplace_back(green);
    sprite.setNumbers(red, green);
}

void Battle::initBg(bool talk) {
    if (battleBgImg_) battleBgImg_->removeFromParent();
    battleBgImg_ = add<QBackground>(current_.block.battleMapId, QBackground::BATTLE_BG_EDGE).z(0).get();
    player_->buildMask();
    displayUnits(talk);
    // A fresh field lifts both brakes, as films would not start while skipped_ was still set.
    isFinishedBattle_ = false;
    skipped_ = false;
    controls_->buildSkip();
    controls_->buildRound(roundCount_);
    controls_->buildBoardButton();
}

void Battle::initBgMovie() {
    if (battleBgImg_) battleBgImg_->removeFromParent();
    battleBgImg_ = add<QBackground>(getBgResName(current_.block.battleMapId)).z(0).get();
    player_->buildMask();
    controls_->removeRound();
}

void Battle::shake(int amplitude) {
    if (battleBgImg_) battleBgImg_->crit2(amplitude);
}

void Battle::initEffects() {
    // The prologue has no stored fight formation and passes null, leaving the films as the source.
    effects_.build(*this, films(), formationBattle_ ? &formationBattle_->block : nullptr, isMovie());
}

// Null both for a position without a unit and for one whose sprite is gone.
BattleSprite* Battle::findUnit(PositionId id) const {
    const Handle<BattleSprite>* unit = findIn(units_, id);
    return unit && *unit ? unit->get() : nullptr;
}

// In the order of the position ids, without sprites that are gone.
std::vector<BattleSprite*> Battle::units() const {
    std::vector<BattleSprite*> all;
    for (const auto& [id, unit] : units_) {
        if (unit) all.push_back(unit.get());
    }
    return all;
}

}  // namespace velmoran
