/*
 * Builds the prologue's battle from fixed numbers: three formations and the list of films that
 * plays between them. create appends the films in playing order through Films, whose helpers turn
 * a short row into a full record. The texts come from one JSON file, read at the first request and
 * kept; a text that is not there becomes an empty string, so the list has the same films either
 * way. Formations and attacks are tied by their numbers, because a later formation states the hit
 * points that earlier blows left.
 */
#include "features/battle/movie.h"

#include <nlohmann/json.hpp>

#include "content/resource.h"
#include "core/log.h"
#include "core/runtime.h"

namespace velmoran {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kWordsFile = "config/prologue.json";
constexpr int kMap = 44;
constexpr int kLevel = 99;

// Parsed once, on first use. The last argument of parse turns off exceptions: broken text gives a
// discarded value, which is no object and so becomes an empty one, as does a missing file.
const Json& words() {
    static const Json loaded = [] {
        const auto text = runtime().files.read(kWordsFile);
        if (!text) log::fault("{} is missing", kWordsFile);
        Json parsed = Json::parse(text.value_or("{}"), nullptr, false);
        return parsed.is_object() ? parsed : Json::object();
    }();
    return loaded;
}

std::string wordAt(const char* list, size_t index) {
    const Json& all = words();
    // The key is tested first, because operator[] on a const Json must not be given an absent one.
    // An entry that is found has to be a string, or get throws.
    if (!all.contains(list) || index >= all[list].size()) return {};
    return all[list][index].get<std::string>();
}

std::string nameOf(const char* table, int figure) {
    const Json& all = words();
    // JSON keys are text, so figure 62 is looked up as "62".
    const std::string key = std::to_string(figure);
    return all.contains(table) && all[table].contains(key) ? all[table][key].get<std::string>() : std::string();
}

// The tables below fill this by position, so the order of the fields is part of their format. Rows
// may leave out the last two.
struct Unit {
    int slot;
    int32_t hpMax;
    int32_t hp;
    uint8_t rage;
    int32_t figure;
    uint8_t quality = 3;
    bool arrives = false;
};

// borns is written only with withBorns; otherwise it stays without a value, which differs from
// nine times false.
FormationSide sideOf(const std::vector<Unit>& units, std::optional<std::array<bool, 9>>& borns, bool withBorns) {
    std::vector<FormationUnit> placed;
    std::array<bool, 9> arriving{};
    for (const Unit& unit : units) {
        placed.push_back({unit.slot, nameOf("names", unit.figure), unit.hpMax, unit.hp, unit.rage, unit.figure, kLevel,
                          unit.quality, 0});
        // Slots count from 1 to 9 and the array from 0, so slot 9 sets entry 8; any other slot
        // throws.
        arriving.at(unit.slot - 1) = unit.arrives;
    }
    if (withBorns) borns = arriving;
    return FormationSide::of(placed);
}

// Both sides get their arrival flags or neither does.
FormationSetup formation(int number, const std::vector<Unit>& left, const std::vector<Unit>& right, bool withBorns) {
    FormationSetup setup;
    setup.block = {
        .battleID = number, .battleType = BattleType::TYPE_MONSTER, .battleResult = Verdict::None, .battleMapId = kMap};
    setup.block.left = sideOf(left, setup.leftBorns, withBorns);
    setup.block.right = sideOf(right, setup.rightBorns, withBorns);
    return setup;
}

/// The heroes of the first wave.
const std::vector<Unit> kHeroes{
    {1, 320466, 320466, 100, 62},  {2, 289976, 289976, 100, 311},  {4, 173994, 173994, 100, 169},
    {6, 253784, 253784, 100, 168}, {8, 1000000, 1000000, 100, 14},
};

struct Films {
    std::vector<BattleFilm> list;
    // The next entry of "skills". Names are handed out in the order of the createAttack calls, so
    // an attack inserted in between shifts the names of those after it.
    size_t skills = 0;

    // Numbers other than 1 and 2 give the third formation.
    void createFormation(int n) {
        BattleFilm film = BattleFilm::of(BattleFilm::TYPE_FORMATION);
        film.formation = n == 1 ? Movie::initFormation1() : n == 2 ? Movie::initFormation2() : Movie::initFormation3();
        list.push_back(std::move(film));
    }

