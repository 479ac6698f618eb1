/*
 * Looks a link id up in a fixed table and runs its jump, after checking the function that the
 * entry may require. Some jumps add a condition of their own, such as level, guild or a passed
 * stage, and show a message instead of opening the screen when it fails. Ids without an entry end
 * in the same notice as things not open yet.
 */
#include "shell/jump_interface.h"

#include <algorithm>

#include "core/numbers.h"
#include "model/player.h"
#include "shell/hub_functions.h"
#include "shell/routes.h"
#include "ui/dialog.h"

namespace velmoran::JumpInterface {
namespace {

constexpr int kCompoundLevel = 24;

// An entry without a required function skips the first check, so any condition it has must be
// inside its jump.
struct Link {
    int id;
    std::optional<FunctionId> mustBeOpen;
    void (*jump)();
};

void openCompounding() {
    if (player().level < kCompoundLevel) return Dialog::openErrorMessage("角色24级，通关赤壁之战-竹林东后开放");
    open(route::Enhance{route::Enhance::PANEL_COMB});
}

void openDonation() {
    if (player().guildId == 0) return Dialog::openErrorMessage("您需要加入或创建一个帮派");
    open(route::GuildDonation{});
}

void openTreasureCabinet() {
    open(route::Recruit{.goToJianbaoge = true});
}

/// `place` counts from 1 along the server's list.
template <class Route, size_t place>
void openSkyActivity() {
    // A list that the server sent short has no such activity to look into, and so nothing to open.
    if (player().activityInfos.size() < place) return showNotOpenYet();
    // Places count from 1 and the vector from 0, so place 2 reads index 1; the size check above
    // must stay ahead of this.
    const ActivityData& activity = player().activityInfos[place - 1];
    if (!player().isStagePassed(activity.openStage)) return Dialog::openErrorMessage(activity.openInfo);
    open(Route{});
}

// The ids need not be consecutive: 4, 7 and 11, for instance, have no entry. Ids 42 and 45 lead to
// the same activity, but 45 also requires a function to be open.
constexpr Link kLinks[] = {
    {0, {}, [] { gotoXiajie(); }},
    {1, FUNCTION_DOUSHENDIAN, [] { open(route::Arena{}); }},
    {2, FUNCTION_TIANBANG, [] { open(route::Rankings{.tab = 1}); }},
    {3, FUNCTION_TIANBANG, [] { open(route::Rankings{.tab = 4}); }},
    {5, FUNCTION_QIANGHUA, [] { open(route::Enhance{route::Enhance::PANEL_ENHANCE}); }},
    {6, {}, openCompounding},
    {8, FUNCTION_SHILIAN, [] { open(route::EliteMap{}); }},
    {9, FUNCTION_YAOQIANSHU, [] { open(route::MoneyTree{}); }},
    {10, FUNCTION_LIANXUDENGLU, [] { open(route::SevenLogin{}); }},
    {12, FUNCTION_XUANXIUGONG, [] { open(route::FatePalace{}); }},
    {13, FUNCTION_PANTAOYUAN, [] { open(route::PeachGarden{}); }},
    {14, FUNCTION_BANGHUI, openDonation},
    {15, FUNCTION_HAOYOU, [] { open(route::Friends{}); }},
    {21, FUNCTION_YUANSHENLIANHUA, [] { open(route::Refining{}); }},
    {41, {}, [] { open(route::BuyPower{}); }},
    {42, {}, openSkyActivity<route::Escort, 1>},
    {43, FUNCTION_FENGSHENDIAN, openTreasureCabinet},
    {44, {}, openSkyActivity<route::Fortune, 2>},
    {45, FUNCTION_SKYXUNBAO, openSkyActivity<route::Escort, 1>},
};

}  // namespace

void getFunc(int linkId) {
    const Link* link = std::ranges::find(kLinks, linkId, &Link::id);
    if (link == std::end(kLinks)) return showNotOpenYet();
    if (link->mustBeOpen && !isHomeFunctionOpened(*link->mustBeOpen)) return showOpenCondition(*link->mustBeOpen);
    link->jump();
}

void getFunc(std::string_view linkId) {
    // Text that does not read as a number becomes -1, which no entry uses, so it ends in the
    // not-open notice.
    getFunc(numberIn<int>(linkId).value_or(-1));
}

}  // namespace velmoran::JumpInterface
