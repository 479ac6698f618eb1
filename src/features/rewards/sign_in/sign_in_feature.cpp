/*
 * Wires the sign-in feature into the shell: the route that makes the window, and the handlers for
 * the server's replies. A sync is stored first and then shown, while sign and box replies act on
 * the window directly. The window is reached through SignEveryDay::inst, which is tested each time
 * because a reply can arrive with no window open.
 */
#include "features/rewards/sign_in/sign_every_day.h"
#include "features/rewards/sign_in/sign_every_day_data.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void takeMonth(const USER_SyncPrizeSignin& sync) {
    signEveryDayData().setInfo(sync);
    // The month is stored before this, so the window redraws from the new data.
    if (SignEveryDay* window = SignEveryDay::inst.get()) window->refreshLoading();
}

void takeSign(const USER_PrizeSigninResponse& reply) {
    if (SignEveryDay* window = SignEveryDay::inst.get()) {
        const bool ok = reply.code == 0;
        window->refreshSign(ok, reply.message);
        if (ok) window->openSignDialog({.kind = reply.prizeType, .amount = reply.amount, .item = reply.item});
    }
    Dialog::close();
}

void takeBox(const USER_GetSigninPrizeResponse& reply, const Sent<USER_GetSigninPrizeRequest>& sent) {
    // A refused claim gained nothing, so it is not reported as a gain.
    reportUses(sent, reply.code == 0);
    // The sound marks the grant even with no window to refresh; a refusal shows the server's
    // message instead.
    if (reply.code == 0) {
        if (SignEveryDay* window = SignEveryDay::inst.get()) window->refreshBox();
        AudioManager::playEffect(Resource::RES_SOUND_GETSOME_THING);
    } else {
        Dialog::openErrorMessage(reply.message);
    }
    Dialog::close();
}

}  // namespace

void addSignIn(Shell& shell) {
    shell.routes.add<route::SignIn>([] { return make<SignEveryDay>(); });
    shell.replies.on<USER_SyncPrizeSignin>(takeMonth);
    shell.replies.answer<USER_PrizeSigninRequest, USER_PrizeSigninResponse>(takeSign);
    // A make-up is answered with the same response type as a plain sign; no handler is passed for
    // this pair.
    shell.replies.answer<USER_PrizeFillSigninRequestIos, USER_PrizeSigninResponse>();
    shell.replies.answer<USER_GetSigninPrizeRequest, USER_GetSigninPrizeResponse>(takeBox);
}

}  // namespace velmoran
