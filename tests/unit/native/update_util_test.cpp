/*
 * Runs UpdateUtil against a local UpdateSite and compares the files on disk with what they were
 * before. The fixture lays out a package, a fetched set and a site with its manifest; runUpdate
 * then asks the site, answers the offer and polls until the updater finishes or fails. Two kinds
 * of evidence are used: the requests that the site recorded, and the content of the update folder
 * against the snapshot in before. The tests share one rule, that the update folder holds either
 * the old set or the complete new one.
 */
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "native/update_util.h"
#include "support/temp_folder.h"
#include "support/update_site.h"

namespace velmoran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves both as the root handed to checkVersion and as the folder under the site, so requests are
// recorded as 1.2/ and the path.
constexpr auto kRoot = "1.2";
constexpr auto kSumOfOther = "0000000000000000000000000000000000000000000000000000000000000000";

/// Every file under a folder with its content; empty for a missing folder.
std::map<std::string, std::string> contentOf(const Path& folder) {
    std::map<std::string, std::string> files;
    // The recursive iterator throws on a folder that does not exist, and the update folder may be
    // missing.
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // The generic form has forward slashes on every platform, so the keys can be compared
            // with literal paths.
            files[std::filesystem::relative(entry.path(), folder).generic_string()] = readFile(entry.path()).value();
        }
    }
    return files;
}

/// A package, the update folder of an earlier update, and a site that has changed one file and added one.
class UpdateUtilTest : public testing::Test {
protected:
    // Sets up one file for each outcome: same.ctn equals the packaged copy, kept.info equals the
    // fetched one, changed.ctn differs from the package and new.mp3 is nowhere locally. An update
    // therefore offers two files. The manifest is written after the site's files, and the snapshot
    // is taken after kept.info is in place, so before holds that one file.
    UpdateUtilTest() {
        writeTestFile(package / "image/animation/same.ctn", "same");
        writeTestFile(package / "image/animation/changed.ctn", "packaged");
        writeTestFile(update() / "image/stageImage/kept.info", "fetched before");
        site("image/animation/same.ctn", "same");
        site("image/animation/changed.ctn", "changed");
        site("image/stageImage/kept.info", "fetched before");
        site("audios/new.mp3", "new");
        writeManifest(siteFolder());
        before = contentOf(update());
    }

    Path update() const { return UpdateUtil::updateFolder(data); }
    Path siteFolder() const { return folder / "site" / kRoot; }
    void site(std::string_view path, std::string_view content) { writeTestFile(siteFolder() / path, content); }

