#include "soak/soak.h"

#include <fstream>

#include "engine/director.h"
#include "engine/scheduler.h"
#include "features/hub/home_layer.h"
#include "features/login/screen/login.h"
#include "model/signals.h"
#include "native/base_layer.h"
#include "native/login_settings.h"
#include "protocol/error.h"
#include "server/guides.h"
#include "server/login/accounts.h"
#include "server/login/secrets.h"
#include "server/role/roster.h"
#include "server/story/stages.h"
#include "shell/shell.h"
#include "soak/holdings.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

constexpr auto kAccount = "soak";
constexpr auto kPassword = "soak-pass";
/// The first recommended server, where the role plays.
constexpr int32_t kServer = 5;

constexpr int kMovesKept = 25;
/// The stages of the first five chapters, before the last.
constexpr int32_t kStagesBeforeLastChapter = 40;
constexpr int16_t kLastChapter = 6;
/// The actions between two frames drawn: drawing finds the missing pictures and glyphs.
constexpr int kDrawEvery = 4;
/// A renewed login waits half a minute for its answer, and a lost connection is seen within two seconds.
constexpr Seconds kLoginPatience = 35;
constexpr int kLoginCalls = 3;
constexpr std::string_view kRetryText = "请检查网络连接后重试";
/// Long enough for a fight to play out and its result to be closed.
constexpr Seconds kWayBackPatience = 240;
constexpr Seconds kBetweenBackTaps = 1;

/// Every other seed plays a veteran who has just passed the last chapter but one and not yet seen the last one's
/// opening, and who has that chapter left to play.
bool hasStoryLeft(uint64_t seed) {
    return seed % 2 == 1;
}

}  // namespace

Soak::Soak(SoakOptions options)
    : Journey("soak"),
      soak_(std::move(options)),
      interference_(server, soak_.seed * 2 + 1),
      player_(robot, soak_.seed),
      random_(soak_.seed * 3 + 2) {
    robot.afterStep = [this] {
        server.clock.advance(kStep);
        interference_.step();
        server.settle();
        places_.look();
    };
    faultWatch_ = log::capture([this](log::Level level, std::string_view line) {
        if (level == log::Level::Fault) faults_.emplace_back(line);
    });
}

void Soak::TestBody() {
    try {
        play();
    } catch (const SoakFailure& failure) {
        ADD_FAILURE() << failure.what();
    } catch (const std::exception& error) {
        try {
            fail(error.what());
        } catch (const SoakFailure& failure) {
            ADD_FAILURE() << failure.what();
        }
    }
    report();
}

void Soak::play() {
    logInByTaps();
    if (const auto unknown = places_.unknownRoutes(); !unknown.empty()) {
        fail(fmt::format("the soak does not know the routes {}", fmt::join(unknown, ", ")));
    }
    interference_.active = true;
    int untilCheck = soak_.checkEvery;
    for (action_ = 1; action_ <= soak_.actions; ++action_) {
        std::string move = player_.move();
        if (soak_.trace) fmt::print("#{} {}\n", action_, move);
        lastMoves_.push_back(fmt::format("#{} {}", action_, std::move(move)));
        if (lastMoves_.size() > kMovesKept) lastMoves_.pop_front();
        if (action_ % kDrawEvery == 0) engine().draw();
        checkFaults();
        if (--untilCheck == 0) {
            checkpoint();
            untilCheck = soak_.checkEvery;
        }
    }
    action_ = soak_.actions;
    checkpoint();
}

void Soak::logInByTaps() {
    auto& accounts = server->store.world<server::Accounts>();
    const int32_t account =
        accounts.add({.name = kAccount, .passwordHash = server::hashPassword(kPassword, server->options)});
    const RoleBuilder sketch =
        hasStoryLeft(soak_.seed) ? veteran().withStagesPassed(kStagesBeforeLastChapter) : veteran();
    const server::Role& role = server::enrol(*server, {account, kServer}, sketch.build());
    server::skipGuides(*server, role.id);
    if (hasStoryLeft(soak_.seed))
        server->store.role<server::StoryIntro>(role.id).due = packProgress(kLastChapter, 1, 1);

    makeClient();
    runtime().random = Random(soak_.seed);
    LoginSettings::userName.set(kAccount);
    LoginSettings::password.set(kPassword);
    loginWatch_ = signals().loggedIn.connect([this] { ++logins_; });
    shell().startup.run();
    robot.step();
    robot.waitFor(strings::logo_point_begin, 20).tapAt(screenCenter());
    robot.waitUntil([] { return Login::inst && Login::inst->buttonsShown(); }).wait(1.2);
    robot.waitFor(strings::logo_noticeTitle).tap(Target::of<QButtonClose>()).wait(0.3);
    robot.tap("进入游戏");
    waitForScene(SCENE_ID_HOME);
    robot.wait(1);
    checkFaults();
}

