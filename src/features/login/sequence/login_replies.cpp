/*
 * Binds reply types to the steps of LoginSequence that go on from them. An accepted account login
 * asks for the server list, and the list's arrival asks for the notice, then fills the login
 * screen or, without one, joins the saved server.
 */
#include "core/log.h"
#include "features/login/screen/login.h"
#include "features/login/sequence/login_sequence.h"
#include "model/common_data.h"
#include "native/meta_info.h"
#include "protocol/account.h"
#include "protocol/game_login.h"
#include "shell/replies.h"
#include "shell/sdk_bridge.h"
#include "ui/dialog.h"

// The replies of the account centre and the server list, each of which takes the login one step on: on the login
// screen when one is up, else on the renewal's road.

namespace velmoran {

void LoginSequence::addReplies(Replies& replies) {
    const auto accountLogin = [this](const AccountLoginResult& reply, const Segment& segment) {
        sdkBridge().isLoginResponse(segment.getId());
        // Runs on acceptance and refusal alike, so that a later lost login is not taken for one
        // already being renewed.
        renewal_.forgetRenewal();
        commonData().takeAccountLogin(reply, segment);
        if (reply.result == AccountResult::Accepted) return onLoginToAccCenter();
        onLoginToAccCenterFailed();
        // Comes after the failure step, which closes the dialog: opened before it, the message
        // would be closed too.
        Dialog::openErrorMessage(reply.keyOrRefusal);
    };
    replies.on<ACCOUNTCENTER_LoginResponse>(accountLogin);
    replies.on<ACCOUNTCENTER_TBT_LoginResponse>(accountLogin);
    replies.on<ACCOUNTCENTER_AutoRegistResponse>(
        [this](const ACCOUNTCENTER_AutoRegistResponse& reply) { onAutoRegisterOk(reply.name, reply.password); });
    replies.on<ACCOUNTCENTER_RegisterResponse>([this](const ACCOUNTCENTER_RegisterResponse& reply) {
        reply.result == AccountResult::Accepted ? onRegisterOk() : onRegisterFailed(reply.message);
    });
    replies.on<ACCOUNTCENTER_NoticeResponse>(
        [this](const ACCOUNTCENTER_NoticeResponse& reply) { showNotice(reply.notice); });
    replies.on<MODULE_ClientLoginResponse>([](const MODULE_ClientLoginResponse& reply) {
        metaInfo().IP = reply.address;
        log::info("当前IP ： {}", reply.address);
    });
    replies.on<IPD_SERVERLIST_RESPONSE>([this](const IPD_SERVERLIST_RESPONSE& reply) {
        apply(reply);
        // Must precede both branches, since it points the default destination at the account
        // centre: run after them, it would replace the game server's id that they may set.
        noticeRequest();
        if (Login* screen = Login::inst.get()) return onLoginUserOk(*screen);
        LoginRenewal::joinSavedServer();
    });
}

}  // namespace velmoran
