/*
 * Connects the bounty messages to the stored board and, when it is open, to the window. Handlers
 * write to bountyMissonData() whether or not the window is there, and reach the window through
 * BountyMisson::inst, which may be empty. A whole board builds or redraws everything, while the
 * smaller replies touch just their own fields. Closing the dialog ends the wait that sendAndWait()
 * began.
 */
#include "features/story/bounty/bounty_replies.h"

#include "features/story/bounty/bounty_misson.h"
#include "model/badges.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

// False for an empty list, so a board without missions offers the refresh, not the giving up.
bool accepts(const std::vector<BountyMission>& missions) {
    return std::ranges::any_of(
        missions, [](const BountyMission& mission) { return mission.missonState == BountyMission::State::Accepted; });
}

void takeBoard(REWARD_TASK_OpenResponse reply) {
    BountyMissonData& data = bountyMissonData();
    data.take(std::move(reply));
    BountyMisson* board = BountyMisson::inst.get();
    if (!board) {
        // The hub calls attention to its icon while something waits to be claimed.
        badges().bountyReady = data.isJump;
        signals().badges.emit();
        return;
    }
    // Must precede the drawing below, because both init() and refreshMisson() name the button from
    // this flag.
    board->setAccepted(accepts(data.misson));
    // The first answer builds the panel, and later ones must not, or a second panel would be laid
    // over the first. A later one rebuilds the rows within it.
    if (board->isRequest()) {
        board->init();
    } else {
        board->refreshPrize();
        board->refreshMisson();
    }
    // Only the board's own requests wait for this answer, which also comes unasked.
    Dialog::close();
}

// Replaces the missions alone: the tiers, the points and the counts of fights stay as the last
// whole board gave them.
void takeNewMissions(REWARD_TASK_refTaskResponse reply, const Sent<REWARD_TASK_refTaskRequest>& sent) {
    reportUses(sent);
    bountyMissonData().misson = std::move(reply.missions);
    if (BountyMisson* board = BountyMisson::inst.get()) board->refreshMisson();
    Dialog::close();
}

void takeAccept(const REWARD_TASK_ReceiveTaskResponse& reply) {
    BountyMisson* board = BountyMisson::inst.get();
    if (reply.result != 0) {
        // Nothing changed, so no fresh board follows to end the wait.
        Dialog::close();
        return;
    }
    // The wait goes on after a success, until the board that follows closes the dialog in
    // takeBoard().
    if (board) board->requestSuccessed();
}

void takePoints(const REWARD_TASK_ReceiveIntegralResponse& reply) {
    BountyMissonData& data = bountyMissonData();
    data.missonId = reply.missionId;
    // Kept apart from nowScore, which the bar shows and which comes with a whole board.
    data.getScore = reply.score;
    Dialog::close();
}

void takeTier(const REWARD_TASK_ReceiveRewardResponse& reply) {
    bountyMissonData().missonLevel = reply.tier;
    if (reply.result == 0) {
        if (BountyMisson* board = BountyMisson::inst.get()) board->refreshPrize();
    } else {
        Dialog::openErrorMessage("领取失败!");
    }
    Dialog::close();
}

}  // namespace

void addBounties(Shell& shell) {
    shell.routes.add<route::Bounties>([] { return make<BountyMisson>(); });
    Replies& replies = shell.replies;
    replies.answer<REWARD_TASK_OpenRequest, REWARD_TASK_OpenResponse>(takeBoard);
    // Giving a mission up is answered with the board as it is now.
    replies.answer<REWARD_TASK_GiveUpTaskRequest, REWARD_TASK_OpenResponse>();
    replies.answer<REWARD_TASK_refTaskRequest, REWARD_TASK_refTaskResponse>(takeNewMissions);
    replies.answer<REWARD_TASK_ReceiveTaskRequest, REWARD_TASK_ReceiveTaskResponse>(takeAccept);
    replies.answer<REWARD_TASK_ReceiveIntegralRequest, REWARD_TASK_ReceiveIntegralResponse>(takePoints);
    replies.answer<REWARD_TASK_ReceiveRewardRequest, REWARD_TASK_ReceiveRewardResponse>(takeTier);
    // Registered with on(), since this sync belongs to no request. BountyMissonData::take()
    // carries the count over to the next board.
    replies.on<REWARD_TASK_ReceiveStatus_Sync>(
        [](const REWARD_TASK_ReceiveStatus_Sync& sync) { bountyMissonData().canGetPirzeCount = sync.count; });
}

}  // namespace velmoran
