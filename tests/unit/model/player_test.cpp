/*
 * Checks the rules by which the player and the companions work out their values: fight power,
 * figures and voices, team order, worn gear, fates, bag and price limits, and the quest list. The
 * tests set fields of the shared player() and vipTables() directly and then ask for the result, so
 * no login is needed. Units, Team, Equipment, Limits and Quests are other names for ModelTest,
 * which gives each test a new, empty model.
 */
#include <chrono>
#include <set>

#include "content/resource.h"
#include "content/sound_cfg.h"
#include "content/strings.h"
#include "model/attribute_names.h"
#include "model/bag_sync.h"
#include "model/vip_tables.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using Units = ModelTest;

TEST_F(Units, FightPowerWeighsAttributesByThePlayersCoefficients) {
    // With a power of 11, the weight 1.5 gives 16.5, and HPMAX adds nothing as the companion has
    // none. Rage counts by its distance from 50: at 47 with weight 2 it is 11 + 2 * (47 - 50) = 5.
    // A weight on fight power itself is left out of the sum.
    const std::tuple<std::vector<FightPowerWeight>, int, double> rows[] = {
        {{}, 50, 0},
        {{{ATTR_POWER, 1.5}, {ATTR_HPMAX, 9}}, 50, 16.5},
        {{{ATTR_POWER, 1}, {ATTR_RAGE, 2}}, 50, 11},
        {{{ATTR_POWER, 1}, {ATTR_RAGE, 2}}, 47, 5},
        {{{ATTR_POWER, 1}, {ATTR_FIGHTPOWER, 2}}, 50, 11},
    };
    Pet& pet = addPet(1, 11);
    for (const auto& [weights, rage, power] : rows) {
        player().fightPowerMap = weights;
        pet.setAttribute(ATTR_RAGE, rage);
        EXPECT_EQ(pet.getFightPower(), power);
    }
}

TEST_F(Units, ComputedAttributesComeFromThePlayerButACompanionKeepsItsOwnCredit) {
    Pet& pet = addPet(1);
    pet.setAttribute(ATTR_CREDIT, 3);
    player().credit = 80;
    player().totalCharge = 30;
    EXPECT_EQ(player().getAttribute(ATTR_CREDIT), 80);
    EXPECT_EQ(pet.getAttribute(ATTR_CREDIT), 3);

    // Without a row for the next VIP level, or with a minimum of 0, the share is 0, so nothing is
    // divided by zero. With a minimum of 80 the 30 charged make 37.5.
    EXPECT_EQ(pet.getExactAttribute(ATTR_VIPNEXT_PERCENT), 0);
    vipTables().vipLevels[1].min = 0;
    EXPECT_EQ(pet.getExactAttribute(ATTR_VIPNEXT_PERCENT), 0);
    vipTables().vipLevels[1].min = 80;
    EXPECT_EQ(pet.getExactAttribute(ATTR_VIPNEXT_PERCENT), 37.5);

    // The suffixes skip the ids between the rates and the level.
    const std::pair<int, std::optional<int>> suffixes[] = {
        {0, std::nullopt}, {1, 1},   {18, 18},           {19, 8},
        {30, 19},          {34, 23}, {35, std::nullopt}, {ATTR_JOBID, std::nullopt}};
    for (const auto& [id, entry] : suffixes) {
        const auto expected = entry ? std::optional(strings::ATTR_SUFFIX[*entry].view()) : std::nullopt;
        EXPECT_EQ(findAttrString(static_cast<AttrId>(id)), expected) << id;
    }
}

TEST_F(Units, HitPointsStayWithinTheirBounds) {
    Pet pet;
    // The upper bound has to be there before the change: 130 then stops at 100, and taking 130
    // away stops at 0 instead of -30.
    pet.setAttribute(ATTR_HPMAX, 100);
    pet.changeAttr(ATTR_HP, 130);
    EXPECT_EQ(pet.getAttribute(ATTR_HP), 100);
    pet.changeAttr(ATTR_HP, -130);
    EXPECT_EQ(pet.getAttribute(ATTR_HP), 0);
}

