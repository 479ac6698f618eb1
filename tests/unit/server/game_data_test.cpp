#include <set>

#include <gmock/gmock.h>

#include "content/util.h"
#include "core/runtime.h"
#include "model/player_stage_info.h"
#include "server/role/outfit.h"
#include "server/role/records.h"
#include "server/role/roster.h"
#include "server/role/strength.h"
#include "support/temp_folder.h"

namespace velmoran::server {
namespace {

constexpr std::array kStageTypes{StageType::TYPE_COMMON, StageType::TYPE_ELITE, StageType::TYPE_ACTIVITY};

struct Pictures {
    struct Row {
        int32_t id = 0;
        std::string name;
        SAVED_FIELDS(id, name)
    };

    Table<Row> icons;
    Table<Row> figures;
    SAVED_FIELDS(icons, figures)
};

class World : public testing::Test {
protected:
    static void expectUniqueIds(const auto& rows) {
        std::set<int32_t> ids;
        for (const auto& row : rows) EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    }

    void forEachStage(const std::function<void(const StageRow&)>& check) const {
        for (const StageType type : kStageTypes) {
            for (const ChapterRow& chapter : data.chapters(type)) std::ranges::for_each(chapter.stages, check);
        }
    }

    const GameData& data = gameData();
};

TEST_F(World, EveryIdThatARowNamesExists) {
    const auto pictures = loadData("figures", loadData<Pictures>("icons"));
    expectUniqueIds(data.items);
    expectUniqueIds(data.fates);
    expectUniqueIds(data.companions);
    expectUniqueIds(data.privileges);
    expectUniqueIds(data.functions);
    expectUniqueIds(data.bots);

    for (const ItemRow& row : data.items) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(pictures.icons.find(row.icon));
        EXPECT_NO_THROW(showItem({row.id}));
        EXPECT_NO_THROW(showPrize<int8_t>(row.contents));
    }
    for (const Currency& currency : kCurrencies) EXPECT_EQ(data.items.get(currency.itemId).type(), ITEM_TYPE_RESOUSE);
    for (const FateRow& row : data.fates) EXPECT_TRUE(pictures.icons.find(row.icon)) << row.name;
    for (const auto* fighters : {&data.companions, &data.monsters}) {
        for (const FighterRow& row : *fighters) {
            EXPECT_EQ(pictures.figures.get(row.id).name, row.name);
            EXPECT_TRUE(data.jobs.find(row.job)) << row.name;
        }
    }
    forEachStage([&](const StageRow& stage) {
        SCOPED_TRACE(stage.name);
        EXPECT_TRUE(pictures.figures.find(stage.icon));
        // The figure that stands for the stage on the map is one of those whom its fights bring.
        EXPECT_TRUE(std::ranges::any_of(stage.fights, [&stage](const std::vector<int32_t>& enemies) {
            return std::ranges::find(enemies, stage.icon) != enemies.end();
        }));
        for (const Drop& drop : stage.drops) EXPECT_TRUE(data.items.find(drop.id));
        for (const auto& enemies : stage.fights) {
            EXPECT_THAT(enemies, testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(kFormationSlots))));
            for (const int32_t enemy : enemies) EXPECT_NO_THROW(data.enemy(enemy));
        }
    });
    EXPECT_GT(fightPowerOf(bots().front()), fightPowerOf(bots().back()));
}

TEST_F(World, TheIdsThatTheClientFixesMeanWhatItExpects) {
    const std::vector<std::vector<int32_t>> starterGear{
        {45, 46, 43, 40, 41, 42}, {45, 47, 43, 40, 41, 42}, {44, 48, 43, 40, 41, 42}};
    for (const FighterRow& job : data.jobs) {
        for (int part = 0; part < kEquipSlots; ++part) {
            EXPECT_EQ(equipmentFor(job.id, part, 10).id, starterGear.at(job.id - 1).at(part));
        }
    }
    for (int32_t id = 642; id <= 701; ++id) EXPECT_EQ(data.items.get(id).gem, Util::changekindForSynGemInBag(id));
    EXPECT_EQ(data.vipLevels.back().level, MAX_VIP_LEVEL);
}

TEST_F(World, EveryPieceCanBeCompoundedToTheTopFromWhatTheStagesDrop) {
    std::set<int32_t> dropped;
    forEachStage([&](const StageRow& stage) {
        for (const Drop& drop : stage.drops) dropped.insert(drop.id);
    });

    for (const ItemRow& piece : data.items) {
        if (piece.type() != ITEM_TYPE_EQUIP || piece.level >= MAX_ITEM_USE_LEVEL) continue;
        SCOPED_TRACE(piece.name);
        const ItemRow* design = findBy(data.items, piece.id, &ItemRow::upgrades);
        ASSERT_TRUE(design);
        EXPECT_TRUE(dropped.contains(design->id));
        for (const ItemCount& material : design->materials) EXPECT_TRUE(dropped.contains(material.id));

        const ItemRow& result = data.items.get(design->makes);
        EXPECT_EQ(std::tie(result.part, result.jobs), std::tie(piece.part, piece.jobs));
        EXPECT_GT(result.level, piece.level);
    }
}

TEST_F(World, TheStoryAloneBringsTheLevelThatEachStageExpects) {
    Role role = makeRole(data.newcomer);
    for (const ChapterRow& chapter : data.common) {
        for (const StageRow& stage : chapter.stages) {
            EXPECT_GE(role.totalExp(), Role{.level = stage.level}.totalExp()) << stage.name;
            role.exp += int64_t{stage.exp} * kFightsPerStage;
        }
    }
}

TEST_F(World, TheClientReadsTheSameChaptersFromTheBuiltMapFiles) {
    const TempFolder folder;
    const Runtime run(bundledFolder("package"), folder.path());
    for (const StageType type : kStageTypes) {
        const PlayerStageInfo info = PlayerStageInfo::load(type);
        ASSERT_EQ(info.allstages.size(), data.chapters(type).size());
        for (const ChapterRow& chapter : data.chapters(type)) {
            EXPECT_LE(std::ssize(chapter.stages), kMaxStagesPerChapter);
            for (const StageRow& stage : chapter.stages) {
                const PackedProgress last = packProgress(chapter.id, stage.id, kFightsPerStage);
                const StageItems* read = info.findInstance(last);
                ASSERT_TRUE(read && read->getProgress(kFightsPerStage)) << stage.name;
                EXPECT_EQ(std::tie(read->itemTitle, read->iconId, read->exp),
                          std::tie(stage.name, stage.icon, stage.exp));
                EXPECT_EQ(data.findStage(last), &stage) << "two chapters or stages share an id";
            }
        }
    }
}

}  // namespace
}  // namespace velmoran::server
