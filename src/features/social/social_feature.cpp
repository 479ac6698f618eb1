#include "features/social/chat/chat.h"
#include "features/social/chat/chatting_layer.h"
#include "features/social/chat/duel.h"
#include "features/social/friends/friend_requests.h"
#include "features/social/friends/friend_ui.h"
#include "model/signals.h"
#include "shell/shell.h"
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
    addDuelReplies(shell);
}

}  // namespace

void addSocial(Shell& shell) {
    addChat(shell);
    shell.routes.add<route::Friends>([] { return make<FriendUI>(); });
    addFriendReplies(shell);
}

}  // namespace velmoran
