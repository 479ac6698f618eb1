/*
 * Registers the handlers that turn login replies and server pushes into player state. Login takes
 * two steps: the game login reply leads to a player login request, a role creation screen or an
 * error text, and the player login reply then fills the state and enters the hub. Later pushes go
 * through `apply`, and a few of them also show gains or tell the tutorial. Some messages get a
 * handler that does nothing.
 */
#include "shell/state_replies.h"

#include "model/activity_marks.h"
#include "model/common_data.h"
#include "model/gain_push.h"
#include "model/game_function.h"
#include "model/item_download.h"
#include "model/player.h"
#include "model/player_sync.h"
#include "model/vip_tables.h"
#include "native/analytics.h"
#include "native/platform.h"
#include "protocol/player_login.h"
#include "protocol/role_sync.h"
#include "protocol/stage.h"
#include "protocol/tower.h"
#include "protocol/vote.h"
#include "shell/gains.h"
#include "shell/sdk_bridge.h"
#include "shell/shell.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

// Closes the open dialog before the error text opens, since the other order would close the text
// as well. An empty text only closes.
void refuseLogin(const std::string& text) {
    Dialog::close();
    if (!text.empty()) Dialog::openErrorMessage(text);
}

// An announced update is tested first and so outweighs any result code. A result that matches no
// branch does nothing and leaves the open dialog as it is.
void handleGameLogin(const USER_LoginGameResponse& reply) {
    using enum USER_LoginGameResponse::Result;
    if (reply.announcesUpdate()) {
        refuseLogin(reply.updateDetail);
    } else if (reply.result == RoleExists) {
        commonData().requestPlayerLogin(reply.roleName, Util::getDeviceToken());
    } else if (reply.result == NoRole) {
        open(route::CreateRole{reply.roleName});
    } else if (reply.result == Refused) {
        refuseLogin(reply.message);
    }
}

void handlePlayerLogin(const USER_PlayerLoginResponse& login, const Segment& segment) {
    // The state comes first, so that the reports and the hub below work with the new login's data.
    apply(login, segment);
    TALKING_GAME::setAccount(commonData().accountInfo().name);
    if (SDKBridge::hasSDK() && (SDKBridge::isUC() || SDKBridge::isHuawei())) sdkBridge().reportRoleInfo();
    Dialog::close();
    // A player who logs in again while the hub is up stays there without a scene change.
    if (!isUp<route::Home>()) switchToSceneById(SCENE_ID_HOME);
}

void handleKick(USER_RickOldClientSync /*push*/) {
    // The login screen opens only when the player presses the button, not when the push arrives.
    Dialog::openConfirmOneBtn("您的账号在其他设备登录，您被迫下线。", [] { open(route::Login{}); });
}

void handleUnitProperties(const USER_UnitPropertyInfo& push) {
    const UnitReport report = apply(push);
    for (const GainNotice& notice : report.notices) showGainNotice(notice);
    // One call for each level gained, not one for each push: with `levelUps` at 2 the notice goes
    // out twice, and at 0 not at all.
    for (int count = 0; count < report.levelUps; ++count) notifyCenter().notifyLevelUp();
}

/// For the messages that only change the state.
template <class... Messages>
void applyAll(Replies& replies) {
    (replies.on<Messages>([](const Messages& message) { apply(message); }), ...);
}

/// For the messages that change nothing.
template <class... Messages>
void ignoreAll(Replies& replies) {
    (replies.on<Messages>([](const Messages& /*message*/) {}), ...);
}

}  // namespace

void addStateReplies(Replies& replies) {
    replies.on<USER_LoginGameResponse>(handleGameLogin);
    replies.on<USER_PlayerLoginResponse>(handlePlayerLogin);
    replies.on<USER_RickOldClientSync>(handleKick);
    replies.on<USER_UnitPropertyInfo>(handleUnitProperties);
    // `apply` both changes the state and returns what was gained, so the items are already in the
    // state when they are presented.
    replies.on<USER_GetItem>([](const USER_GetItem& push) { presentGains(apply(push)); });

    // Each type listed needs an `apply` overload that takes the message alone, or this does not
    // compile. A message that must also show something or needs its segment gets a handler of its
    // own, like those above.
    applyAll<USER_SyncPlayerVIPLevelInfo, USER_SyncVIPInfo, USER_SyncStatusOfAll, USER_SyncCardInfo, USER_PLAYER_COLOR,
             USER_NumenUpSkillResponse, USER_SyncDragonBallExp, USER_SyncActivityInfos, Refining_IosResponse,
             GAMEITEM_ItemBytesResponse, GAMEITEM_ItemBytesGenResponse, FUNCTION_Sync, HUNTFATE_SyncFateBag,
             GEM_SyncBackpack, GEM_SyncEquimentSynth, USER_CompanionRecuritResponse>(replies);

    // Nothing of the game reads what these say of the vote campaign, the tower and the events.
    ignoreAll<VOTO_showVotoButtonReponse, VOTO_openVotoStatusResponse, VOTO_getVotoAwardResponse,
              OPERATE_SET_OF_CHARACTER_OPEN_SYNC, OPERATE_SET_OF_CHARACTER_SETTLEMENT_SYNC, USER_NotifyDisconnect,
              USER_NotifyCDFunctions, USER_SyncCooldownInfo>(replies);
    // A type stands in only one of these lists. One that the game begins to read has to move from
    // here to `applyAll` or to its own handler.
    ignoreAll<BATTLE_OpenActivityStageInstUIResponse, BATTLE_ActivityStageResetResponse, BATTLE_SkipCostResponse,
              TOWER_OpenResponse, TOWER_battleResponse, TOWER_RaidsResponse, TOWER_FastRaidsResponse,
              TOWER_ResetResponse, TOWER_OccupiedResponse, TOWER_OccupiedRefResponse, TOWER_RanklistResponse,
              TOWER_CancelRaidsResponse, TOWER_RefreshOccResponse, TOWER_RaidsOverResponse>(replies);
}

}  // namespace velmoran
