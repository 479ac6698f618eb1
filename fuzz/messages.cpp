// Every message that the client handles, from a server that says whatever it likes, into a client that has logged in
// with a veteran who leads a guild, off screen, against the local server. The input is a place, a message and its body:
//
//   byte 0       the scene (`kScenes`)
//   byte 1       the screen open over it (`kScreens`), or none
//   bytes 2, 3   the message, counted among those that the client handles
//   the rest     the body
//
// Given a folder in VELMORAN_FUZZ_SEEDS, it first writes there, in that form, every message that the client got on
// its way to each place: real replies of the local server, for the mutations to start from.

#include <cstdlib>
#include <fstream>

#include "app/client.h"
#include "core/log.h"
#include "engine/director.h"
#include "engine/scheduler.h"
#include "model/common_data.h"
#include "server/social/guilds.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "support/audio_driver.h"
#include "support/roles.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

using namespace velmoran;

namespace {

using Opener = void (*)();

template <class R>
constexpr Opener opener() {
    return [] { open(R{}); };
}

template <class R>
constexpr bool (*checker())() {
    return [] { return isUp<R>(); };
}

struct Place {
    Opener open;
    bool (*isUp)();
};

template <class R>
constexpr Place place() {
    return {opener<R>(), checker<R>()};
}

const Place kScenes[] = {
    place<route::Home>(),          place<route::StageMap>(),        place<route::EliteMap>(),
    place<route::ActivityMap>(),   place<route::Arena>(),           place<route::Recruit>(),
    place<route::FatePalace>(),    place<route::PeachGarden>(),     place<route::Guild>(),
    place<route::Escort>(),        place<route::BeastAltarScene>(), place<route::RefiningScene>(),
    place<route::GemInlayScene>(),
};

const Place kScreens[] = {
    place<route::Tasks>(),         place<route::DailyTasks>(),    place<route::Bounties>(),
    place<route::DragonBall>(),    place<route::RoleInfo>(),      place<route::Enhance>(),
    place<route::GemSynthesis>(),  place<route::Refining>(),      place<route::FateBag>(),
    place<route::Formation>(),     place<route::BeastAltar>(),    place<route::Chat>(),
    place<route::Messages>(),      place<route::Friends>(),       place<route::GuildList>(),
    place<route::SkyActivities>(), place<route::Adventure>(),     place<route::GemHunt>(),
    place<route::SeizeTreasure>(), place<route::Fortune>(),       place<route::MoneyTree>(),
    place<route::Campaigns>(),     place<route::SevenLogin>(),    place<route::SignIn>(),
    place<route::OnlineGift>(),    place<route::Rankings>(),      place<route::MysteryShop>(),
    place<route::VipIntro>(),      place<route::FirstRecharge>(),
};
constexpr size_t kNoScreen = std::size(kScreens);

constexpr MessageId kAllIds[] = {
#define MODULE(name, number)
#define MESSAGE(module, name, number) Protocol::name,
#include "protocol/message_ids.inc"
#undef MESSAGE
#undef MODULE
};

/// Steps after a message, for its timers and actions; and at most before a place is reached.
constexpr int kStepsAfter = 5;
constexpr int kPatience = 600;

/// So that the guild's scene can be had.
void leadAGuild(server::Call& call) {
    server::Guilds& guilds = server::guilds(call.server);
    server::GuildRecord guild{.id = guilds.nextId++, .name = "凌霄殿", .level = 3};
    guild.members.push_back({.id = call.roleId(), .post = std::string(kGuildLeaderPost)});
    guilds.list.push_back(std::move(guild));
    call.state<server::Membership>().guildId = guilds.list.back().id;
}

class World {
public:
    World() {
        options_.dataFolder = data_.path();
        options_.server.port = server_.port();
        options_.window.offscreen = true;
        logIn();
    }

    /// The messages that the client handles.
    std::vector<MessageId> ids;

    void play(size_t scene, size_t screen, MessageId id, ByteView body) {
        reach(scene, screen);
        server_.push(Segment(id, Bytes(body.begin(), body.end())));
        steps(kStepsAfter);
    }

