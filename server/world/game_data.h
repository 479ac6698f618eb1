#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/lookup.h"
#include "protocol/stage_map.h"
#include "server/world/rows.h"

namespace velmoran::server {

/// Rows in the order of their file, found by id.
template <class Row>
class Table : public std::vector<Row> {
public:
    /// Null for an id that names nothing, as one from a request may.
    const Row* find(int32_t id) const { return findBy(*this, id, &Row::id); }

    /// For an id from the data or a save. Throws when it names nothing.
    const Row& get(int32_t id) const {
        if (const Row* row = find(id)) return *row;
        throw std::out_of_range("the game data has no row " + std::to_string(id));
    }
};

/// The tables that every feature shares.
struct GameData {
    Table<FighterRow> jobs;
    Table<FighterRow> companions;
    Table<FighterRow> monsters;
    Table<ItemRow> items;
    Table<FateRow> fates;
    Table<FunctionRow> functions;
    Table<PrivilegeRow> privileges;
    Table<BeastRow> beasts;
    Table<ChapterRow> common;
    Table<ChapterRow> elite;
    Table<ChapterRow> activity;
    Table<RoleSketch> bots;  // the strongest first
    std::vector<LevelRow> levels;
    std::vector<VipLevelRow> vipLevels;
    std::vector<BeastLevelRow> beastLevels;
    RoleSketch newcomer;
    RoleSketch veteran;

    int32_t maxLevel() const { return levels.back().level; }
    const LevelRow& level(int32_t number) const { return levels.at(number - 1); }
    /// A monster or a companion.
    const FighterRow& enemy(int32_t id) const;
    const Table<ChapterRow>& chapters(StageType type) const;
    /// The stage to which a fight of any type belongs, or null.
    const StageRow* findStage(PackedProgress fight) const;
    /// Null above the highest level.
    const ItemRow* findGem(GemKind kind, int level) const;

    SAVED_FIELDS(jobs, companions, monsters, items, fates, functions, privileges, beasts, common, elite, activity, bots,
                 levels, vipLevels, beastLevels, newcomer, veteran)
};

/// Read once, at first use. Throws `ArchiveError` when a file is missing or damaged.
const GameData& gameData();

/// Has `load` read data/NAME.json. Throws `ArchiveError`, naming the file.
void readDataFile(std::string_view name, void (*load)(Archive&, void*), void* value);

/// Reads data/NAME.json into the members of `tables` that it names. A feature reads its own table this way.
template <class T>
T loadData(std::string_view name, T tables = {}) {
    readDataFile(
        name, [](Archive& archive, void* target) { archive(*static_cast<T*>(target)); }, &tables);
    return tables;
}

}  // namespace velmoran::server
