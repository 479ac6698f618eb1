/*
 * Runs a battle's films one after another and draws the field effects that attacks ask for. play
 * starts one film and hands it a callback that asks the battle for the next, so the list drives
 * itself. That callback carries the number of its list and falls silent once setFilms has put in
 * another. Attacks outlive their turn: their chains stay stored, and the lists they came from are
 * kept with them. Darkening, cover and splash are nodes held by handle and ranked by their z
 * values.
 */
#include "features/battle/film_player.h"

#include "content/colors.h"
#include "engine/actions.h"
#include "features/battle/attack_chain.h"
#include "features/battle/battle.h"
#include "features/battle/battle_field.h"
#include "features/battle/cartoon.h"
#include "features/battle/star_ending.h"
#include "model/player.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/talk.h"
#include "ui/type_writer.h"

namespace velmoran {
namespace {

// From this rage up a skill darkens the field and gives the wide shake, even when it hit nobody.
constexpr int kFullRageSkill = 120;
constexpr float kFilmMusicVolume = 0.2f;
// One above kCoverZ, so the cartoon plays in front of the black cover while that still hides the
// field.
constexpr int kCartoonZ = 101;
constexpr Color kMaskColor{0, 0, 0, 160};
constexpr int kCoverZ = 100;
// The splash: its cover, just above the darkening, the name under the portrait, and the jolt as the name appears.
constexpr int kSplashCoverZ = Battle::MASK_ZORDER + 1;
constexpr int kSplashNameZ = 160;
constexpr int kPortraitZ = 165;
// sweep names ghosts 0, 1 and 2 by index, so a lower count would read past the end of the list.
constexpr int kGhosts = 3;
constexpr int kSplashShake = 100;

using Ghosts = std::vector<Handle<QImage>>;

/// What the splash shows. Its actions reach each part by handle, so a part gone before them is passed over.
struct Splash {
    Handle<QLayer> cover;
    Handle<QImage> portrait;
    Ghosts ghosts;
    Handle<QLabel> label;
};

// The ghosts are children of the portrait: their positions are offsets from it, and they travel
// and vanish with it.
Splash showSplash(Node& field, std::string_view skillName) {
    Splash splash;
    splash.cover = field.add<QLayer>(Color{0, 0, 0, 200}).z(kSplashCoverZ).at(0, 0);
    auto& portrait =
        field.add<QImage>(Figure(Figure::kPlayer).portrait()).z(kPortraitZ).opacity(249).at(0, 0, ANCHOR_BOTTOMLEFT);
    portrait.setFlippedX(true);
    splash.portrait = portrait;
    for (int n = 1; n <= kGhosts; ++n) {
        // Ghost 1 gets opacity 130 and an offset of -10 on both axes, ghost 3 opacity 70 and -30.
        auto& ghost = portrait.add<QImage>(portrait.picture())
                          .z(-n)
                          .opacity(160 - 30 * n)
                          .at(-10.0f * n, -10.0f * n, ANCHOR_BOTTOMLEFT);
        ghost.setFlippedX(true);
        splash.ghosts.emplace_back(ghost);
    }
    splash.label = field.add<QLabel>(skillName, plain(50, CLR_ITEM_RED).outlined(CLR_EDGE, 2))
                       .z(kSplashNameZ)
                       .hidden()
                       .at(755, 400, ANCHOR_TOPCENTER);
    return splash;
}

// The handles are tested when the action runs, not when it is built. As a plain function pointer,
// `each` can only be a function or a lambda without captures.
Action eachGhost(Ghosts ghosts, void (*each)(QImage& ghost, int nearestFirst)) {
    return act::call([ghosts = std::move(ghosts), each] {
        for (size_t n = 0; n < ghosts.size(); ++n) {
            if (ghosts[n]) each(*ghosts[n], static_cast<int>(n));
        }
    });
}

// The unnamed number is there to fit the signature eachGhost calls.
void hideGhost(QImage& ghost, int) {
    ghost.setVisible(false);
}

/// A ghost at its own size again, left behind at `offset` as the portrait moves on.
Action leaveGhost(const Handle<QImage>& ghost, Point offset) {
    return act::call([ghost, offset] {
        if (!ghost) return;
        ghost->setScale(1);
        ghost->setVisible(true);
        ghost->setPos(offset);
    });
}

/// The portrait's flight, by its bottom left corner: into the middle, a hop while the name is typed, and out past the
/// top right corner, leaving its ghosts behind one by one.
Action sweep(const Splash& splash, const Handle<Battle>& battle, Callback<> done) {
    // With W 1000 and w 400 the first stop is x 300, which centres the portrait. The steps last
    // 0.2 + 0.1 + 0.1 + 1 + 0.1 + 4 x 0.1 = 1.9 s.
    const float W = sw();
    const float H = sh();
    // The size is read while the sequence is built, so the portrait must still exist at this call.
    const float w = splash.portrait->w();
    const float h = splash.portrait->h();
    const Ghosts& ghosts = splash.ghosts;
    const Handle<QLabel> label = splash.label;
    return act::sequence({
        act::eased(ease::sineOut, act::moveTo(0.2, {W / 2 - w / 2, H / 2 - h / 2})),
        act::delay(0.1),
        eachGhost(ghosts, hideGhost),
        act::delay(0.1),
        eachGhost(ghosts,
                  [](QImage& ghost, int n) {
                      // Here n counts from 0, so the ghosts swell to 1.1, 1.2 and 1.3, the
                      // hindmost most.
                      ghost.setScale(1.1f + 0.1f * static_cast<float>(n));
                      ghost.setVisible(true);
                  }),
        act::call([battle, label] {
            if (battle) battle->shake(kSplashShake);
            AudioManager::playEffect(Resource::RES_SOUND_SPEC_FLASH);
            if (!label) return;
            label->setVisible(true);
            label->runAction(QTypeWriterAction(*label, 0.1));
        }),
        // Ten quick hops, and the name has the rest of the second to be typed.
        act::spawn({act::jumpBy(0.2, {0, 0}, 10, 10), act::delay(1)}),
        act::call([label] {
            if (label) label->setVisible(false);
        }),
        eachGhost(ghosts, hideGhost),
        act::delay(0.1),
        act::moveTo(0.1, {W / 2 + 100, H / 2}),
        leaveGhost(ghosts[0], {-50, -50}),
        act::moveTo(0.1, {W / 2 + w / 2 + 100, H / 2 + h / 2}),
        leaveGhost(ghosts[1], {-85, -85}),
        act::moveTo(0.1, {W / 2 + w + 100, H / 2 + h}),
        leaveGhost(ghosts[2], {-120, -120}),
        act::moveTo(0.1, {W + w + 100, H + h / 2}),
        act::call([cover = splash.cover, label, done = std::move(done)] {
            // Cover and name are gone before done runs; the portrait goes one step later and takes
            // its ghosts along.
            if (cover) cover->removeFromParent();
            if (label) label->removeFromParent();
            done();
        }),
        act::remove(),
    });
}

}  // namespace

FilmPlayer::FilmPlayer(Battle& battle) : battle_(battle) {}

// Defined here, where AttackChain is complete: the header only declares it, and unique_ptr needs
// the full type to delete one.
FilmPlayer::~FilmPlayer() = default;

void FilmPlayer::setFilms(std::vector<BattleFilm> films) {
    // Moved whole, a list keeps its films where its attacks point at them.
    if (!chains_.empty()) replaced_.push_back(std::move(films_));
    films_ = std::move(films);
    // From here on, callbacks made for the list before no longer match and do nothing.
    ++list_;
    // SkillEffect compares this count with the size of the present list to know the last blow, so
    // both must start anew together.
    battleStar_ = 0;
}

// Music, the lifting of the cover and NOP call next before this returns; the other kinds hand it
// on. An index past the end throws.
void FilmPlayer::play(size_t index) {
    BattleFilm& film = films_.at(index);
    const auto next = [this, index, list = list_] {
        if (list == list_) battle_.playNext(index);
    };
    switch (film.type) {
        case BattleFilm::TYPE_ATTACK: {
            // Counted before the chain runs, so this film's own blows already see it in
            // battleStar().
            ++battleStar_;
            // Each chain has its own allocation, so it stays where it is when the vector grows.
            chains_.push_back(std::make_unique<AttackChain>(battle_, film, next));
            return chains_.back()->run();
        }
        case BattleFilm::TYPE_TALK: {
            ++battleStar_;
            QTalk::show(battle_, film.talkData).onFinished = next;
            return;
        }
        case BattleFilm::TYPE_BG_MUSIC:
            AudioManager::setBV(kFilmMusicVolume);
            AudioManager::playBgMusic(film.music);
            return next();
        case BattleFilm::TYPE_FORMATION: return battle_.setMovieFormation(*film.formation, next);
        case BattleFilm::TYPE_STARS_BORN: return StarEnding::play(battle_, next);
        case BattleFilm::TYPE_CLEAR_MASK:
            if (bgmask_) bgmask_->removeFromParent();
            return next();
        case BattleFilm::TYPE_CARTOON: {
            auto& cartoon = battle_.add<Cartoon>(battle_).z(kCartoonZ).at(0, 0);
            // Set before play, so that even a cartoon that ended at once would move the list on.
            cartoon.onFinished = next;
            return cartoon.play();
        }
        case BattleFilm::TYPE_NOP: return next();
    }
}

void FilmPlayer::unitsReplaced() {
    for (const std::unique_ptr<AttackChain>& chain : chains_) chain->leaveIfGone();
}

// The mask of the field before is taken away first, or two would lie on each other and darken
// twice.
void FilmPlayer::buildMask() {
    if (mask_) mask_->removeFromParent();
    mask_ = battle_.add<QLayer>(kMaskColor).z(Battle::MASK_ZORDER).hidden().at(0, 0);
}

void FilmPlayer::buildCover() {
    bgmask_ = battle_.add<QLayer>(kBlack).z(kCoverZ).at(0, 0);
}

// Rage is read at this moment: 120 passes, 119 does not. Attacker and targets rise to the same z
// above the mask, and hideMask does not put them back; resetZOrders does.
void FilmPlayer::showMask(const BattleFilm& film, const AttackChain& chain) {
    const BattleSprite* attacker = chain.atkUnit().get();
    if (!film.isSkill() || !attacker || attacker->rage() < kFullRageSkill || !mask_) return;
    mask_->setVisible(true);
    chain.atkUnit()->setZ(Battle::MASK_ZORDER + 10);
    for (const Handle<BattleSprite>& target : chain.defUnit()) {
        if (target) target->setZ(Battle::MASK_ZORDER + 10);
    }
}

void FilmPlayer::hideMask() {
    if (mask_) mask_->setVisible(false);
}

void FilmPlayer::resetZOrders() {
    for (BattleSprite* unit : battle_.units()) unit->setZ(getSpriteZOrder(unit->positionId));
}

// A blocked crit is no hard blow. Among several targets the last hit that was a crit or a block
// decides, and plain hits change nothing: crit then plain stays hard, crit then block does not.
void FilmPlayer::playShake(const BattleFilm& film) {
    bool hard = false;
    for (const TargetRecord& target : film.record.targets) {
        if (!target.isHit()) continue;
        if (target.isCrit()) hard = true;
        if (target.isBlocked()) hard = false;
    }
    const BattleSprite* attacker = battle_.findUnit(film.source());
    if (film.isSkill()) {
        if ((attacker && attacker->rage() >= kFullRageSkill) || hard) battle_.shake(QBackground::BATTLE_BG_EDGE);
    } else if (hard) {
        battle_.shake(QBackground::BATTLE_BG_EDGE_SMALL);
    }
}

void FilmPlayer::playSkill(std::string_view skillName, Callback<> done) {
    // Set even for an empty name, which shows nothing and calls done at once.
    isPlaySkill_ = true;
    if (skillName.empty()) return done();
    const Splash splash = showSplash(battle_, skillName);
    splash.portrait->runAction(sweep(splash, battle_, std::move(done)));
}

}  // namespace velmoran
