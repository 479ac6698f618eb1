#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/colors.h"

namespace velmoran {

/// The button that closed a tip; `None` for a tap beside it.
enum class TipAction {
    None,
    // Items and fates.
    PutOn,
    TakeOff,
    Use,
    Sell,
    SellAll,
    Buy,
    Convert,
    Compound,
    Enhance,
    Inlay,
    Find,
    Take,
    TakeAll,
    TakeOut,
    Store,
    Insert,
    // Players.
    LookInfo,
    Talk,
    AddFriend,
    Duel,
    Block,
    KickOut,
    ExitGuild,
    Agree,
    Refuse,
    // Players in the friends window.
    CheckFriend,
    DeleteFriend,
    Whisper,
    Unblock,
    // Convoys.
    Rob,
};

/// The caption of its button.
std::string titleOf(TipAction action);

/// Where a tip is opened, which decides its buttons.
enum TipScene : int8_t {
    ITEM_BAG_SCENE = 0,
    EQUIP_ON_ROLE_SCENE = 1,
    SHOP_SCENE = 2,
    WAREHOUSE_SCENE = 3,
    XUANXIU_SCENE = 4,     // the fate draw's results
    XIANQI_BAG_SCENE = 5,  // the fate bag
    STONE_SCENE = 6,
    QIANGQIAN_SCENE = 7,  // gem inlay
    CHAT_SCENE = 8,
    GUILD_SCENE = 9,
    FRIEND_SCENE = 10,
    CHAT_SCENE_BAG = 11,
    ENHANCE_LEVELUP_SCENE = 12,  // the materials of a compound
    CONVERT_XIANQI_SCENE = 13,   // the fate shop
    FATE_ON_ROLE_SCENE = 14,
    LOOK_ORTHER_ROLE = 15,
    WAREHOUSE_BAG_SCENE = 16,
    SKY_YUNBAO_SCENE = 17,  // the escort board
    FENGSHEN_SCENE = 18,
    GUILD_REQUEST_SCENE = 19,
    RECRUIT_SCENE = 20,
    NONE_SCENE = 99,  // only to look at
};

/// The scene, and what only the opening screen knows: `{SHOP_SCENE}`, `{.scene = ITEM_BAG_SCENE, .jobId = role.jobId}`.
struct TipContext {
    enum class FriendTab { Friends, Requests, Blocked };

    TipScene scene = NONE_SCENE;

    /// `ITEM_BAG_SCENE`: the job of the role that would wear the piece; otherwise the player's.
    std::optional<int32_t> jobId;

    // `QIANGQIAN_SCENE`.
    bool isBag = false;        // the gem lies in the gem bag, not in a socket
    bool updateState = false;  // there are enough of it to combine
    bool hasEmptySocket = false;

    /// `CHAT_SCENE`: the recipient of the tapped line.
    std::string dstName;
    /// `FRIEND_SCENE`.
    FriendTab friendTab = FriendTab::Friends;
};

inline constexpr Color kTipGreen{0, 255, 0};
inline constexpr Color kTipRed{255, 0, 0};

struct TipRow {
    std::string text;
    float size = 20;
    Color color = COLOR_WHITE;
    float gap = 0;  // below it
    bool glint = false;
    /// Gives the text anew every second.
    std::function<std::string()> ticking;
};

/// All that a floater shows.
struct Tip {
    std::vector<TipRow> rows;
    std::string picture;
    std::vector<TipAction> actions;
};

}  // namespace velmoran