TEST_F(Units, AnotherPlayersFigureHasItsOwnJobAndSexButTheLocalPlayersVoice) {
    // The test's package is empty, so the cries come from the game data itself.
    SoundCfg::load(readFile(bundledFolder("data") / "figure_sounds.json").value());
    player().sex = kMale;
    // For a unit with the player figure baseMonsterId carries the sex, so kFemale overrides the
    // kMale of the profile. Job and sex together pick the animation file.
    const Pet her({.unit = {.profile = {.sex = kMale, .jobId = 2, .iconId = kPlayerFigure}}, .baseMonsterId = kFemale});

    EXPECT_EQ(her.animationFile(), "image/animation/ani_2_0.ctn");
    // A sex among the attributes goes before baseMonsterId.
    const Pet him(
        {.unit = {.profile = {.iconId = kPlayerFigure}, .attributes = {{ATTR_SEX, kMale}}}, .baseMonsterId = kFemale});
    EXPECT_EQ(him.sex, kMale);
    // The voice follows the sex of the local player, set to male above, although she is female.
    EXPECT_EQ(her.getVoiceSoundName(), "voices/boy.mp3");
    EXPECT_EQ(Pet({.unit = {.profile = {.iconId = 123456}}}).getSkillSoundName(), "");
}

TEST_F(Units, EachFiguresCriesComeFromItsRowAndAnEmptySkillCryFallsBackToAGeneralOne) {
    // Rows -1 and -2 serve the player figure, chosen by the local player's sex. Figure 7 has a row
    // without a skill sound, and figure 8 has no row at all.
    SoundCfg::load(R"({"sounds": [
        {"figure": -1, "attackSound": "a.mp3", "voice": "boy.mp3", "skillSound": "s.mp3"},
        {"figure": -2, "voice": "girl.mp3", "skillSound": "s2.mp3"},
        {"figure": 7, "attackSound": "a7.mp3", "voice": ""}
    ]})");
    const std::set<std::string> generalSkills{Resource::RES_SOUND_SKILL(0), Resource::RES_SOUND_SKILL(1),
                                              Resource::RES_SOUND_SKILL(2)};
    // The folder is put only before a name that exists, so a missing sound stays an empty string
    // and does not become a bare "voices/". Only a row with no skill sound falls back to the
    // general ones; a figure without a row stays silent.
    const struct {
        const char* name;
        int iconId;
        int sex;
        const char* attack;
        const char* skill;  // nullptr: one of the general skill sounds
        const char* voice;
    } units[] = {
        {"the male player's own figure", kPlayerFigure, kMale, "voices/a.mp3", "voices/s.mp3", "voices/boy.mp3"},
        {"the female player's own figure", kPlayerFigure, kFemale, "", "voices/s2.mp3", "voices/girl.mp3"},
        {"a figure without a skill cry", 7, kMale, "voices/a7.mp3", nullptr, ""},
        {"a figure without a row", 8, kMale, "", "", ""},
    };
    for (const auto& unit : units) {
        player().sex = unit.sex;
        const Pet pet({.unit = {.profile = {.iconId = unit.iconId}}});
        EXPECT_EQ(pet.getAttackSoundName(), unit.attack) << unit.name;
        EXPECT_EQ(pet.getVoiceSoundName(), unit.voice) << unit.name;
        if (unit.skill) {
            EXPECT_EQ(pet.getSkillSoundName(), unit.skill) << unit.name;
        } else {
            // The general sound may differ from call to call, so one draw would prove little.
            for (int draw = 0; draw < 20; ++draw)
                EXPECT_TRUE(generalSkills.contains(pet.getSkillSoundName())) << unit.name;
        }
    }
    // Puts the bundled table back in place of the made-up rows, which could otherwise reach later
    // tests in the same process.
    SoundCfg::load(readFile(bundledFolder("data") / "figure_sounds.json").value());
}

using Team = ModelTest;

TEST_F(Team, TheFormationComesFirstAndEachGroupGoesByPower) {
    player().fightPowerMap = {{ATTR_POWER, 1}};
    for (const auto& [id, power] : {std::pair(1, 50), {2, 10}, {3, 90}, {4, 50}, {5, 20}, {6, 10}}) addPet(id, power);
    // Slot 77 names no companion and 6 stands here twice; neither may add an entry to the order.
    player().formationSlots = {6, kSlotPlayer, 2, kSlotEmpty, 5, kSlotLocked, 77, 6};

    const RoleOrder order = player().getSortPets();
    // In the formation 5 leads with 20, and 6 and 2, both at 10, keep their slot order. Of the
    // rest 3 leads with 90, and 1 and 4, both at 50, stay as they were added.
    EXPECT_THAT(order, ElementsAre(5, 6, 2, 3, 1, 4));
    EXPECT_THAT(player().getAlreadyOnPets(), ElementsAre(6, 2, 5));
    // Position 0 is the player, so position 6 is the sixth companion of the order. A position past
    // the end falls back to the player.
    EXPECT_EQ(player().getSelectRole(6, order).id, 4);
    EXPECT_TRUE(player().getSelectRole(7, order).isPlayer());
    EXPECT_EQ(Player::getPetIndex(kPlayerRole, order), 0);
    EXPECT_EQ(Player::getPetIndex(2, order), 3);
    EXPECT_EQ(Player::getPetIndex(77, order), std::nullopt);
    // An id that is already in the team is refused with nullptr.
    EXPECT_EQ(player().addPet(player().pets[0]), nullptr);
}

