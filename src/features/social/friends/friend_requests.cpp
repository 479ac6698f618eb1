/*
 * Sends what the player asks about friends and handles the server's answers. A request changes no
 * list by itself: its answer usually asks for the affected lists again, and takeList puts them
 * into the model, then updates the badges and an open friend window. Blocking also keeps the asked
 * player's id and name between request and answer, since the answer handler needs them for its
 * texts and for a confirmation. addFriendReplies must have run before answers can reach these
 * handlers.
 */
#include "features/social/friends/friend_requests.h"

#include "content/strings.h"
#include "features/social/friends/friend_ui.h"
#include "model/battle_context.h"
#include "model/friends.h"
#include "model/game_function.h"
#include "model/signals.h"
#include "shell/fights.h"
#include "shell/shell.h"
#include "ui/dialog.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Seconds kBlockToast = 3;

/// Whom the player asked to block, for the confirmation and the answer.
struct BlockAsked {
    int32_t ingoreFriendId = 0;
    std::string ignoreFriendName;
};

BlockAsked& blockAsked() {
    return roleState<BlockAsked>();
}

// Only asks; the list arrives later through takeList.
void reload(FriendList list) {
    sendRequest(friends_showFriendsRequest{list});
}

// The lists are applied first, so that the badge listeners and the window read the new ones. The
// reply comes by value so that it can be moved into the model.
void takeList(friends_showFriendsResponse reply) {
    apply(std::move(reply));
    signals().badges.emit();
    if (FriendUI* window = FriendUI::inst.get()) window->refreshFriendInfo(FriendUI::CurrentState);
    Dialog::close();
}

// The friend list is asked for again even when the deletion failed. After a success the kind
// decides the rest: a request reloads its own list silently, a lifted block reloads the blocked
// list and tells the player.
void answerDelete(const friends_deleteFriendsResponse& reply) {
    reload(FriendList::Friends);
    if (reply.result <= 0) return;
    switch (reply.kind) {
        case friends_delelteFriendsRequest::Friend: return Dialog::openErrorMessage("删除好友成功");
        case friends_delelteFriendsRequest::Request: return reload(FriendList::Requests);
        case friends_delelteFriendsRequest::Block:
            reload(FriendList::Blocked);
            return Dialog::openErrorMessage("解除屏蔽成功");
        default: return;
    }
}

// Serves both giving and taking stamina. An empty message or a closed friend window ends it with
// neither a reload nor a notice.
void answerStamina(const std::string& message) {
    if (message.empty() || !FriendUI::inst) return;
    reload(FriendList::Friends);
    Dialog::openErrorMessage(message);
}

// The wait is closed first, so that this cannot close the dialog opened below. A result of -2 asks
// for confirmation, 1 reports failure and anything above 1 is success; other values, such as 0,
// end silently.
void answerBlock(const friends_shildedFriendsResponse& reply) {
    Dialog::close();
    const BlockAsked asked = blockAsked();
    if (reply.result == -2) {
        // The id is captured, so a later block request cannot change whom this dialog confirms.
        // The confirmed request is answered here again, with the stored name still in place.
        Dialog::openConfirm(strings::friends_shieldConfirm(asked.ignoreFriendName), [id = asked.ingoreFriendId] {
            sendRequest(friends_shildedFriendsRequest::confirmed(id));
            Dialog::openWaiting();
        });
    } else if (reply.result == 1) {
        Dialog::openErrorMessage("屏蔽失败！", {.hold = kBlockToast});
    } else if (reply.result > 1) {
        Dialog::openErrorMessage("已经将" + asked.ignoreFriendName + "屏蔽，可在好友的屏蔽列表中查看或解除屏蔽",
                                 {.hold = kBlockToast});
        reload(FriendList::Friends);
        // So that the blocked tab of an open window is true too.
        reload(FriendList::Blocked);
    }
}

}  // namespace

// The number is converted without a check that it names a known list.
void requestList(int8_t list) {
    reload(FriendList{list});
}

