/*
 * Starts the client with hot update on against a local site and follows it to the login screen.
 * Each test arranges the site's answers before the client starts, answers the dialogs by taps,
 * then compares three things: what is on screen, what the site was asked for and what lies in the
 * update folder. A second launch within a test builds a new client over the same site and data
 * folder, so it stands for the player's next start.
 */
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/runtime.h"
#include "features/login/screen/login.h"
#include "features/login/update/update_ui.h"
#include "native/update_util.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "support/update_site.h"
#include "ui/progress_bar.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// Names the folder below the site's own, the root in the client's configuration and the first part
// of each request path, so the three stay in step.
constexpr auto kRoot = "1.2";
constexpr int kFiles = 40;
/// The login's title, as the texture cache asks for it.
constexpr auto kLogo = "quelmaraUI/login/logo@2x.png";
constexpr auto kOtherPicture = "quelmaraUI/logo/4399_game_logo@2x.png";
constexpr auto kRetry = "请检查网络连接后重试";

/// The start with hot update on, against a site of 40 files: 39 stage maps and a new picture for the login's title.
class UpdateJourney : public Journey {
protected:
    UpdateJourney() : Journey("update") {
        // Runs from 1 to 39; the logo copied below is the fortieth file.
        for (int file = 1; file < kFiles; ++file) {
            writeTestFile(folder() / fmt::format("image/stageImage/update_{}.info", file), fmt::format("map {}", file));
        }
        std::filesystem::create_directories((folder() / kLogo).parent_path());
        std::filesystem::copy_file(options.package / kOtherPicture, folder() / kLogo);
        // Is given only the folder, so the maps and the logo have to be in place before it.
        writeManifest(folder());
        options.configuration =
            fmt::format("OPEN_UPDATE=true\nUPDATE_SITE={}\nUPDATE_ROOT={}\n", site.address(), kRoot);
    }

    Path folder() const { return siteFolder.path() / kRoot; }
    Path updateFolder() const { return UpdateUtil::updateFolder(dataFolder.path()); }

    void launch() {
        makeClient();
        shell().startup.run();
        robot.step();
    }

    /// The updater works in real time, the frames in virtual time: each frame leaves it a moment.
    void waitForUpdater(const std::function<bool()>& condition) {
        // The sleep is in real time and comes before each check. Without it the robot could use up
        // its virtual seconds before the updater's own work had moved on.
        robot.waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return condition();
            },
            kPatience);
    }
    void waitFor(const Target& target) {
        waitForUpdater([&] { return robot.sees(target); });
    }
    void waitForOffer() {
        waitFor(Target::containing("的资源更新"));
        robot.wait(0.3);
    }

    /// The update screen has handed over to the login screen.
    void waitForLogin() {
        // The null test on Login::inst comes before hasMask, as neither screen need exist while
        // one gives way to the other.
        waitForUpdater([] { return !UpdateUI::inst && Login::inst && Login::inst->hasMask(); });
    }

    static constexpr Seconds kPatience = 60;

    // Declared before the site, which is built from its path; members are destroyed in reverse
    // order, so the site goes before its folder.
    TempFolder siteFolder;
    UpdateSite site{siteFolder.path()};
};

TEST_F(UpdateJourney, FortyFilesAreOfferedFetchedAndInUseAtTheLogin) {
    // The eleventh file of the manifest waits.
    const auto manifest = nlohmann::json::parse(readFile(folder() / "manifest.json").value());
    // Index 10 is the eleventh entry, so ten files can finish while this one is held. It is set
    // before the launch, so the download can't run past it.
    site.holdBefore(fmt::format("{}/{}", kRoot, manifest["files"][10]["path"].get<std::string>()));
    launch();
    waitForOffer();
    robot.screenshot("offer");
    EXPECT_EQ(updateUtil().getCount(), kFiles);
    robot.tap(strings::sys_ok);

    // Ten of 40 files are done, 10 / 40 = 0.25, which both the text and the bar have to show.
    waitForUpdater([] { return updateUtil().getCurrCount() == 10; });
    robot.wait(0.1).screenshot("quarter");
    EXPECT_TRUE(robot.sees("正在下载更新：25%"));
    EXPECT_EQ(robot.find<QProgressBar>().percent(), 0.25);
    EXPECT_FALSE(std::filesystem::exists(updateFolder() / kLogo)) << "nothing takes effect before the whole set";
    site.release();

    waitFor(strings::update_finish);
    robot.screenshot("finish");
    waitForLogin();
    robot.wait(1).screenshot("login");
    // The file lookup now gives the downloaded logo instead of the one in the package.
    EXPECT_EQ(runtime().files.find(kLogo), updateFolder() / kLogo);
    EXPECT_TRUE(robot.sees(Resource::RES_LOGIN_LOGO));
    // Counts the 39 maps; the logo lies in another folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(updateFolder() / "image/stageImage"), {}), kFiles - 1);
    EXPECT_TRUE(baseLayer().socket().isConnected());

    // The next start asks for the manifest alone and goes to the login without an offer.
    const size_t asked = site.requests().size();
    launch();
    waitForLogin();
    EXPECT_EQ(site.requests().size(), asked + 1);
    EXPECT_EQ(site.requests().back(), fmt::format("{}/manifest.json", kRoot));
    EXPECT_FALSE(robot.sees(Target::containing("的资源更新")));
}

