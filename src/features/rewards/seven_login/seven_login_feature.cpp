/*
 * Registers the window's route and passes the server's day list and claim answers to the stored
 * days and, if it is open, to the window.
 */
#include "features/rewards/seven_login/seven_login.h"
#include "features/rewards/seven_login/seven_login_data.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void takeDays(const Campaign_sevenLoginList& list) {
    sevenLoginData().loadPrizeInfo(list);
}

void takeClaim(const Campaign_sevenLoginResponse& reply, const Sent<Campaign_sevenLoginRequest>& asked) {
    if (reply.code == 0) {
        if (SevenLogin* window = SevenLogin::inst.get()) {
            window->setGetSuccessed();
            // Needed after the last claim: with no next day to select, setGetSuccessed leaves the
            // button as it was, still looking claimable.
            window->refreshGetPrizeBtn();
        } else if (asked) {
            // The window has closed, but the day is claimed all the same.
            sevenLoginData().markClaimed(asked->request.day);
        }
    } else if (reply.code == 1) {
        Dialog::openErrorMessage("领取失败");
    }
    Dialog::close();
}

}  // namespace

void addSevenLogin(Shell& shell) {
    shell.routes.add<route::SevenLogin>([] { return make<SevenLogin>(); });
    shell.replies.on<Campaign_sevenLoginList>(takeDays);
    shell.replies.answer<Campaign_sevenLoginRequest, Campaign_sevenLoginResponse>(takeClaim);
}

}  // namespace velmoran
