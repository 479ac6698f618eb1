#include "features/rewards/first_recharge/first_flush.h"

#include <algorithm>

#include "content/res_names.h"
#include "protocol/vip.h"
#include "shell/requests.h"
#include "shell/widgets/prize_cell.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kLargeSlot = 1.5f;
constexpr float kSlotGap = 18;

}  // namespace

FirstFlush::FirstFlush() {
    setEnableTouch(true, true);
    publishAs(inst);
    // Until its gifts come the panel is an empty sheet that swallows every touch, so it goes if they never do.
    whenUnanswered<IOS_CHARGE_FirstChargeOpenRequest>(*this, [this] { removeFromParent(); });
    requestFristInit();
}

void FirstFlush::onEnter() {
    QLayer::onEnter();
    gc();
}

void FirstFlush::requestFristInit() {
    sendAndWait(IOS_CHARGE_FirstChargeOpenRequest{});
}

void FirstFlush::requestFristAward() {
    sendAndWait(IOS_CHARGE_GetFirstChargeAwardRequest{});
}

void FirstFlush::init(std::vector<Prize> gifts, bool claimable, std::string_view picture) {
    removeAllChildren();
    std::ranges::reverse(gifts);
    auto& back = add<QImage>(Resource::RES_CHARGE_VIP_FIRST_BACK).at(middle());
    const std::string art = getNamedResName(Resource::RES_CHARGE_VIP_FIRST_PICTURE, picture);
    if (!art.empty()) back.add<QImage>(art).at(back.w() * 0.27f, back.h() / 2);
    auto& close = back.add<QButton>(Resource::RES_CHARGE_VIP_FIRST_CLOSE).z(5).at(back.w() - 14, back.h() - 14);
    close.onClicked = [this] { removeFromParent(); };

    const Size award = pictureSize(Resource::RES_CHARGE_VIP_FIRST_AWARD2);
    const Point claimAt{back.w() - 30, 30};
    if (claimable) {
        auto& claim = back.add<QButton>(Resource::RES_CHARGE_VIP_FIRST_AWARD2).at(claimAt, ANCHOR_BOTTOMRIGHT);
        claim.onClicked = [this] { requestFristAward(); };
    }
    // Slots 1 to 4 stand from right to left above the claim, the fifth large at their left; fewer gifts, fewer slots.
    const float slot = QActivityCell::STD_SIZE.width;
    const float rowY = claimAt.y + award.height + 24 + slot * kLargeSlot / 2;
    float right = claimAt.x;
    for (size_t place = 0; place < gifts.size() && place < kSlots; ++place) {
        const bool large = place == kSlots - 1;
        auto& cell = back.add<PrizeCell>(gifts[place], PrizeCellOptions{.counted = false})
                         .scale(large ? kLargeSlot : 1)
                         .at(right, rowY, ANCHOR_RIGHTCENTER);
        right = cell.left() - kSlotGap;
    }
}

}  // namespace velmoran