// The check goes by id, but the request carries only the name. The wait opened here ends in the
// apply handler, whatever the result.
void requestAddFriend(int32_t id, const std::string& name) {
    if (!friends().canAddFriend(id)) return Dialog::openErrorMessage(strings::friends_cannotAdd(name));
    sendRequest(friends_applyFriendsRequest{name});
    Dialog::openWaiting();
}

// The player is recorded before sending, as the answer is read only for its result. A refused call
// returns earlier and leaves the former record untouched.
void requestShieldPlayer(int32_t id, const std::string& name) {
    if (!friends().canAddIgnore(id)) return Dialog::openErrorMessage(strings::friends_isShield(name));
    blockAsked() = {id, name};
    sendRequest(friends_shildedFriendsRequest{.playerId = id});
    Dialog::openWaiting();
}

void requestAcceptFriend(int32_t id) {
    sendRequest(friends_acceptsFriendsRequest{id});
}

// A rejection is a deletion of kind Request, so answerDelete handles its answer and reloads both
// friends and requests.
void requestRejectFriend(int32_t id) {
    sendRequest(friends_delelteFriendsRequest{id, friends_delelteFriendsRequest::Request});
}

void requestDeleteFriend(int32_t id, int8_t kind) {
    sendRequest(friends_delelteFriendsRequest{id, kind});
}

void requestSendPowerFriend(int32_t id) {
    sendRequest(friends_ExchangedPhysicalRequest{id});
}

void requestGetPowerFriend(int32_t id) {
    sendRequest(friends_receivePhysicalPowerRequest{id});
}

// The name travels in the battle context because the page shown after a win prints it.
void requestPkFriend(const Friend& other) {
    startFight({.requestBattleType = BattleRequestType::TYPE_AREA,
                .battleResultType = BattleResultType::FriendDuel,
                .returnFunctionId = FUNCTION_HAOYOU,
                .friendPKEnemyName = other.name},
               friends_pkFriendsRequest{other.id});
}

void addFriendReplies(Shell& shell) {
    shell.endings.add(BattleResultType::FriendDuel, {.wonPage = [](const ResultPage& page) {
                          page.panel
                              .add<QLabel>(strings::battle_result_beaten(page.fight.friendPKEnemyName),
                                           plain(30).aligned(Align::Center))
                              .at(page.at + Point{page.width / 2, -80});
                      }});
    Replies& replies = shell.replies;
    replies.on<friends_showFriendsResponse>(takeList);
    // Result 0 tells the player that the request was sent; any other value only ends the wait.
    replies.on<friends_applyFriendsResponse>([](const friends_applyFriendsResponse& reply) {
        if (reply.result == 0) Dialog::openErrorMessage(strings::friends_requestSended);
        Dialog::close();
    });
    replies.on<friends_acceptsFriendsResponse>([](const friends_acceptsFriendsResponse& reply) {
        if (reply.result < 0 || !FriendUI::inst) return;
        reload(FriendList::Friends);
        reload(FriendList::Requests);
    });
    replies.on<friends_deleteFriendsResponse>(answerDelete);
    replies.on<friends_ExchangedPhysicalResponse>(
        [](const friends_ExchangedPhysicalResponse& reply) { answerStamina(reply.message); });
    replies.on<friends_receivePhysicalPowerResponse>(
        [](const friends_receivePhysicalPowerResponse& reply) { answerStamina(reply.message); });
    replies.on<friends_notifyFriendsIsOnline>(
        [](const friends_notifyFriendsIsOnline& notice) { friends().processPlayerOnlineNotify(notice); });
    replies.on<friends_shildedFriendsResponse>(answerBlock);
    // While the friend function is not yet open to the player, the counts are dropped and the
    // badges stay as they are.
    replies.on<friends_FriendsCountsResponse>([](const friends_FriendsCountsResponse& reply) {
        if (!gameFunction().isFunctionOpened(FUNCTION_HAOYOU)) return;
        apply(reply);
        signals().badges.emit();
    });
    // Nothing reads the opponent, the duels left or the loser: the next list brings the duels left.
    replies.on<friends_pkFriendsResponse>([](const friends_pkFriendsResponse&) {});
}

}  // namespace velmoran