    /// Polls as the frames do, for a few seconds at most.
    bool waitUntil(UpdateUtil& updater, const std::function<bool()>& condition) {
        // A thousand rounds with 5 ms of sleep give at least 5 seconds before giving up. Polling
        // comes first in the round, so the condition sees the state after that poll.
        for (int tries = 0; tries < 1000; ++tries) {
            updater.poll();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    /// Checks the site and, when it offers files, takes or declines them; true once the updater has finished.
    bool runUpdate(UpdateUtil& updater, const UpdateSite& at, int begin = 1) {
        // An address that is refused outright starts nothing, so there is nothing to wait for.
        if (!updater.checkVersion(at.address(), kRoot)) return false;
        waitUntil(updater, [&] { return updater.getCount() > 0 || updater.isFinished() || updater.hasFailed(); });
        // The offer is answered just when files are waiting; with nothing to fetch the updater
        // finishes by itself. A begin of 1 takes the files, 0 declines them.
        if (updater.getCount() > 0 && !updater.isFinished() && !updater.hasFailed()) updater.setNeedBeginUpdate(begin);
        waitUntil(updater, [&] { return updater.isFinished() || updater.hasFailed(); });
        // The results of both waits are dropped because a timeout shows up here as an updater that
        // has not finished.
        return updater.isFinished();
    }

    // Has to stay ahead of package and data: members are initialised in order of declaration, and
    // both paths are built from it.
    TempFolder folder;
    Path package = folder / "package";
    Path data = folder / "data";
    std::map<std::string, std::string> before;
};

TEST_F(UpdateUtilTest, OnlyChangedFilesAreFetchedAndTakeEffectTogether) {
    UpdateSite at(folder / "site");
    {
        // The inner scope destroys this updater before a second one opens the same data folder.
        UpdateUtil updater(package, data);
        ASSERT_TRUE(runUpdate(updater, at));
        EXPECT_EQ(updater.getCount(), 2);
        EXPECT_EQ(updater.getCurrCount(), 2);
        // The two files have 7 + 3 = 10 bytes, about 0.01 KB, yet the text reads 0.1KB, so a tiny
        // total is not shown as zero.
        EXPECT_EQ(updater.getTotalStr(), "0.1KB");
    }
    // The absence of same.ctn and kept.info shows that files already held, in the package or in
    // the fetched set, are not requested again.
    EXPECT_THAT(at.requests(),
                ElementsAre("1.2/manifest.json", "1.2/audios/new.mp3", "1.2/image/animation/changed.ctn"));
    // kept.info was not downloaded this time but is part of the new set, so it has to be carried
    // over from the old one.
    EXPECT_EQ(contentOf(update()), (std::map<std::string, std::string>{{"image/animation/changed.ctn", "changed"},
                                                                       {"image/stageImage/kept.info", "fetched before"},
                                                                       {"audios/new.mp3", "new"}}));
    EXPECT_FALSE(std::filesystem::exists(data / "update.new") || std::filesystem::exists(data / "update.old"));

    // The next start asks for the manifest alone, and has nothing to offer.
    UpdateUtil next(package, data);
    ASSERT_TRUE(runUpdate(next, at));
    EXPECT_EQ(next.getCount(), 0);
    // The site keeps its record across both updaters: three requests from the first run and one
    // from the second.
    EXPECT_EQ(at.requests().size(), 4);
    EXPECT_EQ(at.requests().back(), "1.2/manifest.json");
}

TEST_F(UpdateUtilTest, AFileThatTheSiteTakesBackIsNoLongerInUse) {
    // Stands for a copy fetched earlier, which the site then replaces with the packaged content.
    // The fetched copy has to go, or it would go on hiding the packaged one.
    writeTestFile(update() / "image/animation/changed.ctn", "changed");
    std::filesystem::remove_all(siteFolder());
    site("image/animation/changed.ctn", "packaged");
    site("image/stageImage/kept.info", "fetched before");
    writeManifest(siteFolder());
    UpdateSite at(folder / "site");
    UpdateUtil updater(package, data);
    ASSERT_TRUE(runUpdate(updater, at));
    // Dropping a file needs no consent and no download: the count stays 0, yet the update folder
    // changes.
    EXPECT_EQ(updater.getCount(), 0);
    EXPECT_THAT(at.requests(), ElementsAre("1.2/manifest.json"));
    EXPECT_EQ(contentOf(update()),
              (std::map<std::string, std::string>{{"image/stageImage/kept.info", "fetched before"}}));
}

TEST_F(UpdateUtilTest, DeclinedFilesAreNotFetchedAndTheOldOnesStay) {
    UpdateSite at(folder / "site");
    UpdateUtil updater(package, data);
    // Declining counts as finishing, not as failing, so this is true although nothing was fetched.
    ASSERT_TRUE(runUpdate(updater, at, 0));
    EXPECT_EQ(updater.getCurrCount(), 0);
    EXPECT_THAT(at.requests(), ElementsAre("1.2/manifest.json"));
    EXPECT_EQ(contentOf(update()), before);
}

TEST_F(UpdateUtilTest, ABadSiteChangesNothingAndCanBeAskedAgain) {
    using Answer = UpdateSite::Answer;
    const std::string manifest = readFile(siteFolder() / "manifest.json").value();
    // Puts one extra entry at the head of the good manifest, so that the entry is the sole reason
    // for a refusal. The comma after it relies on the list having entries already, as the
    // fixture's has.
    const auto withFile = [&](std::string_view path, int64_t size, std::string_view sum) {
        std::string text = manifest;
        text.insert(text.find('[') + 1,
                    fmt::format(R"({{"path": "{}", "size": {}, "sha256": "{}"}},)", path, size, sum));
        return Answer{.body = text};
    };
    struct Case {
        const char* what;
        std::string path;  // of the site, under the root
        Answer answer;
    };
    // The three bodies for new.mp3 differ from the real "new" in one way each: "ne" stops short of
    // the claimed 3 bytes, "NEW" has the right length but other content, and "newer" has 5 bytes
    // instead of 3. The oversized manifest has 5 << 20 = 5242880 bytes.
    const std::vector<Case> cases{
        {"no manifest", "manifest.json", {.status = 404}},
        {"no manifest at all", "manifest.json", {.status = 200, .body = "<html>"}},
        {"a missing file", "audios/new.mp3", {.status = 404}},
        {"a file cut off", "audios/new.mp3", {.body = "ne", .claimedLength = 3}},
        {"a wrong sum", "audios/new.mp3", {.body = "NEW"}},
        {"a file larger than it said", "audios/new.mp3", {.body = "newer"}},
        {"a path that climbs out", "manifest.json", withFile("../../escaped", 1, kSumOfOther)},
        {"a path from the root", "manifest.json", withFile("/tmp/escaped", 1, kSumOfOther)},
        {"a path through a drive", "manifest.json", withFile("C:/escaped", 1, kSumOfOther)},
        {"a folder of dots", "manifest.json", withFile("image/./x.png", 1, kSumOfOther)},
        {"a manifest that is too large", "manifest.json", {.body = std::string(size_t{5} << 20, ' ')}},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        UpdateSite at(folder / "site");
        at.answer(std::string(kRoot) + "/" + bad.path, bad.answer);
        UpdateUtil updater(package, data);
        EXPECT_FALSE(runUpdate(updater, at));
        EXPECT_TRUE(updater.hasFailed());
        EXPECT_EQ(contentOf(update()), before);
        EXPECT_FALSE(std::filesystem::exists(data / "update.new"));
        // Two steps up from data/update.new is the temporary folder itself, which is where
        // ../../escaped would land.
        EXPECT_FALSE(std::filesystem::exists(folder / "escaped") || std::filesystem::exists("/tmp/escaped"));
    }

    // A site that is down, and one that cannot prove who it is.
    UpdateSite down(folder / "site");
    down.stop();
    // One updater goes through both failures below and then succeeds, which shows that a failed
    // check leaves it usable.
    UpdateUtil updater(package, data);
    EXPECT_FALSE(runUpdate(updater, down));
    UpdateSite untrusted(folder / "site", UpdateSite::Security::Tls);
    EXPECT_FALSE(runUpdate(updater, untrusted));
    // The connection is given up before a request is sent, so the site has recorded none.
    EXPECT_THAT(untrusted.requests(), IsEmpty());
    EXPECT_EQ(contentOf(update()), before);

    // Trusted, the same site serves; an address that is no web site cannot even be asked.
    updater.setCertificateAuthority(untrusted.certificate());
    EXPECT_TRUE(runUpdate(updater, untrusted));
    EXPECT_EQ(contentOf(update()).at("audios/new.mp3"), "new");
    EXPECT_FALSE(updater.checkVersion("file:///etc", kRoot));
    EXPECT_FALSE(updater.checkVersion("", kRoot));
}

TEST_F(UpdateUtilTest, AKillMidwayLeavesTheOldSetWhole) {
    {
        // During the download.
        UpdateSite at(folder / "site");
        // new.mp3 is requested before this file, so holding this one stops the update with exactly
        // one of two files done.
        at.holdBefore("1.2/image/animation/changed.ctn");
        // Declared after the site and so destroyed before it: the updater goes away in the middle
        // of a download while the site is still up.
        UpdateUtil updater(package, data);
        ASSERT_TRUE(updater.checkVersion(at.address(), kRoot));
        ASSERT_TRUE(waitUntil(updater, [&] { return updater.getCount() == 2; }));
        updater.setNeedBeginUpdate(1);
        ASSERT_TRUE(waitUntil(updater, [&] { return updater.getCurrCount() == 1; }));
        EXPECT_EQ(contentOf(update()), before);
    }
    {
        // Constructing the updater is enough to clear away the half-fetched set; no poll or check
        // is needed.
        UpdateUtil restarted(package, data);
        EXPECT_EQ(contentOf(update()), before);
        EXPECT_FALSE(std::filesystem::exists(data / "update.new"));
    }

    // Between the two renames that put a fetched set in place.
    std::filesystem::rename(update(), data / "update.old");
    writeTestFile(data / "update.new/audios/new.mp3", "new");
    UpdateUtil restarted(package, data);
    EXPECT_EQ(contentOf(update()), before);
    EXPECT_FALSE(std::filesystem::exists(data / "update.old") || std::filesystem::exists(data / "update.new"));
}

}  // namespace
}  // namespace velmoran