void Soak::checkpoint() {
    interference_.active = false;
    interference_.flush();
    robot.step();
    renewLogin();
    compareWithServer();
    returnToHub();
    checkFaults();
    interference_.active = true;
}

void Soak::renewLogin() {
    const int before = logins_;
    // A renewal that the server ignored before the check is given up after its patience, and the client ignores any
    // call for another until then; a real server would call again at the next request.
    for (int call = 1; logins_ == before; ++call) {
        if (call > kLoginCalls) fail("the new login never ended");
        // Once its silent attempts are spent, and a recovery does not give them back, the client waits for the
        // player to answer its retry dialog: answer it as a player would.
        if (robot.sees(kRetryText)) robot.tap(strings::sys_ok).step();
        // Either the connection drops, or the server asks for a login again.
        if (random_.chance(0.5) || !baseLayer().socket().isConnected()) {
            interference_.cut();
        } else {
            server.push(ERROR_NEEDRELOGIN{});
        }
        for (Seconds waited = 0; logins_ == before && waited < kLoginPatience; waited += kStep) robot.step();
    }
    robot.wait(1);
}

void Soak::compareWithServer() {
    const int32_t roleId = server.connection().login.roleId;
    const auto lines = differences(heldByClient(), keptByServer(server->store.role<server::Role>(roleId)));
    if (!lines.empty())
        fail(fmt::format("after a new login the client differs from the server:\n  {}", fmt::join(lines, "\n  ")));
}

std::vector<Node*> Soak::screensOverHub() const {
    std::vector<Node*> over;
    // Screens and popups lie on the hub's host, on the hub or on the scene.
    std::set<Node*> parents{&findGuideParent(), &runningScene()};
    if (HomeLayer::inst) parents.insert(HomeLayer::inst.get());
    for (Node* parent : parents) {
        for (const Owned<Node>& child : parent->children()) {
            if (child->z() >= ZORDER_UI && child->isVisible() && !dynamic_cast<const Transient*>(child.get())) {
                over.push_back(child.get());
            }
        }
    }
    return over;
}

bool Soak::hubIsAtRest() const {
    const auto* scene = dynamic_cast<const GameScene*>(&runningScene());
    const HomeLayer* hub = HomeLayer::inst.get();
    return scene && scene->sceneID == SCENE_ID_HOME && hub && hub->isOnStage() && !engine().director.isChanging() &&
           !engine().director.isFading() && !Dialog::state().modal && !Dialog::isConfirmUp() &&
           screensOverHub().empty();
}

void Soak::returnToHub() {
    Seconds waited = 0;
    while (!hubIsAtRest()) {
        if (waited > kWayBackPatience) {
            std::vector<std::string> over;
            for (Node* screen : screensOverHub()) over.push_back(Target(*screen).description());
            fail(fmt::format("the hub cannot be reached again by the game's own buttons; over it: {}",
                             fmt::join(over, ", ")));
        }
        Node* back = engine().director.isChanging() ? nullptr : RandomPlayer::wayBack();
        if (back) {
            if (soak_.trace) fmt::print("  back by {}\n", describe(*back));
            robot.tapAt(middleOf(*back));
        }
        robot.wait(kBetweenBackTaps);
        waited += kBetweenBackTaps;
    }
}

void Soak::checkFaults() {
    if (!faults_.empty()) fail("a fault was logged: " + faults_.front());
}

void Soak::fail(const std::string& problem) {
    robot.screenshot(fmt::format("failure_seed_{}", soak_.seed));
    throw SoakFailure(fmt::format("seed {} failed at action {}: {}\n  on screen: {}\n  the last moves:\n    {}\n",
                                  soak_.seed, action_, problem, robot.visibleText(), fmt::join(lastMoves_, "\n    ")));
}

void Soak::report() const {
    const Interference::Counts& counts = interference_.counts();
    fmt::print("seed {}: {} actions, {} requests; the server delayed {}, refused {}, ignored {}, lost {} and cut {}\n",
               soak_.seed, action_, counts.requests, counts.delayed, counts.refused, counts.ignored, counts.lost,
               counts.cuts);
    fmt::print("seed {} reached {}\n", soak_.seed, fmt::join(places_.reached(), " "));
    if (soak_.report.empty()) return;
    std::ofstream file(soak_.report);
    for (const std::string& name : places_.reached()) file << name << '\n';
}

}  // namespace velmoran
