/*
 * Turns each event of a gain report into a rising text or the VIP pages, in the report's order,
 * and announces the report after the last of them. A notice that meets a fight, a hold or the
 * screen that hides it is dropped, not queued for later.
 */
#include "shell/gains.h"

#include "model/gain_push.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

bool isHidden(const GainNotice& notice) {
    using enum GainNotice::HiddenBy;
    const bool onStageMap = isUp<route::StageMap>() || isUp<route::EliteMap>() || isUp<route::ActivityMap>();
    return isUp<route::Battle>() || shell().holds.isHeld(Hold::GainNotices) ||
           (notice.hiddenBy == MoneyTree && isUp<route::MoneyTree>()) || (notice.hiddenBy == StageMap && onStageMap);
}

void celebrateVipLevel() {
    // Without the VIP pages there is nothing to celebrate with, and nothing was asked for that could be refused.
    const Routes& routes = shell().routes;
    // The intro is opened only from the hub, and before the level-up page, so that the level-up
    // request is the later of the two.
    if (routes.has<route::VipIntro>() && !isUp<route::VipIntro>() && isUp<route::Home>()) open(route::VipIntro{});
    if (routes.has<route::VipLevelUp>()) open(route::VipLevelUp{});
}

}  // namespace

void showGainNotice(const GainNotice& notice) {
    if (isHidden(notice)) return;
    Dialog::showFlyString({.message = notice.text,
                           .color = notice.color,
                           .icon = notice.icon,
                           .count = notice.count.value_or(0),
                           .quality = notice.quality});
}

void presentGains(const GainReport& report) {
    for (const auto& event : report.events) {
        // Null here means the event is not a notice, and it is then treated as a new VIP level.
        const auto* notice = std::get_if<GainNotice>(&event);
        notice ? showGainNotice(*notice) : celebrateVipLevel();
    }
    announceGains(report);
}

}  // namespace velmoran
