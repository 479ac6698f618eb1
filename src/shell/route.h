#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/attributes.h"
#include "protocol/progress_id.h"

namespace velmoran {

enum SceneId : int8_t {
    SCENE_ID_NONE = 0,  // the splash and the update screen, to which nothing returns
    SCENE_ID_HOME = 1,
    SCENE_ID_BATTLE = 2,
    SCENE_ID_DOUSHEN = 3,
    SCENE_ID_RECRUIT = 4,
    SCENE_ID_FARM = 5,
    SCENE_ID_STAGE = 6,
    SCENE_ID_HUNT = 7,
    SCENE_ID_STAGE_ELITE = 8,
    SCENE_ID_LOGO = 10,
    SCENE_ID_GUILD = 13,
    SCENE_ID_STAGE_ACTIVITY = 17,
    SCENE_ID_SHENSHOU = 22,
    SCENE_ID_YUANSHEN = 23,
    SCENE_ID_JEWEL_EMBED = 24,
    SCENE_ID_SKY_XUNBAO = 26,
    SCENE_ID_OPEN_CHAPTER = 27,

    SCENE_ID_ARENA = SCENE_ID_DOUSHEN,
    SCENE_ID_FENGSHEN = SCENE_ID_RECRUIT,
};

/// The places of the game that one area opens and another builds: `open(route::MoneyTree{})`. See `routes.h`.
namespace route {

// Scenes, reached through the loading screen.

template <SceneId id>
struct Scene {
    static constexpr SceneId scene = id;
};

using Update = Scene<SCENE_ID_NONE>;
using Login = Scene<SCENE_ID_LOGO>;
struct Home {
    static constexpr SceneId scene = SCENE_ID_HOME;
    /// Back from a won seize-treasure fight, the hub opens the seize-treasure window again to reveal the prize.
    bool showSeize = false;
};
/// Open it through `startFight`.
using Battle = Scene<SCENE_ID_BATTLE>;
/// A chapter map. It opens on `openStage` where one is given (`kNoProgress` for none), else on the stage that a quest
/// asked for or that the map before it kept; opened from the hub (`isComeFromXiaJie`), on the page of the fight last
/// started there.
template <SceneId id>
struct ChapterMap {
    static constexpr SceneId scene = id;
    std::optional<PackedProgress> openStage;
    bool isComeFromXiaJie = false;
    /// The map shows the boxes of the compound that the workshop sent the player to finish (`materialHint()`).
    bool needShow = false;
};
using StageMap = ChapterMap<SCENE_ID_STAGE>;
using EliteMap = ChapterMap<SCENE_ID_STAGE_ELITE>;
using ActivityMap = ChapterMap<SCENE_ID_STAGE_ACTIVITY>;
using Arena = Scene<SCENE_ID_DOUSHEN>;
struct Recruit {
    static constexpr SceneId scene = SCENE_ID_RECRUIT;
    /// The hall goes on to its treasure cabinet.
    bool goToJianbaoge = false;
};
using FatePalace = Scene<SCENE_ID_HUNT>;
using PeachGarden = Scene<SCENE_ID_FARM>;
using Escort = Scene<SCENE_ID_SKY_XUNBAO>;
using BeastAltarScene = Scene<SCENE_ID_SHENSHOU>;
using RefiningScene = Scene<SCENE_ID_YUANSHEN>;
using GemInlayScene = Scene<SCENE_ID_JEWEL_EMBED>;

/// The guild's map.
struct Guild {
    static constexpr SceneId scene = SCENE_ID_GUILD;
    /// Back from a replay of the guild war, the map opens on the war again.
    bool isComeFromBattle = false;
};

struct OpenChapter {
    static constexpr SceneId scene = SCENE_ID_OPEN_CHAPTER;
    PackedProgress fight = 0;
};

// Screens, opened over whatever scene is up.

struct CreateRole {
    std::string suggestedName;
};

struct Tasks {};
struct DailyTasks {};
struct Bounties {};
struct DragonBall {};

struct RoleInfo {
    /// A companion; otherwise the player.
    std::optional<int32_t> petId;
};
struct Enhance {
    enum Panel : int8_t { PANEL_ENHANCE = 1, PANEL_COMB = 2, PANEL_ENBED = 3 };
    std::optional<Panel> panel;
    /// `kPlayerRole`, a companion's id, or `kSpareBagRole` for the pieces in the bag.
    std::optional<int32_t> role;
    /// 1 to 6; in the bag, the piece's instance id names it instead.
    std::optional<int> slot;
    std::optional<int32_t> pieceId;
};
/// Opened on the synthesis of the next level of a gem, or on the first row.
struct GemSynthesis {
    std::optional<GemKind> kind;
    std::optional<int> level;
};
struct Refining {};

struct FateBag {};
struct Formation {};
struct BeastAltar {};

struct Chat {
    std::optional<int> channel;
    /// Whom to whisper to.
    std::string name;
};
struct Messages {};
struct Friends {};
struct GuildList {};

struct SkyActivities {};
struct Adventure {};
struct GemHunt {};
struct SeizeTreasure {};
struct Fortune {};
struct MoneyTree {};

struct Campaigns {};
struct SevenLogin {};
struct SignIn {};
struct OnlineGift {};
struct Rankings {
    int tab = 1;
};
struct MysteryShop {};
struct VipIntro {};
struct FirstRecharge {};
/// The developer's board of the battles' pace. The battle and the chapter map offer it only while `show` is set.
struct SkillBoard {
    static inline bool show = false;
};

// These have no screen to give at once: their owners ask the server first, or place a popup themselves.

/// The read-only view of another player.
struct OtherPlayer {
    /// What the wait for the player says: "reading the player" or the plain wait of any request.
    enum class Waiting { ReadingPlayer, Plain };

    int32_t playerId = 0;
    /// None where the one who opens it does not know the level: then none is shown.
    std::optional<int> vipLevel;
    Waiting waiting = Waiting::ReadingPlayer;
};
/// Asks for the player's guild, whose answer opens its map.
struct OwnGuild {
    bool isComeFromBattle = false;
};
struct GuildDonation {};
struct VipLevelUp {};
struct BuyPower {};

}  // namespace route
}  // namespace velmoran
