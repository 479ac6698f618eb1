/*
 * Builds the shared tables from several JSON files on first use and answers lookups on them. The
 * lookups hand out pointers and references into the tables, so these must not change once loaded.
 * Errors in reading or parsing come out as `ArchiveError` with the file's path.
 */
#include "server/world/game_data.h"

#include <fmt/format.h>

#include "core/files.h"

namespace velmoran::server {
namespace {

GameData loadGameData() {
    GameData data;
    for (const char* name : {"jobs", "companions", "monsters", "items", "fates", "functions", "vip", "beasts",
                             "chapters", "bots", "levels", "starts"}) {
        // The data filled so far is passed in and handed back, so each file adds its own members
        // to those of the files before.
        data = loadData(name, std::move(data));
    }
    return data;
}

}  // namespace

const FighterRow& GameData::enemy(int32_t id) const {
    const FighterRow* monster = monsters.find(id);
    // A monster wins if a companion has the same id; an id in neither table throws.
    return monster ? *monster : companions.get(id);
}

const Table<ChapterRow>& GameData::chapters(StageType type) const {
    if (type == StageType::TYPE_ELITE) return elite;
    return type == StageType::TYPE_ACTIVITY ? activity : common;
}

const StageRow* GameData::findStage(PackedProgress fight) const {
    if (getProgressId(fight) < 1 || getProgressId(fight) > kFightsPerStage) return nullptr;
    for (const auto* table : {&common, &elite, &activity}) {
        // The first table that has the chapter decides, even if the stage is not in it, so chapter
        // ids must not repeat across the three types.
        if (const ChapterRow* chapter = table->find(getStageId(fight))) {
            return findBy(chapter->stages, getInstanceId(fight), &StageRow::id);
        }
    }
    return nullptr;
}

const ItemRow* GameData::findGem(GemKind kind, int level) const {
    const auto found =
        std::ranges::find_if(items, [&](const ItemRow& row) { return row.gem == kind && row.level == level; });
    return found == items.end() ? nullptr : &*found;
}

const GameData& gameData() {
    static const GameData data = loadGameData();
    return data;
}

void readDataFile(std::string_view name, void (*load)(Archive&, void*), void* value) {
    const Path file = bundledFolder("data") / fmt::format("{}.json", name);
    const auto text = readFile(file);
    if (!text) throw ArchiveError(file.string() + " cannot be read");
    try {
        Archive::parse(*text, load, value);
    } catch (const ArchiveError& error) {
        throw ArchiveError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace velmoran::server
