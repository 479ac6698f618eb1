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

constexpr int kFullRageSkill = 120;
constexpr float kFilmMusicVolume = 0.2f;
constexpr int kCartoonZ = 101;

}  // namespace

FilmPlayer::FilmPlayer(Battle& battle) : battle_(battle) {}

FilmPlayer::~FilmPlayer() = default;

void FilmPlayer::play(size_t index) {
    BattleFilm& film = const_cast<BattleFilm&>(battle_.films().at(index));
    const auto next = [this, index] { battle_.playNext(index); };
    switch (film.type) {
        case BattleFilm::TYPE_ATTACK: {
            ++battle_.battleStar;
            chains_.push_back(std::make_unique<AttackChain>(battle_, film, next));
            return chains_.back()->run();
        }
        case BattleFilm::TYPE_TALK: {
            ++battle_.battleStar;
            QTalk::show(battle_, film.talkData).onFinished = next;
            return;
        }
        case BattleFilm::TYPE_BG_MUSIC:
            AudioManager::setBV(kFilmMusicVolume);
            AudioManager::playBgMusic(film.music);
            return next();
        case BattleFilm::TYPE_FORMATION:
            battle_.bornFinished = next;
            battle_.setMovieFormation(*film.formation);
            return;
        case BattleFilm::TYPE_STARS_BORN: return StarEnding::play(battle_, next);
        case BattleFilm::TYPE_CLEAR_MASK:
            if (battle_.bgmask) battle_.bgmask->removeFromParent();
            return next();
        case BattleFilm::TYPE_CARTOON: {
            auto& cartoon = battle_.add<Cartoon>(battle_).z(kCartoonZ).at(0, 0);
            cartoon.onFinished = next;
            return cartoon.play();
        }
        case BattleFilm::TYPE_NOP: return next();
    }
}

void FilmPlayer::showMask(const BattleFilm& film, AttackChain& chain) {
    if (!film.isSkill() || chain.atkUnit->rage() < kFullRageSkill || !battle_.mask) return;
    battle_.mask->setVisible(true);
    chain.atkUnit->setZ(Battle::MASK_ZORDER + 10);
    for (BattleSprite* target : chain.defUnit) target->setZ(Battle::MASK_ZORDER + 10);
}

void FilmPlayer::hideMask() {
    if (battle_.mask) battle_.mask->setVisible(false);
}

void FilmPlayer::resetZOrders() {
    for (BattleSprite* unit : battle_.units()) unit->setZ(getSpriteZOrder(unit->positionId));
}

void FilmPlayer::playShake(const BattleFilm& film) {
    bool hard = false;
    for (const TargetRecord& target : film.record.targets) {
        if (!target.isHit()) continue;
        if (target.isCrit()) hard = true;
        if (target.isBlocked()) hard = false;
    }
    if (!battle_.battleBgImg) return;
    const BattleSprite* attacker = battle_.findUnit(film.source());
    if (film.isSkill()) {
        if ((attacker && attacker->rage() >= kFullRageSkill) || hard)
            battle_.battleBgImg->crit2(QBackground::BATTLE_BG_EDGE);
    } else if (hard) {
        battle_.battleBgImg->crit2(QBackground::BATTLE_BG_EDGE_SMALL);
    }
}

void FilmPlayer::playSkill(std::string_view skillName, const Callback<>& done) {
    if (skillName.empty()) return done();
    const float W = sw();
    const float H = sh();
    auto& cover = battle_.add<QLayer>(Color{0, 0, 0, 200}).z(51).at(0, 0);
    auto& portrait =
        battle_.add<QImage>(Figure(Figure::kPlayer).portrait()).z(165).opacity(249).at(0, 0, ANCHOR_BOTTOMLEFT);
    portrait.setFlippedX(true);
    const float w = portrait.w();
    const float h = portrait.h();
    std::vector<Handle<QImage>> ghosts;
    for (int n = 1; n <= 3; ++n) {
        auto& ghost = portrait.add<QImage>(portrait.picture())
                          .z(-n)
                          .opacity(160 - 30 * n)
                          .at(-10.0f * n, -10.0f * n, ANCHOR_BOTTOMLEFT);
        ghost.setFlippedX(true);
        ghosts.emplace_back(ghost);
    }
    auto& label = battle_.add<QLabel>(skillName, plain(50, CLR_ITEM_RED).outlined(CLR_EDGE, 2))
                      .z(160)
                      .hidden()
                      .at(755, 400, ANCHOR_TOPCENTER);
    const auto ghostsDo = [ghosts](auto each) {
        return act::call([ghosts, each] {
            for (size_t n = 0; n < ghosts.size(); ++n) {
                if (ghosts[n]) each(*ghosts[n], static_cast<int>(n));
            }
        });
    };
    const auto ghostOut = [ghosts](int n, Point to) {
        return act::call([ghosts, n, to] {
            if (!ghosts[n]) return;
            ghosts[n]->setScale(1);
            ghosts[n]->setVisible(true);
            ghosts[n]->setPos(to);
        });
    };
    Handle<Battle> battle = battle_;
    portrait.runAction(act::sequence({
        act::eased(ease::sineOut, act::moveTo(0.2, {W / 2 - w / 2, H / 2 - h / 2})),
        act::delay(0.1),
        ghostsDo([](QImage& ghost, int) { ghost.setVisible(false); }),
        act::delay(0.1),
        ghostsDo([](QImage& ghost, int n) {
            ghost.setScale(1.1f + 0.1f * static_cast<float>(n));
            ghost.setVisible(true);
        }),
        act::call([battle, &label] {
            if (battle && battle->battleBgImg) battle->battleBgImg->crit2(100);
            AudioManager::playEffect(Resource::RES_SOUND_SPEC_FLASH);
            label.setVisible(true);
            label.runAction(QTypeWriterAction(label, 0.1));
        }),
        // Ten quick hops, and the name has the rest of the second to be typed.
        act::spawn({act::jumpBy(0.2, {0, 0}, 10, 10), act::delay(1)}),
        act::call([&label] { label.setVisible(false); }),
        ghostsDo([](QImage& ghost, int) { ghost.setVisible(false); }),
        act::delay(0.1),
        act::moveTo(0.1, {W / 2 + 100, H / 2}),
        ghostOut(0, {-50, -50}),
        act::moveTo(0.1, {W / 2 + w / 2 + 100, H / 2 + h / 2}),
        ghostOut(1, {-85, -85}),
        act::moveTo(0.1, {W / 2 + w + 100, H / 2 + h}),
        ghostOut(2, {-120, -120}),
        act::moveTo(0.1, {W + w + 100, H + h / 2}),
        act::call([&cover, &label, done] {
            cover.removeFromParent();
            label.removeFromParent();
            done();
        }),
        act::remove(),
    }));
}

}  // namespace velmoran
