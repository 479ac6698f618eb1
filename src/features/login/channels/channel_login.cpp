/*
 * Sends a channel's account login and shows the waiting dialog, on the login screen if one is
 * open, else on the node host gives.
 */
#include "features/login/channels/channel_login.h"

#include "content/strings.h"
#include "features/login/screen/login.h"
#include "model/common_data.h"
#include "native/base_layer.h"
#include "native/meta_info.h"
#include "ui/dialog.h"

namespace velmoran {

void sendChannelLogin(const Callback<>& send, std::string accountName, HostFinder host) {
    Node& waitingHost = Login::inst ? *Login::inst : host();
    // Set before send, which relies on the default destination.
    baseLayer().socket().setDefaultDestId(metaInfo().ACCOUNT_CENTER_ID);
    send();
    commonData().sendingAccountLogin(std::move(accountName));
    Dialog::openWaiting(waitingHost, strings::logo_logining_acc);
}

}  // namespace velmoran
