#include "shell/server_errors.h"

#include "core/log.h"
#include "model/signals.h"
#include "protocol/error.h"
#include "shell/fights.h"
#include "shell/replies.h"
#include "shell/shell.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

/// A toast's rise and fade.
constexpr Seconds kToastMotion = 0.8;
/// For a text that explains why the scene is about to change.
constexpr Seconds kLongHold = 3;

void explain(MessageId request, const std::string& text) {
    Fights& fights = Fights::current();
    if (request == Protocol::BATTLE_RankListChallengeRequest) {
        showServerText(text, kLongHold);
        fights.leaveAfter(kLongHold, SCENE_ID_DOUSHEN);
    } else if (request == Protocol::BATTLE_Request) {
        log::info("任务未完不能进关卡");
        fights.leaveAfter(showServerText(text, kLongHold), SCENE_ID_STAGE);
    } else if (request.main == MAIN_passWorldGate && !(request == Protocol::passworldGate_AllRequest)) {
        // Back to the hub, which opens the gates again; unless they could not open, which would only ask again. A
        // player who has gone elsewhere before the word has faded finds no gates waiting at the next hub.
        fights.leaveAfter(showServerText(text, kLongHold), SCENE_ID_HOME,
                          [] { shell().endings.goOnAtHub(BattleResultType::Adventure); });
    } else if (fights.awaits(request)) {
        // A fight that was refused would leave the player on a loading screen with nothing to wait for.
        fights.leaveAfter(showServerText(text));
    } else {
        showServerText(text);
    }
}

void handleRefusal(const ERROR_Refusal& error) {
    log::info("processError message = emt:{} est:{} msg:{}", int(error.request.main), int(error.request.sub),
              error.text);
    Dialog::close();
    signals().requestRefused.emit(error.request);
    // A refusal without a word is taken for a lost login. It leaves a renewal under way as it is, so that a renewal
    // refused this way does not start the next one.
    if (error.text.empty()) return signals().loginLost.emit();
    if (error.request == Protocol::ACCOUNTCENTER_LoginRequest) signals().loginRefused.emit();
    explain(error.request, error.text);
}

}  // namespace

Seconds showServerText(std::string_view text, Seconds hold) {
    Dialog::openErrorMessage(text, {.parent = &findParent(), .hold = hold});
    return toastTime(hold);
}

Seconds toastTime(Seconds hold) {
    return hold + kToastMotion;
}

void addServerErrors(Replies& replies) {
    replies.on<ERROR_NEEDRELOGIN>([](ERROR_NEEDRELOGIN) { signals().loginLost.emit(); });
    replies.on<ERROR_Refusal>(handleRefusal);
}

}  // namespace velmoran
