/*
 * Checks how state is written to the save file and read back, and what happens when file or disk
 * fail. The structs cover the kinds of members that can be saved. Most tests open a second Store
 * on the same file, as that alone proves what was written.
 */
#include <set>

#include <gmock/gmock.h>

#include "server/store.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace velmoran::server {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Crop : int8_t { Peach, Coin };

struct Plot {
    Crop crop{};
    std::optional<int64_t> ripeAt;

    bool operator==(const Plot&) const = default;
    SAVED_FIELDS(crop, ripeAt)
};

struct Garden {
    static constexpr auto section = "garden";
    int8_t level = 1;
    float luck = 0;
    std::string name;
    std::vector<Plot> plots;
    std::vector<bool> watered;
    std::array<int, 2> corner{};
    std::set<int> visitors;
    std::map<Crop, int> harvest;
    std::map<std::string, Plot> favourites;

    bool operator==(const Garden&) const = default;
    SAVED_FIELDS(level, luck, name, plots, watered, corner, visitors, harvest, favourites)
};

// A second section, to show that one can be used while another is absent or unreadable.
struct Counter {
    static constexpr auto section = "counter";
    int value = 0;
    SAVED_FIELDS(value)
};

class Saves : public testing::Test {
protected:
    LogWatch log;
    TempFolder folder;
    const Path file = folder / "save.json";
};

TEST_F(Saves, EveryKindOfMemberComesBackAndUnusedSectionsStay) {
    // 1LL << 60 would survive a detour through a double, being a power of two, but not one through
    // 32 bits. The key "a/b" holds the sign that separates the steps of a path.
    const Garden garden{3,
                        0.25f,
                        "桃园",
                        {{Crop::Coin, 1LL << 60}, {}},
                        {true, false},
                        {4, 5},
                        {9, -8},
                        {{Crop::Coin, 2}},
                        {{"a/b", {Crop::Coin}}}};
    {
        Store store(file);
        store.role<Garden>(1) = garden;
        store.save();
    }
    {
        // This store never asks for the garden, yet its save must carry the garden along.
        Store store(file);
        store.world<Counter>().value = 7;
        store.save();
    }
    Store store(file);
    EXPECT_EQ(store.role<Garden>(1), garden);
    EXPECT_EQ(store.role<Garden>(2), Garden{});
    EXPECT_EQ(store.world<Counter>().value, 7);
}

TEST_F(Saves, AMissingMemberKeepsItsDefaultAndAWrongOneIsNamed) {
    // An unknown member such as "retired" is passed over without complaint.
    EXPECT_EQ(fromJson<Garden>(R"({"name": "x", "retired": 1})"), Garden{.name = "x"});

    // The complaint gives the path to the bad value, counting from 0, so /plots/1 is the second
    // plot. 300 is a number but does not fit the int8_t level.
    for (const auto& [json, complaint] : std::map<std::string, std::string>{
             {R"({"level": 300})", "/level"},
             {R"({"plots": [{}, {"ripeAt": "soon"}]})", "/plots/1/ripeAt"},
             {R"({"corner": [1]})", "/corner"},
             {R"({"harvest": {"1x": 1}})", "/harvest"},
             {R"([])", "the document"},
             {R"({)", "parse error"},
         }) {
        EXPECT_THAT([&] { fromJson<Garden>(json); }, ThrowsMessage<ArchiveError>(HasSubstr(complaint)));
    }
}

TEST_F(Saves, DamageIsReportedAndLeftUntouched) {
    for (const std::string content : {"", R"({"world": {}, "ro)", "[]", R"({"world": {}, "roles": {"1": 5}})"}) {
        ASSERT_TRUE(writeFileAtomically(file, content));
        EXPECT_THAT([&] { Store{file}; }, ThrowsMessage<ArchiveError>(HasSubstr("damaged")));
        EXPECT_EQ(readFile(file), content);
    }

    // Sound as a whole, with one bad section: opening succeeds, and the error comes when that
    // section is asked for. Saving another section must write the bad one back as it was.
    ASSERT_TRUE(writeFileAtomically(file, R"({"world": {"garden": {"level": "high"}}, "roles": {}})"));
    Store store(file);
    EXPECT_THROW(store.world<Garden>(), ArchiveError);
    store.world<Counter>().value = 1;
    store.save();
    EXPECT_THAT(*readFile(file), HasSubstr("high"));
}

TEST_F(Saves, AFailedWriteIsReportedAndTriedAgain) {
    Store store(file);
    store.world<Counter>().value = 1;
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directory(file);
    store.save();
    EXPECT_EQ(log.takeFaults("Cannot write"), 1);

    std::filesystem::remove(file);
    // Nothing has changed since, so this writes only if the failed save left its change pending.
    store.save();
    EXPECT_EQ(Store(file).world<Counter>().value, 1);
}

}  // namespace
}  // namespace velmoran::server
