#pragma once

#include <string_view>

namespace velmoran::server {

struct Call;

/// The chores of the day that earn activity points. Other features name the one that they saw done.
namespace chore {
inline constexpr std::string_view kStamina = "stamina";
inline constexpr std::string_view kStage = "stage";
inline constexpr std::string_view kMoneyTree = "money_tree";
inline constexpr std::string_view kEnhance = "enhance";
inline constexpr std::string_view kFriends = "friends";
inline constexpr std::string_view kArena = "arena";
inline constexpr std::string_view kElite = "elite";
inline constexpr std::string_view kPeach = "peach";
inline constexpr std::string_view kFate = "fate";
inline constexpr std::string_view kDonate = "donate";
inline constexpr std::string_view kRefining = "refining";
}  // namespace chore

/// The hook that hears of every chore done, whether or not today's list counts it.
struct ChoreDone {
    std::string_view kind;
};

/// Counts one more of today's chore, and tells the hub's badge when its points can be claimed.
void advanceDailyTask(Call& call, std::string_view kind);

}  // namespace velmoran::server