    /// Visits each scene, and each screen over the hub, and keeps what came on the way there as seeds.
    void writeSeeds(const Path& folder) {
        std::filesystem::create_directories(folder);
        int count = 0;
        std::vector<std::pair<size_t, size_t>> places;
        for (size_t scene = 0; scene < std::size(kScenes); ++scene) places.emplace_back(scene, kNoScreen);
        for (size_t screen = 0; screen < kNoScreen; ++screen) places.emplace_back(0, screen);
        for (const auto& [scene, screen] : places) {
            std::vector<Segment> heard = std::exchange(loginReplies_, {});
            const Subscription hearing =
                baseLayer().addSegmentHandler([&](const Segment& segment) { heard.push_back(segment); });
            reach(scene, screen, true);
            steps(kStepsAfter * 4);
            for (const Segment& segment : heard) {
                const auto found = std::ranges::find(ids, segment.getId());
                if (found == ids.end()) continue;
                const auto index = static_cast<uint16_t>(found - ids.begin());
                std::ofstream out(folder / fmt::format("seed-{:04}", count++), std::ios::binary);
                out.put(char(scene)).put(char(screen)).put(char(index >> 8)).put(char(index & 0xff));
                const ByteView payload = segment.getPayload();
                out.write(reinterpret_cast<const char*>(payload.data()), std::streamsize(payload.size()));
            }
        }
    }

private:
    void logIn() {
        if (client_) client_->stop();
        client_.reset();
        client_.emplace(options_);
        runtime().clock = server_.clock;
        runtime().random = Random(1);
        runtime().settings.setBool("isFirstRun", false);
        shell().startup.start();
        stepUntil([] { return baseLayer().socket().isConnected(); });
        const server::Role& role = velmoran::logIn(server_, server_.connection(), veteran());
        actAs(server_, server_.connection(), leadAGuild);
        baseLayer().socket().setDefaultDestId(kTestServerId);
        std::vector<Segment> heard;
        const Subscription hearing =
            baseLayer().addSegmentHandler([&](const Segment& segment) { heard.push_back(segment); });
        commonData().requestPlayerLogin(role.name, "");
        stepUntil([] { return isAtRest() && isUp<route::Home>(); });
        loginReplies_ = std::move(heard);
        ids.clear();
        for (const MessageId id : kAllIds) {
            if (shell().replies.handles(id)) ids.push_back(id);
        }
        scene_ = 0;
        screen_ = kNoScreen;
    }

    static bool isAtRest() { return !engine().director.isChanging() && !engine().director.isFading(); }

    /// Goes to the scene, with that screen over it. A client that has lost its login starts again.
    void reach(size_t scene, size_t screen, bool always = false) {
        if (server_->connections().empty() || isUp<route::Login>()) logIn();
        if (always || scene != scene_ || !kScenes[scene].isUp()) {
            kScenes[scene].open();
            stepUntil([&] { return isAtRest() && kScenes[scene].isUp(); });
            scene_ = scene;
            screen_ = kNoScreen;
        }
        if (screen != kNoScreen && (screen != screen_ || !kScreens[screen].isUp())) {
            kScreens[screen].open();
            steps(2);
        }
        screen_ = screen;
    }

    void step() {
        engine().step();
        server_.clock.advance(kStep);
        server_.settle();
    }

    void steps(int count) {
        for (int done = 0; done < count; ++done) step();
    }

    void stepUntil(const std::function<bool()>& condition) {
        for (int done = 0; done < kPatience && !condition(); ++done) step();
    }

    // A malformed message is logged and dropped, as it should be; a handler that throws on a well-formed one is a
    // fault of the game.
    Subscription quiet_ = log::capture([](log::Level level, std::string_view line) {
        if (level == log::Level::Fault && line.find("\nERROR: ") != line.npos) {
            std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
            std::abort();
        }
    });
    AudioDriver silence_{AudioDriver::kNone};
    TempFolder data_;
    TestServer server_{{.veteran = true}};
    ClientOptions options_;
    std::optional<Client> client_;
    size_t scene_ = 0;
    size_t screen_ = kNoScreen;
    /// What the last login brought, until it is written as seeds.
    std::vector<Segment> loginReplies_;
};

World* world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world = new World;
    if (const char* seeds = std::getenv("VELMORAN_FUZZ_SEEDS")) world->writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || world->ids.empty()) return 0;
    const size_t scene = data[0] % std::size(kScenes);
    const size_t screen = data[1] % (kNoScreen + 1);
    const MessageId id = world->ids[((size_t{data[2]} << 8) | data[3]) % world->ids.size()];
    world->play(scene, screen, id, ByteView(data + 4, size - 4));
    return 0;
}