    // All lines given go into one film. Voices count from 1: voice 3 takes entry 2 of "lines" and
    // the sound file that ends in 3.
    void talk(const std::vector<std::tuple<int, int, int, float>>& lines) {
        std::vector<TalkItem> items;
        items.reserve(lines.size());
        for (const auto& [position, figure, voice, seconds] : lines) {
            items.push_back({.name = nameOf("speakers", figure),
                             .iconId = figure,
                             .content = wordAt("lines", static_cast<size_t>(voice - 1)),
                             .position = position,
                             .voice = "voices/dub/first_battle_" + std::to_string(voice) + ".mp3",
                             .voicetime = seconds});
        }
        list.push_back(BattleFilm::talk(std::move(items)));
    }

    // All targets share one damage and one rage. Damage is given as a positive number and stored
    // negative, since a record holds the change of hit points: 87960 becomes -87960.
    void createAttack(int source, FilmLocation location, uint8_t sourceMp, uint8_t rage, int skill, AttackBound bound,
                      const std::vector<PositionId>& targets, int32_t damage, int8_t round) {
        FilmRecord record{.source = static_cast<PositionId>(source),
                          .location = location,
                          .sourceMp = sourceMp,
                          .skill = {wordAt("skills", skills++), skill, bound},
                          .huiHeShu = round};
        for (const PositionId target : targets) {
            record.targets.push_back({.id = target, .damage = -damage, .rage = rage, .state = STATUS_NULL});
        }
        list.push_back(BattleFilm::attack(std::move(record)));
    }
};

}  // namespace

// The heroes stand at full strength and nobody arrives, so no flags are set.
FormationSetup Movie::initFormation1() {
    return formation(1, kHeroes,
                     {{1, 87960, 87960, 50, 5},
                      {2, 39679, 39679, 50, 58},
                      {4, 103999, 103999, 50, 326},
                      {6, 105000, 105000, 50, 16},
                      {8, 1000000, 1000000, 50, 288, 4}},
                     false);
}

// The state after the first wave: the hero in slot 1 has 320466 - 31209 - 53100 - 36775 = 199382
// left. The fallen keep their rows with 0, and slots 3, 5, 7 and 9 on the right arrive. A changed
// damage in create needs its change here too.
FormationSetup Movie::initFormation2() {
    return formation(2,
                     {{1, 320466, 199382, 25, 62},
                      {2, 289976, 221992, 25, 311},
                      {4, 173994, 106010, 25, 169},
                      {6, 253784, 177330, 50, 168},
                      {8, 1000000, 877038, 25, 14}},
                     {{1, 87960, 0, 0, 5},
                      {2, 39679, 0, 0, 58},
                      {3, 500000, 500000, 100, 211, 3, true},
                      {4, 103999, 0, 0, 326},
                      {5, 500000, 500000, 100, 234, 3, true},
                      {6, 105000, 0, 0, 16},
                      {7, 500000, 500000, 100, 183, 3, true},
                      {8, 1000000, 500000, 100, 288, 4},
                      // It starts above its maximum, as the story has it; the bar shows it full.
                      {9, 500000, 831942, 100, 220, 3, true}},
                     true);
}

// Now the left side gets its help, in slots 3, 5, 7 and 9. The helpers on the right are already
// there, so none of that side is marked as arriving.
FormationSetup Movie::initFormation3() {
    return formation(3,
                     {{1, 320466, 0, 0, 62},
                      {2, 289976, 0, 0, 311},
                      {3, 500000, 500000, 50, 166, 3, true},
                      {4, 173994, 0, 0, 169},
                      {5, 500000, 500000, 50, 283, 3, true},
                      {6, 253784, 0, 0, 168},
                      {7, 1000000, 1000000, 50, 308, 3, true},
                      {8, 500000, 467521, 0, 14},
                      {9, 1000000, 500000, 50, 238, 3, true}},
                     {{1, 87960, 0, 0, 5},
                      {2, 39679, 0, 0, 58},
                      {3, 500000, 455368, 50, 211},
                      {4, 103999, 0, 0, 326},
                      {5, 500000, 407099, 50, 234},
                      {6, 105000, 0, 0, 16},
                      {7, 500000, 464617, 50, 183},
                      {8, 1000000, 831942, 50, 288, 4},
                      {9, 500000, 434643, 75, 220}},
                     true);
}

std::vector<std::string> Movie::captions() {
    return {wordAt("captions", 0), wordAt("captions", 1)};
}

