#include "features/social/chat/chat.h"
#include "features/social/chat/chatting_layer.h"
#include "features/social/chat/duel.h"
#include "features/social/friends/friend_requests.h"
#include "features/social/friends/friend_ui.h"
#include "features/social/mail/information_layer.h"
#include "features/social/mail/message.h"
#include "model/badges.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "shell/sdk_bridge.h"
#include "shell/shell.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void addChat(Shell& shell) {
    shell.routes.addPooled<route::Chat>(
        [] { return make<ChattingLayer>(); },
        [](ChattingLayer& window, const route::Chat& route) { window.open(route.channel, route.name); });
    shell.replies.on<CHANNEL_Chat>([](const CHANNEL_Chat& line) { chat().recvChatMsg(line); });
    shell.replies.on<BUG_PlayerReportResponse>([](const BUG_PlayerReportResponse& reply) {
        if (reply.result == 0) Dialog::openErrorMessage("您的BUG已经提交，感谢您的支持！");
    });
    shell.listen(signals().chatLine, [](const std::string& text) { chat().recvSystemMsg("", text); });
    shell.listen(sdkBridge().loggedOut, [] { chat().clearCache(); });
    // The hub, as it comes up, has the tabs whose waiting lines passed the limit meanwhile drawn into the window.
    shell.listen(shell.scenes.arriving, [&scenes = shell.scenes] {
        if (scenes.target().id == SCENE_ID_HOME) chat().addChat();
    });
    addDuelReplies(shell);
}

void takePrizes(const USER_SyncPlayerPrize& sync) {
    message().syncPlayerPrize(sync);
    signals().badges.emit();
    InformationLayer* box = InformationLayer::inst.get();
    if (!box) return;
    Dialog::close();
    if (message().prizeCache.empty()) return box->popClose();
    // Claims go by place, so the rows are drawn afresh at every sync, even of the same count, lest a claim take
    // another mail than its row shows; and it is the tab shown that is drawn, so that its rows match its label.
    box->createListItem();
}

void answerClaim(const USER_PlayerPrizeGetResponse& reply) {
    if (reply.code == 0) return AudioManager::playEffect(Resource::RES_SOUND_GETSOME_THING);
    // The refusal is the answer: no sync follows it, and the waiting dialog would hold the box for half a minute and
    // then say that nothing came.
    Dialog::close();
    Dialog::openErrorMessage(reply.reason, {.hold = 2});
}

void addMail(Shell& shell) {
    shell.routes.add<route::Messages>([]() -> Owned<Node> {
        if (InformationLayer* box = InformationLayer::inst.get()) {
            Dialog::close();
            box->focusFirst();
            return nullptr;
        }
        return make<InformationLayer>();
    });
    shell.replies.on<USER_SyncPlayerPrize>(takePrizes);
    shell.listen(sdkBridge().loggedOut, [] { message().clearMessageCount(); });
    shell.replies.answer<USER_PlayerPrizeGetRequest, USER_PlayerPrizeGetResponse>(answerClaim);
}

}  // namespace

void addSocial(Shell& shell) {
    addChat(shell);
    shell.routes.add<route::Friends>([] { return make<FriendUI>(); });
    addFriendReplies(shell);
    addMail(shell);
}

}  // namespace velmoran
