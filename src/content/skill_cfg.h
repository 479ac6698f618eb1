#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmoran {

/// The shape of a skill effect, which decides where it is placed.
enum class EffectType {
    SINGLE = 0,  ///< On each target.
    ROW = 1,     ///< Across a rank.
    COL = 2,     ///< Along a lane.
    ALL = 3,     ///< Over the whole side.
    PARABOLA = 4,
    LINE = 5,     ///< Flies down a lane.
    BIGLINE = 6,  ///< One large missile down the middle lane.
    BULLET = 7,
    RAIN = 8,
};

/// Which way a critical hit throws its target.
enum class ForceDir { UP = 1, DOWN = 2, BACK = 3 };

/// One of the named effect files. Those without ".ExportJson" are pictures that fly.
struct SkillRes {
    std::string_view key;
    std::string_view path;

    /// Null for a key that is not in the table.
    static const SkillRes* find(std::string_view key);
    /// The shape that the effect type table gives a path, if any.
    static std::optional<EffectType> typeOf(std::string_view path);
};

/// How one skill looks and sounds: a row of the package's skill table, completed from the tuning of its effect.
struct SkillCfg {
    int id = 0;
    std::string effectName;  ///< A path; empty for a skill without effect.
    std::optional<EffectType> effectType;
    std::string explodeName;  ///< Where a falling drop lands.
    std::optional<EffectType> explodeType;
    std::optional<int> count;  ///< The drops that a rain prepares.
    ForceDir dir = ForceDir::BACK;
    float scale = 1;
    float speed = 1;
    float linespeed = 1;
    std::string sound;  ///< What the hits sound like; empty for a general attack sound.
    std::string soundFlying;

    /// Null for an id without a row.
    static const SkillCfg* find(int id);
    static const SkillCfg* find(std::optional<int> id) { return id ? find(*id) : nullptr; }

    /// Reads the rows from their text: an object with a list "skills" of rows that name effects by key.
    static void load(std::string_view json);
};

}  // namespace velmoran