using Equipment = ModelTest;

TEST_F(Equipment, APieceIsEitherWornOrInTheBagAndAPlaceholderNeverLeavesItsSlot) {
    std::vector<RoleId> changed;
    const auto watch = signals().equipment.connect([&](RoleId role) { changed.push_back(role); });
    const Pet& pet = addPet(8);
    player().itemBag = makeItems({piece(1, 500)});
    const ItemPtr sword = player().itemBag[0];

    // Three calls that must change nothing: there is no part 7, no role 9 and no item 99. They may
    // not raise the equipment signal either, as the check of changed shows.
    player().putOn(8, 7, 1);
    player().putOn(9, 2, 1);
    player().putOn(8, 2, 99);
    EXPECT_THAT(idsOf(player().itemBag), ElementsAre(1));

    // putOn() and takeOff() count parts from 1, so part 2 is items[1].
    player().putOn(8, 2, 1);
    EXPECT_THAT(player().itemBag, IsEmpty());
    EXPECT_EQ(player().findItemOrWorn(1), sword);
    // The player is 0 and companion 8 is 1. Once the piece is in the bag the result is 2, one past
    // the last role.
    EXPECT_EQ(player().getRoleIndexWithItem(*sword, {8}), 1);
    EXPECT_EQ(player().getStuffEquipId({.stuffEquipId = 500}), 1);

    player().takeOff(8, 2);
    // The slot now holds only its placeholder, so this second call must neither put that into the
    // bag nor raise the signal.
    player().takeOff(8, 2);
    EXPECT_THAT(player().itemBag, ElementsAre(sword));
    EXPECT_NE(pet.items[1], sword);
    EXPECT_EQ(pet.items[1]->part, 1);
    EXPECT_EQ(player().getRoleIndexWithItem(*sword, {8}), 2);
    EXPECT_THAT(changed, ElementsAre(8, 8));

    // A server names the player by any id below 0.
    receive(EQUIPMENT_EquipResponse{.itemId = 1, .part = 0, .role = -5});
    EXPECT_EQ(player().items[0], sword);
    receive(EQUIPMENT_UnloadResponse{.role = -5, .part = 0});
    EXPECT_THAT(player().itemBag, ElementsAre(sword));
}

TEST_F(Equipment, AFresherRecordChangesOnePieceInPlace) {
    player().itemBag = makeItems({piece(1, 500), piece(2, 500), piece(3, 500)});
    // Keeps pointers to the same pieces, so the levels below show whether the objects themselves
    // were changed or merely replaced in the bag.
    const ItemList pieces = player().itemBag;
    player().putOn(kPlayerRole, 1, 3);

    ItemRecord fresh = piece(2, 500);
    fresh.level = 7;
    player().updateGameItem(fresh, kSpareBagRole);
    fresh = piece(3, 500);
    fresh.level = 9;
    player().updateGameItem(fresh, kPlayerRole);

    EXPECT_THAT(std::tie(pieces[0]->level, pieces[1]->level, pieces[2]->level), testing::FieldsAre(0, 7, 9));
    // The worn piece took the fresh level but must still count as present.
    EXPECT_TRUE(pieces[2]->isHave);

    // Another piece of the same template, which the role does not wear, changes nothing of it.
    fresh = piece(1, 500);
    // Piece 1 lies in the bag while the update names the player as its wearer. Matching by the
    // shared template 500 would wrongly hand level 4 to the worn piece 3.
    fresh.level = 4;
    player().updateGameItem(fresh, kPlayerRole);
    EXPECT_EQ(pieces[2]->level, 9);
    EXPECT_EQ(pieces[0]->level, 0);
}