// Positions on the left are the slots 1 to 9, those on the right 128 more: 129 is slot 1 there,
// 136 slot 8.
std::vector<BattleFilm> Movie::create() {
    constexpr int L = TalkItem::DIR_LEFT;
    constexpr int R = TalkItem::DIR_RIGHT;
    constexpr auto kToTarget = LOCATION_TARGET;
    constexpr auto kInPlace = LOCATION_ORI;
    // The left slots that kHeroes fills; help comes into the others later.
    const std::vector<PositionId> firstWave{1, 2, 4, 6, 8};
    Films films;
    films.createFormation(1);
    // The cover is lifted only after the cartoon, which therefore plays over black.
    films.list.push_back(BattleFilm::of(BattleFilm::TYPE_CARTOON));
    films.list.push_back(BattleFilm::of(BattleFilm::TYPE_CLEAR_MASK));
    BattleFilm music = BattleFilm::of(BattleFilm::TYPE_BG_MUSIC);
    music.music = std::string(Resource::RES_MUSIC_BG_BATTLE.view());
    films.list.push_back(std::move(music));
    films.talk({{R, 147, 1, 5.2f}, {L, 13, 2, 3}});
    films.createAttack(1, kToTarget, 100, 125, 4, ATTACK_BOUND_SINGLE, {129}, 87960, 2);
    films.createAttack(130, kToTarget, 0, 0, 62, ATTACK_BOUND_ALL, firstWave, 31209, 2);
    films.talk({{L, 152, 3, 2.5f}});
    // This fells 130, which has just 39679, and leaves 132 with 103999 - 39679 = 64320 and 134
    // with 65321, exactly what the later blows of heroes 4 and 6 take.
    films.createAttack(2, kToTarget, 0, 125, 198, ATTACK_BOUND_ALL, {130, 132, 134, 136}, 39679, 2);
    films.createAttack(132, kToTarget, 0, 125, 18, ATTACK_BOUND_SINGLE, {1}, 53100, 2);
    films.talk({{L, 1, 4, 4}});
    films.createAttack(4, kToTarget, 0, 100, 3, ATTACK_BOUND_SINGLE, {132}, 64320, 2);
    films.talk({{L, 0, 5, 2}});
    films.createAttack(6, kToTarget, 0, 100, 5, ATTACK_BOUND_SINGLE, {134}, 65321, 2);
    films.talk({{L, 21, 6, 5.5f}});
    films.createAttack(136, kInPlace, 0, 25, 168, ATTACK_BOUND_ALL, firstWave, 36775, 2);
    films.createAttack(8, kInPlace, 0, 0, 8, ATTACK_BOUND_ALL, {136}, 45102, 2);
    films.talk({{R, 147, 7, 5.3f}});
    films.createFormation(2);
    // Hero 4 has exactly 106010 left and falls here.
    films.createAttack(131, kInPlace, 0, 75, 163, ATTACK_BOUND_ALL, firstWave, 106010, 2);
    // Hero 2 falls: 221992 - 106010 - 115982 = 0. The next film does the same to hero 1, with
    // 199382 - 106010 - 93372.
    films.createAttack(137, kToTarget, 0, 100, 110, ATTACK_BOUND_LINE, {2}, 115982, 2);
    films.createAttack(135, kInPlace, 0, 50, 147, ATTACK_BOUND_LINE, {1}, 93372, 2);
    films.createAttack(133, kInPlace, 0, 50, 148, ATTACK_BOUND_ALL, {2, 6, 8}, 71320, 2);
    films.createAttack(136, kInPlace, 0, 0, 168, ATTACK_BOUND_ALL, {8}, 138815, 2);
    films.talk({{R, 147, 8, 6.1f}, {L, 21, 9, 3}});
    films.createFormation(3);
    films.talk({{L, 21, 10, 3.7f}, {R, 147, 11, 6.2f}});
    // More than the largest hit points on the left, 1000000, so nobody there is left standing.
    films.createAttack(136, kInPlace, 0, 0, 10000, ATTACK_BOUND_ALL, {3, 5, 7, 9, 8}, 9999999, 3);
    films.list.push_back(BattleFilm::of(BattleFilm::TYPE_STARS_BORN));
    // The list is a member of a local, which return would copy without the move.
    return std::move(films.list);
}

}  // namespace velmoran