TEST_F(UpdateJourney, DecliningKeepsTheOldFiles) {
    // Puts a file from an earlier update in place, with the package's own logo as content, so that
    // a changed or removed file would show below.
    writeTestFile(updateFolder() / kLogo, readFile(options.package / "quelmaraUI/login/logo@2x.png").value());
    launch();
    waitForOffer();
    robot.tap(strings::sys_cancel);
    waitForLogin();
    robot.wait(1).screenshot("declined");
    // The one request is for the manifest; declining fetches no file.
    EXPECT_EQ(site.requests().size(), 1);
    EXPECT_EQ(readFile(updateFolder() / kLogo), readFile(options.package / "quelmaraUI/login/logo@2x.png"));
    EXPECT_FALSE(std::filesystem::exists(updateFolder() / "image"));
}

TEST_F(UpdateJourney, AFailedDownloadOffersTheUpdateAgainSoThatItCanBeDeclined) {
    // The manifest was written from the true file in the constructor, so this body doesn't match
    // its entry and the download fails.
    site.answer(fmt::format("{}/image/stageImage/update_7.info", kRoot), {.body = "a map that was changed on the way"});
    launch();
    waitForOffer();
    robot.tap(strings::sys_ok);
    waitFor(kRetry);
    robot.wait(0.3).screenshot("retry");
    // One bad file keeps back the whole set: not even the folder is created.
    EXPECT_FALSE(std::filesystem::exists(updateFolder()));

    // The retry leads back to the offer and not straight into the download, which gives the player
    // a chance to cancel.
    robot.tap(strings::sys_ok);
    waitForOffer();
    robot.screenshot("offered_again");
    robot.tap(strings::sys_cancel);
    waitForLogin();
    EXPECT_FALSE(std::filesystem::exists(updateFolder()));

    // A site that is down is asked again at every tap of the retry.
    site.stop();
    // With no manifest to be had, this start arrives at the retry without an offer.
    launch();
    waitFor(kRetry);
    robot.tap(strings::sys_ok);
    waitFor(kRetry);
    EXPECT_FALSE(robot.sees(Target::containing("的资源更新")));
}

TEST_F(UpdateJourney, AManifestThatTricklesInIsGivenUpAtItsDeadlineAndThePlayerGoesOnWithoutIt) {
    constexpr auto kDeadline = std::chrono::seconds(2);
    site.answer(fmt::format("{}/manifest.json", kRoot),
                {.body = readFile(folder() / "manifest.json").value(), .trickle = std::chrono::milliseconds(500)});
    // Takes the steps of launch() one by one, because the deadline has to be set after the client
    // exists and before the startup asks for the manifest.
    makeClient();
    updateUtil().setManifestDeadline(kDeadline);
    const auto started = std::chrono::steady_clock::now();
    shell().startup.run();
    robot.step();
    waitFor(kRetry);
    // Measured on the real clock: 2 seconds of deadline plus 3 to spare.
    EXPECT_LT(std::chrono::steady_clock::now() - started, kDeadline + std::chrono::seconds(3));
    robot.wait(0.3).screenshot("manifest_deadline");
    EXPECT_TRUE(robot.sees(strings::update_title));

    // Cancelling the retry goes on to the login and a connected socket, with nothing written.
    robot.tap(strings::sys_cancel);
    waitForLogin();
    EXPECT_FALSE(std::filesystem::exists(updateFolder()));
    EXPECT_TRUE(baseLayer().socket().isConnected());
}

}  // namespace
}  // namespace velmoran