TEST_F(Equipment, AFateTakesTheFirstFreeSlotAndNoneWhenAllAreTaken) {
    const auto fate = [](int32_t id) { return std::make_shared<Fate>(Fate{.id = id}); };
    Player& self = player();
    for (int slot = 1; slot <= kFateSlots; ++slot) self.equipFates[slot] = fate(slot);
    // A slot can be free in two ways, by a null entry as here or by takeOffFate() as in the next
    // line. The lower one, 3, must be filled first and 5 after it.
    self.equipFates[3] = nullptr;
    self.takeOffFate(5);

    ASSERT_TRUE(self.putOnFate(fate(30)));
    ASSERT_TRUE(self.putOnFate(fate(50)));
    EXPECT_EQ(self.equipFates.at(3)->id, 30);
    EXPECT_EQ(self.equipFates.at(5)->id, 50);
    EXPECT_FALSE(self.putOnFate(fate(90)));
    // The refused fate must not leave an entry behind.
    EXPECT_EQ(self.equipFates.size(), size_t(kFateSlots));
}

TEST_F(Equipment, AnUpgradeNeedsADesignMapAndTheWearersLevel) {
    // The player's level is set well above what the upgrade asks for, so the first refusal is due
    // to the lacking design map alone.
    player().setAttribute(ATTR_LEVEL, 60);
    Pet& pet = addPet(8);
    player().itemBag = makeItems({piece(1, 500), piece(2, kStoreOffer), {.id = 3}});
    GameItem& sword = *player().itemBag[0];
    sword.originLevel = 10;
    EXPECT_FALSE(sword.canUpdate());
    EXPECT_FALSE(player().itemBag[1]->canUpdate());

    // The map fits by template 500 and by level 10, the same as the sword's originLevel.
    player().itemBag.push_back(makeItem({.id = 4, .stuffEquipId = 500, .stuffEquipLevel = 10}));
    EXPECT_TRUE(sword.canUpdate());
    EXPECT_EQ(sword.getMap()->id, 4);

    player().putOn(8, 1, 1);
    // Once worn, the piece goes by the companion's level and not by the player's 60. The threshold
    // is 20 with reqLevel 0 and 25 with reqLevel 30, each tried one level below and exactly on it.
    const std::tuple<int16_t, int, bool> rows[] = {{0, 19, false}, {0, 20, true}, {30, 24, false}, {30, 25, true}};
    for (const auto& [reqLevel, petLevel, upgradable] : rows) {
        sword.reqLevel = reqLevel;
        pet.setAttribute(ATTR_LEVEL, petLevel);
        EXPECT_EQ(pet.checkEquipmentUpdateState(), upgradable) << reqLevel << ' ' << petLevel;
    }
}

TEST_F(Equipment, BluePiecesEnhanceTo30AndOthersToThePlayersLevel) {
    player().setAttribute(ATTR_LEVEL, 12);
    // Quality 3 may reach 30 although the player is only level 12; quality 4 stops at 12. Each
    // limit is tried one below and on it.
    const std::tuple<int8_t, int16_t, bool> rows[] = {{3, 29, true}, {3, 30, false}, {4, 11, true}, {4, 12, false}};
    for (const auto& [quality, level, can] : rows) {
        EXPECT_EQ(GameItem({.level = level, .quality = quality}).canEnhance(), can) << level;
    }
}

using Limits = ModelTest;

TEST_F(Limits, TheBagFollowsTheVipAllowanceOnlyInState0) {
    vipTables().vipSettings[VIP_ID_BAG_SIZE].levelInfo[0] = {.freeCount = 3, .payCount = 1};
    player().bagSize = 2;
    player().openedNum = 5;
    // In state 0 the 5 opened cells gain the allowance of VIP 0, 3 free and 1 paid, which makes 9.
    // VIP 1 has no entry, so bagSize 2 is added instead, giving 7. In state 1 bagSize alone
    // counts.
    const std::tuple<int, int, int> rows[] = {{0, 0, 9}, {0, 1, 7}, {1, 0, 2}};
    for (const auto& [state, vipLevel, fullAt] : rows) {
        player().playerBagState = state;
        player().updateVipLevel(vipLevel);
        // Fills the bag to one cell short with the same item over and over, since only the number
        // of entries matters here.
        player().itemBag.assign(static_cast<size_t>(fullAt - 1), makeItem({}));
        EXPECT_EQ(player().openCells(), fullAt);
        EXPECT_FALSE(player().isBagFull()) << fullAt;
        player().itemBag.push_back(makeItem({}));
        EXPECT_TRUE(player().isBagFull()) << fullAt;
    }
}

