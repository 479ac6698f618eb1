/*
 * Drives the update screen by polling: from onEnter() on, a timer reads the updater's state and
 * turns it into a retry dialog, an offer with a progress bar, or the end. The dialogs only answer
 * the updater or ask it again, and the next poll sees the result. onFinished() puts the login
 * screen beneath while the title may still be in flight, so dismiss() waits for both animations
 * before this screen goes.
 */
#include "features/login/update/update_ui.h"

#include <cmath>

#include "content/resource.h"
#include "content/strings.h"
#include "core/format.h"
#include "core/runtime.h"
#include "engine/actions.h"
#include "engine/ease.h"
#include "features/login/screen/login.h"
#include "native/meta_info.h"
#include "native/platform.h"
#include "native/update_util.h"
#include "shell/sdk_bridge.h"
#include "shell/shell.h"
#include "ui/armature.h"
#include "ui/dialog.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/progress_bar.h"

namespace velmoran {
namespace {

constexpr Seconds kPoll = 0.025;
constexpr Seconds kLogoDelay = 0.5;
constexpr Seconds kLogoFlight = 1.5;
constexpr Seconds kSpin = 0.75;
constexpr float kLogoRest = 100;  // its top edge below the screen's top
constexpr float kLogoStart = 30;  // its bottom edge above the screen's top
constexpr float kBarMargin = 40;
constexpr float kBarRise = 50;
constexpr float kStatusRise = 50;
constexpr float kStatusSize = 20;
constexpr int kLoginZ = -200;
constexpr auto kRetry = "请检查网络连接后重试";

/// Halves go up.
int percentOf(int done, int total) {
    // 1 of 8 is 12.5 and gives 13. The total must not be zero; updateBar() returns before this
    // call while it is.
    return static_cast<int>(std::floor(done * 100.0 / total + 0.5));
}

}  // namespace

UpdateUI::UpdateUI() {
    publishAs(inst);
    bg_ = add<QArmature>(Resource::RES_LOGIN_BG_ARM).scale(Login::backdropScale()).at(screenCenter());
    buildLogo();

    bar_ = add<QProgressBar>(Resource::RES_HOME_EXP_FILL, Resource::RES_HOME_EXP_BG, sw() - kBarMargin, 1, 0.01)
               .z(2)
               .hidden()
               .get();
    bar_->setPos(sw() / 2, bar_->h() + kBarRise);
    bar_->setHead(make<QLoadingHead>());
    status_ = add<QLabel>(strings::update_title, plain(kStatusSize).shadowed())
                  .z(2)
                  .at(sw() / 2, bar_->y() + bar_->h() / 2 + kStatusRise);
}

void UpdateUI::buildLogo() {
    logo_ = add<QImage>(Resource::RES_LOGIN_LOGO).z(1).get();
    // Positions are those of the picture's centre, so half its height is added to the start above
    // the screen and taken off the resting place below the top.
    const float half = logo_->h() / 2;
    logoPos_ = {sw() / 2, sh() - kLogoRest - half};
    logo_->setPos(sw() / 2, sh() + kLogoStart + half);

    const Point rest = logoPos_;
    Action flight;
    // Below 33 the title grows while it drops along a curve, from 33 to 65 it falls and bounces,
    // and above that it comes in from the left, spinning.
    const int r = runtime().random.between(0, 100);
    if (r < 33) {
        logo_->setScale(0.01f);
        flight = act::spawn({act::scaleTo(kLogoFlight, 1),
                             act::bezierTo(kLogoFlight, {rest.x, rest.y - 200}, {rest.x, rest.y - 50}, rest)});
    } else if (r <= 65) {
        flight = act::eased(ease::bounceOut, act::moveTo(kLogoFlight, rest));
    } else {
        // Two turns of 0.75 s fill the 1.5 s flight, so both parts end together.
        flight = act::spawn({act::bezierTo(kLogoFlight, {rest.x - 100, rest.y}, {rest.x - 50, rest.y}, rest),
                             act::repeat(2, act::orbit(kSpin, 0, 360))});
    }
    // The flag is set before dismiss(), which returns while it is false. With no login screen yet,
    // the flag alone is left for a later call.
    logo_->runAction(act::sequence({act::delay(kLogoDelay), flight, act::call([this] {
                                        logoAnimationFinished_ = true;
                                        if (Login* login = Login::inst.get(); login && login->UPDATE) dismiss();
                                    })}));
}

void UpdateUI::onEnter() {
    bg_->play();
    updateBar_ = scheduleFunc([this](Seconds) { updateBar(); }, kPoll);
    // Below level 1 the result of the check is dropped, so no dialog opens here when it cannot
    // start.
    if (Util::getAPILevel() >= 1) return downloadVersion();
    static_cast<void>(updateUtil().checkVersion(metaInfo().UPDATE_SITE, metaInfo().UPDATE_ROOT));
}

void UpdateUI::downloadVersion() {
    if (updateUtil().checkVersion(metaInfo().UPDATE_SITE, metaInfo().UPDATE_ROOT)) return;
    Dialog::openConfirmOneBtn(kRetry, whileAlive([this] { downloadVersion(); }), *this);
}

// Failure is looked at before the finish, and while it lasts the bar and the offer stay as they
// are. With no total yet, nothing is shown. At 3 of 8 the label reads 38% and the bar gets 0.375,
// as it takes a fraction.
void UpdateUI::updateBar() {
    UpdateUtil& updater = updateUtil();
    const int total = updater.getCount();
    if (updater.hasFailed()) return offerRetry();
    if (updater.isFinished()) return onFinished();
    if (total <= 0) return;

    offer();
    const int fetched = updater.getCurrCount();
    bar_->setVisible(true);
    status_->setString(strings::update_doing(percentOf(fetched, total)) + "%");
    bar_->setPercent(static_cast<double>(fetched) / total);
}

void UpdateUI::offer() {
    // Called at each poll with files to fetch, but the flag lets only the first call open the
    // dialog.
    if (std::exchange(updateDialogShown_, true)) return;
    Dialog::openConfirm(
        format("有%s的资源更新(不更新可能无法正常游戏,建议在WIFI环境下更新)，是否更新?", updateUtil().getTotalStr()),
        [] { updateUtil().setNeedBeginUpdate(1); }, [] { updateUtil().setNeedBeginUpdate(0); }, *this);
}

void UpdateUI::offerRetry() {
    if (std::exchange(retryShown_, true)) return;
    // The retry, or the game with the files it has, as when the offer is declined.
    Dialog::openConfirm(kRetry, whileAlive([this] {
                            // Both flags are cleared before the new check, or a second failure and
                            // a new offer would stay silent.
                            retryShown_ = false;
                            updateDialogShown_ = false;
                            bar_->setVisible(false);
                            status_->setString(strings::update_title);
                            downloadVersion();
                        }),
                        whileAlive([this] { onFinished(); }), *this);
}

void UpdateUI::onFinished() {
    // Both the poll and the retry dialog's second button lead here; a second call would add
    // another login screen.
    if (std::exchange(hadReload_, true)) return;
    updateBar_.stop();
    status_->setString(strings::update_finish);
    bar_->setPercent(1);
    // The reload comes before the login screen is made, so that its pictures are looked up
    // afterwards.
    Startup::reloadFiles();
    auto login = make<Login>();
    login->UPDATE = inst;
    parent()->add(std::move(login)).z(kLoginZ);
    shell().startup.start();
}

void UpdateUI::dismiss() {
    Login* login = Login::inst.get();
    // Whichever animation ends last gets past this line; earlier calls change nothing.
    if (!logoAnimationFinished_ || !login || !login->updateAnimationFinished()) return;
    login->UPDATE = nullptr;
    login->playKnifeLight();
    if (!SDKBridge::isQQ()) login->enableStartMask();
    removeFromParent();
}

}  // namespace velmoran
