/*
 * Turns the skill table's JSON into one look per skill id: the paths of effect and explosion,
 * their shapes, the sounds and the way the sprite plays. The first SkillCfg::find reads the file
 * through load, unless load has been called before, and later lookups use the rows kept in memory.
 * For each row, effect keys become paths, the tuning table adds scale, speeds, direction and
 * sounds, and a shape that the row does not name is derived from the effect's key. Unreadable JSON
 * and unknown effect keys are logged rather than thrown.
 */
#include "content/skill_cfg.h"

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "core/lookup.h"
#include "core/runtime.h"

namespace velmoran {
namespace {

using enum EffectType;
using enum ForceDir;

constexpr std::string_view kTableFile = "config/skill_looks.json";

// Change the count along with the rows: too small a count does not compile, and too large a one
// leaves entries with an empty key. Two keys may share a path, as SINGLE_DAJIJINENG and
// SINGLE_DAJI do, but their group words must then agree, because shapes are stored by path and the
// later key would overwrite the earlier one.
constexpr std::array<SkillRes, 58> kEffects{{
    {"SINGLE_LIGHTING", "skill_effects/leiguang.ExportJson"},
    {"SINGLE_THORN", "skill_effects/Thorn.ExportJson"},
    {"SINGLE_LIGHT", "skill_effects/shoushenciji.ExportJson"},
    {"SINGLE_KAN", "skill_effects/kan.ExportJson"},
    {"SINGLE_CI", "skill_effects/ci.ExportJson"},
    {"SINGLE_ZA", "skill_effects/za.ExportJson"},
    {"SINGLE_HUIFU", "skill_effects/dantihuifu.ExportJson"},
    {"SINGLE_FIRE_BALL_EXPLODE", "skill_effects/baozha.ExportJson"},
    {"SINGLE_ICE_RAIN_EXPLODE", "skill_effects/bingzhubaopo.ExportJson"},
    {"SINGLE_DOUHUANG_NV", "skill_effects/03douhuangnv.ExportJson"},
    {"SINGLE_XIAOLONGNV", "skill_effects/09xiaolongnvjineng.ExportJson"},
    {"SINGLE_NIUMOWANG", "skill_effects/15niumowangjineng.ExportJson"},
    {"SINGLE_XIAOBAILONG", "skill_effects/11xiaobailongjineng01.ExportJson"},
    {"SINGLE_HEISHANLAOYAO", "skill_effects/18heishanlaoyaojineng.ExportJson"},
    {"SINGLE_WUSHEN", "skill_effects/22wushenjineng01.ExportJson"},
    {"SINGLE_TANGSENG", "skill_effects/Blackd hole.ExportJson"},
    {"SINGLE_DONGZHUOJINENG", "skill_effects/dongzhuojineng.ExportJson"},
    {"SINGLE_ZHANGFEIJINENG", "skill_effects/37zhangfeijineng.ExportJson"},
    {"SINGLE_LVBUJINENG", "skill_effects/41lvbujineng.ExportJson"},
    {"SINGLE_MACHAOJINENG", "skill_effects/42machaojineng.ExportJson"},
    {"SINGLE_HUAMULANJINENG", "skill_effects/43huamulanjineng.ExportJson"},
    {"SINGLE_XIAOBAILONGJINENG", "skill_effects/44xiaobailongjineng.ExportJson"},
    {"SINGLE_ERLANGSHENJINENG", "skill_effects/45erlangshenjineng.ExportJson"},
    {"SINGLE_DAJIJINENG", "skill_effects/49dajijineng.ExportJson"},
    {"SINGLE_DAJI", "skill_effects/49dajijineng.ExportJson"},
    {"SINGLE_CHANG_E", "skill_effects/47changejineng.ExportJson"},
    {"ROW_FIREWALL", "skill_effects/firewall.ExportJson"},
    {"ROW_HENGSAO", "skill_effects/quntishouji.ExportJson"},
    {"COLUMN_FIRE", "skill_effects/wlgcq.ExportJson"},
    {"COLUMN_SHAHESHANG", "skill_effects/07shaheshang.ExportJson"},
    {"COLUMN_DOUHUANG_NAN", "skill_effects/02douhuangnan.ExportJson"},
    {"COLUMN_GUANYU", "skill_effects/13guanyujineng.ExportJson"},
    {"COLUMN_YUMIANHULI", "skill_effects/14yumianhulijineng.ExportJson"},
    {"COLUMN_HUANGYUEYING", "skill_effects/19huangyueyingjineng.ExportJson"},
    {"COLUMN_DAQIAO", "skill_effects/21daqiaojineng.ExportJson"},
    {"COLUMN_YANCHIXIA", "skill_effects/35yanchixiajineng.ExportJson"},
    {"COLUMN_WANYAOHUANG", "skill_effects/40wanyaohuangjineng.ExportJson"},
    {"COLUMN_NEZHA", "skill_effects/48nezhajineng.ExportJson"},
    {"ALL_KNIFE_BLUE", "skill_effects/Knife light.ExportJson"},
    {"ALL_KNIFE_RED", "skill_effects/quntidaoguang.ExportJson"},
    {"ALL_BAIGUJING", "skill_effects/06baigujingjineng.ExportJson"},
    {"ALL_ZIXIAXIANZI", "skill_effects/08zixiaxianzitexiao.ExportJson"},
    {"ALL_TIANSHI", "skill_effects/04tianshijineng.ExportJson"},
    {"ALL_SUNWUKONG", "skill_effects/10sunwukong.ExportJson"},
    {"ALL_YANLUOWANG", "skill_effects/17yanluowangjineng01.ExportJson"},
    {"ALL_DONGHUANGZHONG", "skill_effects/36donghuangzhong.ExportJson"},
    {"PROJECTILE_BOMB", "skill_effects/Bomb.ExportJson"},
    {"PROJECTILE_METAL_ARROW", "projectile/arrow.pvr.ccz"},
    {"PROJECTILE_LIGHT_ARROW", "projectile/light_arrow.pvr.ccz"},
    {"PROJECTILE_FIRE_RAIN", "projectile/blue_fire.pvr.ccz"},
    {"PROJECTILE_FIRE_BALL", "skill_effects/huoqiu.ExportJson"},
    {"PROJECTILE_ICE_RAIN", "skill_effects/bingzhu.ExportJson"},
    {"PROJECTILE_TIANSHI", "projectile/tianshi_01.png"},
    {"LINE_MOON_CUT", "skill_effects/crescent moon.ExportJson"},
    {"LINE_ZHUBAJIE", "skill_effects/12zhubajiejineng02.ExportJson"},
    {"LINE_TIESHANGONGZHU", "skill_effects/16tieshangongzhujineng.ExportJson"},
    {"LINE_HUAMULAN", "skill_effects/16huamulan.ExportJson"},
    {"BIGLINE_MOON_CUT", "skill_effects/01dadaofeng.ExportJson"},
}};

// The tunings and the "sound" field of a table row name these keys. The SND_ prefix keeps them
// apart from the effect keys, which matters because SkillRes::find searches both tables.
constexpr std::array<SkillRes, 27> kSounds{{
    {"SND_HENGSAO", "audios/sound_skill_max_1.mp3"},
    {"SND_BAIGUJING", "skill_sound/skill_baigujing.mp3"},
    {"SND_CAOCAO", "skill_sound/skill_caocao.mp3"},
    {"SND_CI", "skill_sound/skill_ci.mp3"},
    {"SND_COMMON_KNIFE", "skill_sound/skill_common_knife.mp3"},
    {"SND_DANTI", "skill_sound/skill_danti.mp3"},
    {"SND_DAQIAO", "skill_sound/skill_daqiao.mp3"},
    {"SND_DOUHUANG", "skill_sound/skill_douhuang.mp3"},
    {"SND_GUANYU", "skill_sound/skill_guanyu.mp3"},
    {"SND_HEISHANLAOYAO", "skill_sound/skill_heishanlaoyao.mp3"},
    {"SND_HUANGZHONG_EMIT", "skill_sound/skill_huangzhong_emit.mp3"},
    {"SND_HUANGZHONG_HIT", "skill_sound/skill_huangzhong_hit.mp3"},
    {"SND_LIGHTING", "skill_sound/skill_lighting.mp3"},
    {"SND_NEZHA", "skill_sound/skill_nezha.mp3"},
    {"SND_NIUMOWANG", "skill_sound/skill_niumowang.mp3"},
    {"SND_SUNWUKONG", "skill_sound/skill_sunwukong.mp3"},
    {"SND_TIANSHI", "skill_sound/skill_tianshi.mp3"},
    {"SND_TIESHANGONGZHU", "skill_sound/skill_tieshangongzhu.mp3"},
    {"SND_WUSHEN", "skill_sound/skill_wushen.mp3"},
    {"SND_XIAOBAILONG", "skill_sound/skill_xiaobailong.mp3"},
    {"SND_XIAOLONGNV", "skill_sound/skill_xiaolongnv.mp3"},
    {"SND_XIAOQIAO", "skill_sound/skill_xiaoqiao.mp3"},
    {"SND_ZHAOYUN", "skill_sound/skill_zhaoyun.mp3"},
    {"SND_DIAOCHAN", "skill_sound/skill_douhuangnv.mp3"},
    {"SND_DONGHUANGZHONG", "skill_sound/skill_wanyaohuangjineng.mp3"},
    {"SND_JINGGUZHOU", "skill_sound/skill_tangsengjineng.mp3"},
    {"SND_ZHANGFEI", "skill_sound/skill_zhangfeijineng.mp3"},
}};

/// What an effect file does to the sprite that plays it, and how its hits sound.
struct Tuning {
    // A key of kEffects, not a path, so two keys that play the same file can still be tuned
    // differently.
    std::string_view key;
    float scale, speed, linespeed;
    ForceDir dir;
    // Keys of kSounds, which soundPath turns into paths. An empty key ends as an empty path.
    std::string_view sound, soundFlying;
};

// An effect without a row here, such as COLUMN_NEZHA, keeps the defaults of SkillCfg and has no
// sound but the one its table row names. The PROJECTILE_ rows are the only ones with a flying
// sound, and the LINE_ rows the only ones whose linespeed is not 1.
constexpr std::array<Tuning, 46> kTunings{{
    {"SINGLE_LIGHTING", 1.5, 0.4, 1, UP, "SND_LIGHTING", ""},
    {"SINGLE_THORN", 1, 1, 1, UP, "SND_COMMON_KNIFE", ""},
    {"SINGLE_LIGHT", 1, 1, 1, DOWN, "SND_DANTI", ""},
    {"SINGLE_KAN", 1, 1, 1, BACK, "SND_COMMON_KNIFE", ""},
    {"SINGLE_CI", 1, 1, 1, BACK, "SND_CI", ""},
    {"SINGLE_ZA", 1, 1, 1, DOWN, "SND_DANTI", ""},
    {"SINGLE_HUIFU", 1, 1, 1, DOWN, "SND_XIAOQIAO", ""},
    {"SINGLE_FIRE_BALL_EXPLODE", 1, 1, 1, DOWN, "SND_CAOCAO", ""},
    {"SINGLE_ICE_RAIN_EXPLODE", 1, 1, 1, BACK, "SND_CI", ""},
    {"COLUMN_DOUHUANG_NAN", 1.2, 2, 1, BACK, "SND_DOUHUANG", ""},
    {"SINGLE_DOUHUANG_NV", 1.2, 1.8, 1, BACK, "SND_DIAOCHAN", ""},
    {"SINGLE_XIAOLONGNV", 1, 0.8, 1, UP, "SND_XIAOLONGNV", ""},
    {"SINGLE_NIUMOWANG", 1, 0.8, 1, DOWN, "SND_NIUMOWANG", ""},
    {"SINGLE_XIAOBAILONG", 1, 1, 1, BACK, "SND_XIAOBAILONG", ""},
    {"ROW_FIREWALL", 1, 1, 1, UP, "SND_NEZHA", ""},
    {"ROW_HENGSAO", 1, 1, 1, BACK, "SND_COMMON_KNIFE", ""},
    {"COLUMN_FIRE", 1, 1, 1, BACK, "SND_CI", ""},
    {"COLUMN_SHAHESHANG", 2, 0.6, 1, BACK, "SND_ZHAOYUN", ""},
    {"COLUMN_GUANYU", 1.5, 0.6, 1, BACK, "SND_GUANYU", ""},
    {"COLUMN_YUMIANHULI", 1.5, 0.6, 1, BACK, "SND_ZHAOYUN", ""},
    {"ALL_KNIFE_BLUE", 1, 1, 1, DOWN, "SND_CI", ""},
    {"ALL_KNIFE_RED", 1, 1, 1, DOWN, "SND_CI", ""},
    {"ALL_BAIGUJING", 1, 0.6, 1, UP, "SND_BAIGUJING", ""},
    {"ALL_ZIXIAXIANZI", 1.3, 0.8, 1, DOWN, "SND_XIAOQIAO", ""},
    {"ALL_TIANSHI", 1.2, 0.6, 1, DOWN, "SND_DIAOCHAN", ""},
    {"ALL_SUNWUKONG", 2, 0.8, 1, BACK, "SND_SUNWUKONG", ""},
    {"PROJECTILE_BOMB", 1, 1, 1, UP, "SND_DANTI", "SND_HUANGZHONG_EMIT"},
    {"PROJECTILE_METAL_ARROW", 1, 1, 1, BACK, "SND_HUANGZHONG_HIT", "SND_HUANGZHONG_EMIT"},
    {"PROJECTILE_LIGHT_ARROW", 1, 1, 1, BACK, "SND_HUANGZHONG_HIT", "SND_HUANGZHONG_EMIT"},
    {"PROJECTILE_FIRE_RAIN", 1, 1, 1, DOWN, "SND_CAOCAO", "SND_HUANGZHONG_EMIT"},
    {"PROJECTILE_FIRE_BALL", 1, 1, 1, DOWN, "SND_CAOCAO", "SND_HUANGZHONG_EMIT"},
    {"PROJECTILE_ICE_RAIN", 1, 1, 1, DOWN, "SND_CI", "SND_HUANGZHONG_EMIT"},
    {"PROJECTILE_TIANSHI", 1, 1, 1, DOWN, "SND_DIAOCHAN", "SND_HUANGZHONG_EMIT"},
    {"LINE_MOON_CUT", 1.5, 0.5, 0.6, BACK, "SND_ZHAOYUN", ""},
    {"LINE_ZHUBAJIE", 1.5, 0.2, 0.6, BACK, "SND_ZHAOYUN", ""},
    {"LINE_TIESHANGONGZHU", 2.5, 0.2, 0.6, BACK, "SND_TIESHANGONGZHU", ""},
    {"LINE_HUAMULAN", 2.5, 1, 0.6, BACK, "SND_TIESHANGONGZHU", ""},
    {"BIGLINE_MOON_CUT", 1, 1, 1, BACK, "SND_ZHAOYUN", ""},
    {"SINGLE_HEISHANLAOYAO", 1.5, 0.6, 1, UP, "SND_HEISHANLAOYAO", ""},
    {"SINGLE_WUSHEN", 1.2, 0.7, 1, UP, "SND_WUSHEN", ""},
    {"COLUMN_HUANGYUEYING", 1, 1, 1, BACK, "SND_ZHAOYUN", ""},
    {"COLUMN_DAQIAO", 2, 1.5, 1, BACK, "SND_DAQIAO", ""},
    {"ALL_YANLUOWANG", 1, 0.4, 1, UP, "SND_DIAOCHAN", ""},
    {"SINGLE_TANGSENG", 1.2, 1, 1, UP, "SND_JINGGUZHOU", ""},
    {"ALL_DONGHUANGZHONG", 1.2, 0.5, 1, UP, "SND_DONGHUANGZHONG", ""},
    {"SINGLE_DONGZHUOJINENG", 1.2, 1, 1, UP, "SND_ZHAOYUN", ""},
}};

/// The projectiles keep the shapes with which the table starts; every other key gets that of its group word.
std::map<std::string_view, EffectType> buildEffectTypes() {
    // These paths need a shape in advance because their keys hold none of the group words below.
    // The underscore in each word matters here: PROJECTILE_LIGHT_ARROW ends in "ROW" but does not
    // contain "ROW_", so its file stays a PARABOLA.
    std::map<std::string_view, EffectType> types{
        {"skill_effects/Bomb.ExportJson", PARABOLA},  {"projectile/arrow.pvr.ccz", BULLET},
        {"projectile/light_arrow.pvr.ccz", PARABOLA}, {"projectile/blue_fire.pvr.ccz", RAIN},
        {"skill_effects/bingzhu.ExportJson", RAIN},   {"skill_effects/huoqiu.ExportJson", RAIN},
        {"projectile/tianshi_01.png", RAIN},
    };
    // A later word wins, so "SINGLE_FIRE_BALL_EXPLODE" is an ALL for the "ALL_" inside "BALL_".
    constexpr std::array<std::pair<std::string_view, EffectType>, 5> kWords{
        {{"SINGLE_", SINGLE}, {"ROW_", ROW}, {"COLUMN_", COL}, {"ALL_", ALL}, {"LINE_", LINE}}};
    for (const auto& [key, path] : kEffects) {
        std::optional<EffectType> shape;
        for (const auto& [word, type] : kWords) {
            if (key.find(word) != std::string_view::npos) shape = type;
        }
        // "BIGLINE_" contains "LINE_", so the loop has already chosen LINE for such a key. This
        // test has to follow the loop to replace that choice.
        if (key.find("BIGLINE_") != std::string_view::npos) shape = BIGLINE;
        // A key without any group word leaves the map as it is, which is how the projectiles keep
        // their starting shapes.
        if (shape) types[path] = *shape;
    }
    return types;
}

const std::map<std::string_view, EffectType>& effectTypes() {
    // Built once, on the first call. The map holds views and not copies, which works because they
    // refer to string literals that last as long as the program.
    static const auto types = buildEffectTypes();
    return types;
}

std::string soundPath(std::string_view key) {
    // An unknown key gives an empty path without a log entry, and rowOf relies on that to fall
    // back to the tuning's sound.
    const SkillRes* sound = findBy(kSounds, key, &SkillRes::key);
    return sound ? std::string(sound->path) : std::string();
}

std::optional<EffectType> shapeNamed(const nlohmann::json& row, const char* field) {
    // The position found here is cast to EffectType, so the names must stand in the order of the
    // enum's values, counted from 0. A name added or moved in one place must change in the other
    // too.
    static constexpr std::array<std::string_view, 9> kNames{"SINGLE", "ROW",     "COL",    "ALL", "PARABOLA",
                                                            "LINE",   "BIGLINE", "BULLET", "RAIN"};
    // A missing field and an unknown name both give no value, and rowOf then derives the shape
    // from the path. A field that is not a string throws, and load catches that.
    if (!row.contains(field)) return std::nullopt;
    const auto position = positionOf(kNames, row[field].get<std::string>());
    // positionOf counts from 1, so "COL", the third name, comes back as 3 and is cast from 2.
    return position ? std::optional(static_cast<EffectType>(*position - 1)) : std::nullopt;
}

std::string pathOf(const nlohmann::json& row, const char* field) {
    if (!row.contains(field)) return {};
    const SkillRes* effect = SkillRes::find(row[field].get<std::string>());
    // The fault is only logged: the skill keeps its row and goes on with an empty path, just as if
    // the field were absent.
    if (!effect) log::fault("the skill table names no effect {}", row[field].dump());
    return effect ? std::string(effect->path) : std::string();
}

SkillCfg rowOf(const nlohmann::json& row) {
    // The id is the one required field, and at() throws when it is missing. The optional fields
    // are tested with contains first, because operator[] on a const object must not be given a key
    // that is absent.
    SkillCfg cfg{.id = row.at("id").get<int>(),
                 .effectName = pathOf(row, "effect"),
                 .effectType = shapeNamed(row, "type"),
                 .explodeName = pathOf(row, "explode"),
                 .explodeType = shapeNamed(row, "explodeType")};
    if (row.contains("count")) cfg.count = row["count"].get<int>();
    const std::string ownSound = row.contains("sound") ? soundPath(row["sound"].get<std::string>()) : "";
    cfg.sound = ownSound;
    if (!cfg.effectName.empty()) {
        // A shape written in the row wins; the one derived from the effect's path only fills the
        // gap.
        if (!cfg.effectType) cfg.effectType = SkillRes::typeOf(cfg.effectName);
        // A path that is not empty proves that "effect" is present and is a string, so it can be
        // read again here. The tunings go by this key and not by the path.
        const std::string key(row["effect"].get<std::string>());
        if (const Tuning* tuning = findBy(kTunings, key, &Tuning::key)) {
            cfg.dir = tuning->dir;
            cfg.scale = tuning->scale;
            cfg.speed = tuning->speed;
            cfg.linespeed = tuning->linespeed;
            // The row's own sound comes before the tuning's, while the flying sound can come only
            // from the tuning. A row with just an id and the effect SINGLE_CI gets the shape
            // SINGLE, the direction BACK, scale 1 and skill_ci.mp3; with "sound": "SND_DANTI"
            // added, only the sound changes, to skill_danti.mp3.
            if (ownSound.empty()) cfg.sound = soundPath(tuning->sound);
            cfg.soundFlying = soundPath(tuning->soundFlying);
        }
    }
    // The explosion gets a path and a shape but no tuning of its own: scale, speed and direction
    // are those found for the main effect.
    if (!cfg.explodeName.empty() && !cfg.explodeType) cfg.explodeType = SkillRes::typeOf(cfg.explodeName);
    return cfg;
}

struct Rows {
    std::map<int, SkillCfg> byId;
    // Tells a table that was read and came out empty from one that was not read yet, which byId
    // alone could not.
    bool loaded = false;
};

Rows& rows() {
    // One table for the whole program, created on first use and shared by load and find.
    static Rows table;
    return table;
}

}  // namespace

const SkillRes* SkillRes::find(std::string_view key) {
    // Effects are searched first, so a key that stood in both tables would give the effect.
    if (const SkillRes* effect = findBy(kEffects, key, &SkillRes::key)) return effect;
    return findBy(kSounds, key, &SkillRes::key);
}

std::optional<EffectType> SkillRes::typeOf(std::string_view path) {
    const auto found = effectTypes().find(path);
    // Sound files and paths outside the effect table have no shape, and the caller gets no value
    // for them.
    return found == effectTypes().end() ? std::nullopt : std::optional(found->second);
}

void SkillCfg::load(std::string_view json) {
    Rows& table = rows();
    // The new table replaces the old one entirely, so pointers that find returned earlier must not
    // be used after this.
    table.byId.clear();
    // Set before parsing, so that a table that cannot be read is reported once and not read again
    // at every lookup.
    table.loaded = true;
    try {
        const nlohmann::json parsed = nlohmann::json::parse(json);
        for (const nlohmann::json& row : parsed.at("skills")) {
            SkillCfg cfg = rowOf(row);
            // When two rows share an id, the later one replaces the earlier.
            table.byId[cfg.id] = std::move(cfg);
        }
    } catch (const nlohmann::json::exception& error) {
        // The first bad row ends the reading. Rows before it stay in the table, and those after it
        // are missing. Only the JSON library's own exceptions are caught; any other passes to the
        // caller.
        log::fault("the skill table cannot be read: {}", error.what());
    }
}

const SkillCfg* SkillCfg::find(int id) {
    if (!rows().loaded) {
        const auto text = runtime().files.read(kTableFile);
        if (!text) log::fault("{} is missing", kTableFile);
        // A missing file is replaced by an empty list, so load still marks the table as loaded and
        // the fault above is logged only once. The temporary text lasts until load returns, which
        // is long enough because the rows keep no view into it.
        load(text.value_or("{\"skills\": []}"));
    }
    return findIn(rows().byId, id);
}

}  // namespace velmoran
