#include "features/hub/head_frame.h"

#include "content/amount.h"
#include "model/gain_report.h"
#include "model/player.h"
#include "model/signals.h"
#include "shell/hub_functions.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "ui/image.h"

namespace velmoran {
namespace {

constexpr int kUnknownCap = 500;
constexpr float kAmountSize = 18;
constexpr Point kHead{36, 35};
constexpr Point kBar{140, 24};
constexpr float kBarWidth = 175;
constexpr Point kBun{90, 23};
constexpr Point kPremium{90, 54};
constexpr float kCopperGap = 85;
constexpr Seconds kCatchUpInterval = 0.5;

Glint glintFor(bool grew) {
    return grew ? Glint::Up : Glint::None;
}

/// Which of the head frame's amounts rose since it last showed them, so that a gain made while the hub was away glints
/// when it comes back. The gains set them, as each push says (`followGains`); the head frame clears them.
struct DueGlints {
    bool isTongBiAdd = false;
    bool isTianBiAdd = false;
    bool isTiLiAdd = false;
};

DueGlints& dueGlints() {
    return roleState<DueGlints>();
}

void follow(bool& due, std::optional<bool> mark) {
    if (mark) due = *mark;
}

}  // namespace

void followGains(Shell& shell) {
    shell.listen(signals().gains, [](const GainReport& report) {
        DueGlints& due = dueGlints();
        follow(due.isTongBiAdd, report.marks.isTongBiAdd);
        follow(due.isTianBiAdd, report.marks.isTianBiAdd);
        follow(due.isTiLiAdd, report.marks.isTiLiAdd);
    });
}

int staminaCap() {
    return player().getCurLevelPhysicalUpperLimit(player().level).value_or(kUnknownCap);
}

HomeHeadFrame::HomeHeadFrame() {
    auto& frame = add<QImage>(Resource::RES_HOME_HEADFRAME).at({}, ANCHOR_BOTTOMLEFT);
    setSize(frame.size());

    head = add<QButton>(Resource::RES_HOME_HEAD_BUTTON).at(kHead);
    head->setClickedEffect(ClickEffect::ZoomOut);
    head->onClicked = [] { open(route::VipIntro{}); };
    viplevel = add<QVipLabel>(player().vipLevel).z(10000).scale(0.9f).at(kHead);

    power = add<QProgressBar>(Resource::RES_HOME_HEAD_FORCE_FILL, Resource::RES_HOME_HEAD_FORCE_BG, kBarWidth, 0, 1)
                .z(-10)
                .at(kBar);
    addPower = add<QButton>(Resource::RES_HOME_ADD_POWER).z(-10).at(kBar);
    addPower->setPushDownImage(Resource::RES_HOME_ADD_POWERX);
    addPower->setClickedEffect(ClickEffect::ChangeImageAndZoomIn);
    addPower->setPos(kBar.x + kBarWidth / 2 + addPower->w() / 2 - 8, kBar.y - 3);
    addPower->onClicked = [] { buyPowerRequest(); };

    const auto amount = [this](Point place, std::string_view icon) -> Handle<QLabel> {
        auto& picture = add<QImage>(icon).at(place);
        return add<QLabel>("", plain(kAmountSize).shadowed()).at(picture.right(), place.y, ANCHOR_LEFTCENTER);
    };
    baozivalue = amount(kBun, Resource::RES_HOME_HEAD_BAOZI);
    tianbivalue = amount(kPremium, Resource::RES_HOME_HEAD_TIANBI);
    auto& copper = add<QImage>(Resource::RES_HOME_HEAD_TONGQIAN).get();
    copper.setPos(tianbivalue->left() + kCopperGap, kPremium.y);
    tongbivalue = add<QLabel>("", plain(kAmountSize).shadowed()).at(copper.right() + 5, kPremium.y, ANCHOR_LEFTCENTER);
    refreshResource();
}

void HomeHeadFrame::refreshAmounts() {
    DueGlints& flags = dueGlints();
    tongbivalue->setGlintString(returnResNum(player().money), glintFor(flags.isTongBiAdd));
    tianbivalue->setGlintString(returnResNum(player().currency), glintFor(flags.isTianBiAdd));
    baozivalue->setGlintString(std::to_string(player().physicalPower) + "/" + std::to_string(staminaCap()),
                               glintFor(flags.isTiLiAdd));
    flags.isTongBiAdd = flags.isTianBiAdd = flags.isTiLiAdd = false;
}

void HomeHeadFrame::refreshResource() {
    // The money tree shows its own amounts while it is up. Once it has gone the head frame catches up, or a gain made
    // meanwhile by other means would show a wrong amount until the next one.
    if (isUp<route::MoneyTree>()) {
        if (!catchingUp_.running()) {
            catchingUp_ = scheduleFunc(
                [this] {
                    if (isUp<route::MoneyTree>()) return;
                    catchingUp_.stop();
                    refreshAmounts();
                },
                kCatchUpInterval);
        }
    } else {
        refreshAmounts();
    }
    const int cap = staminaCap();
    const int stamina = player().physicalPower;
    power->setPercent(stamina > cap ? 1.0 : double(stamina) / cap);
    if (player().vipLevel > 0) viplevel->changeLevel(player().vipLevel);
    addPower->setVisible(stamina < cap);
}

}  // namespace velmoran