TEST_F(Limits, StaminaCapsAndRerollPricesHoldAtTheEndsOfTheirTables) {
    player().physicalUpperLimit = {{1, 10, 100}, {11, 30, 150}, {31, -1, 200}};
    // Level 0 lies before the first row and has no cap, 10 and 11 are the two sides of a border,
    // and 99 falls into the last row, whose end of -1 means no end.
    const std::pair<int, std::optional<int>> caps[] = {{0, std::nullopt}, {10, 100}, {11, 150}, {99, 200}};
    for (const auto& [level, cap] : caps) EXPECT_EQ(player().getCurLevelPhysicalUpperLimit(level), cap) << level;

    // An empty table costs 5. The number of locks is held within the table, so -1 takes the first
    // price and 3 the last of two. With five prices it still stops at the fourth, 40.
    const std::tuple<std::vector<int32_t>, int, int> prices[] = {
        {{}, 2, 5}, {{10, 20}, -1, 10}, {{10, 20}, 3, 20}, {{10, 20, 30, 40, 50}, 5, 40}};
    for (const auto& [table, locks, price] : prices) {
        player().refiningCost = table;
        EXPECT_EQ(player().getRefiningCost(locks), price) << locks;
    }
}

using Quests = ModelTest;

TEST_F(Quests, FinishedComeFirstThenNewThenMainAndAKnownIdIsReplaced) {
    const auto add = [](int32_t id, Task::State state, Task::Type type, bool isNew) {
        Task task({.id = id, .taskType = type, .taskState = state});
        task.isNew = isNew;
        player().addTask(task);
    };
    const auto order = [] {
        std::vector<int32_t> ids;
        for (const Task& task : player().tasks) ids.push_back(task.id);
        return ids;
    };
    // The guide may name a quest that is not in the list yet. It keeps pointing to 1 while that is
    // under way and is cleared once 1 comes back finished.
    player().setGuidTask(1);
    add(1, Task::TASK_STATE_DOING, Task::TYPE_BRANCH, false);
    add(2, Task::TASK_STATE_DOING, Task::TYPE_MAIN, false);
    add(3, Task::TASK_STATE_DOING, Task::TYPE_BRANCH, true);
    add(4, Task::TASK_STATE_FINISH, Task::TYPE_BRANCH, false);
    add(5, Task::TASK_STATE_ASSIGN, Task::TYPE_MAIN, true);
    // 4 is finished, 3 is new and 2 is a main quest, so they go before 1. Quest 5, added last in
    // state ASSIGN, stands at the end although it is new and main; the next addTask() moves it up
    // behind 3.
    EXPECT_THAT(order(), ElementsAre(4, 3, 2, 1, 5));
    EXPECT_EQ(player().guidTask(), 1);

    add(1, Task::TASK_STATE_FINISH, Task::TYPE_MAIN, false);
    EXPECT_THAT(order(), ElementsAre(1, 4, 3, 5, 2));
    EXPECT_EQ(player().guidTask(), std::nullopt);
}

TEST_F(Quests, AFloodOfQuestsKeepsTheFirstHundredAndStillReplacesThem) {
    // A frame holds thirty thousand; each was ordered among all before it, which froze the client for hours.
    const auto started = std::chrono::steady_clock::now();
    for (int32_t id = 1; id <= 30'000; ++id) player().addTask(Task({.id = id, .taskState = Task::TASK_STATE_DOING}));
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent.count(), 2) << "a loose guard, for slow builds too";
    // Stops the test on a wrong size, as front() below needs a list that is not empty.
    ASSERT_EQ(player().tasks.size(), TaskList::kMostTasks);
    EXPECT_EQ(player().findTask(30'000), nullptr);

    // The list is full, but a known id takes its own place again and needs no new one. Being
    // finished, it moves to the front.
    player().addTask(Task({.id = 7, .taskState = Task::TASK_STATE_FINISH}));
    EXPECT_EQ(player().tasks.front().id, 7) << "a known quest is still replaced";
    player().removeTask(8);
    player().addTask(Task({.id = 30'001, .taskState = Task::TASK_STATE_DOING}));
    EXPECT_NE(player().findTask(30'001), nullptr) << "and a place set free is taken";
}

}  // namespace
}  // namespace velmoran
