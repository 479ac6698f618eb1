/*
 * Parses configuration text into a MetaInfo, then lets the parsed settings decide which of two
 * copies of one resource the runtime serves. Each case starts from a fresh MetaInfo, so nothing
 * carries over from the row before.
 */
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "native/meta_info.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

TEST(MetaInfo, ReadsConfigurationFiles) {
    struct Case {
        const char* file;
        const char* ip;
        int32_t serverId;
        std::optional<bool> update;
    };
    // The last line of a repeated key counts even when its value is bad: 5 and then 5x leaves 0,
    // true and then True leaves false.
    const Case cases[] = {
        {"", "", 0, {}},
        {"IPD_SERVER_ID=7\nIP=a=b", "a=b", 7, {}},
        {"IP=host\r\nIPD_SERVER_ID= 12 \r\nOPEN_UPDATE=true\r\n", "host", 12, true},
        {"#IP=one\nIP=two # note\nIP\n IP=three", "", 0, {}},
        {"IPD_SERVER_ID=5\nIPD_SERVER_ID=5x\nOPEN_UPDATE=true\nOPEN_UPDATE=True", "", 0, false},
    };
    for (const auto& [file, ip, serverId, update] : cases) {
        MetaInfo info;
        info.loadInfos(file);
        EXPECT_EQ(std::tie(info.IP, info.IPD_SERVER_ID, info.OPEN_UPDATE), std::tuple(ip, serverId, update)) << file;
    }
}

TEST(MetaInfo, FetchedFilesCountUnlessUpdatesAreSwitchedOff) {
    const TempFolder folder;
    const LogWatch log;
    Runtime runtime(folder / "package", folder / "data");
    ASSERT_TRUE(writeFileAtomically(folder / "package/image/portrait/a", "packaged"));
    ASSERT_TRUE(writeFileAtomically(folder / "data/update/image/portrait/a", "fetched"));
    // An absent OPEN_UPDATE still prefers the fetched copy; it takes an explicit false to fall
    // back to the packaged one.
    for (const auto& [file, expected] : {std::pair{"", "fetched"}, {"OPEN_UPDATE=false", "packaged"}}) {
        MetaInfo info;
        info.loadInfos(file);
        info.applySearchPaths();
        EXPECT_EQ(runtime.files.read("image/portrait/a"), expected);
        EXPECT_EQ(runtime.files.read("a"), expected);
    }
}

}  // namespace
}  // namespace velmoran
