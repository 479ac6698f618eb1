/*
 * Draws the mission rows and the prize tiers of the bounty board and answers the touches on them.
 * Each row is a child of the panel and is remembered by handle, in missionRows_ or prizeTab_, so
 * that the next refresh can take it away. A touch sends a request or jumps to another screen but
 * leaves its row as it was; the replies bring about the redrawing. The panel must exist before a
 * row is made.
 */
#include <span>

#include "content/amount.h"
#include "features/story/bounty/bounty_misson.h"
#include "shell/jump_interface.h"
#include "shell/requests.h"
#include "shell/widgets/prize_cell.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// In the board's picture.
constexpr float kMissionLeft = 224;
// The title and the bar in bounty_misson.cpp use a constant of the same name and value. Change
// both together, or the rows leave the bar's column.
constexpr float kPrizeColumn = 118;
constexpr float kPrizeTop = 420;
constexpr float kPrizeRowWidth = 190;
/// The second prize's frame overlaps the first's by this much.
constexpr float kPrizeOverlap = 10;
// The alpha of a black layer, cast to uint8_t where it is used, so it must stay within 0 to 255;
// 110 covers about 43 percent.
constexpr float kDarkening = 110;

using MissionState = BountyMission::State;
using TierState = BountyTier::State;

struct MissionLook {
    MissionState state;
    const TableText& button;
};

constexpr std::array<MissionLook, 5> kMissionLooks{{
    {MissionState::Unavailable, Resource::RES_BOUNTY_MISSON_LINGQU},
    {MissionState::Acceptable, Resource::RES_BOUNTY_MISSON_LINGQU},
    {MissionState::Accepted, Resource::RES_BOUNTY_MISSON_QIANWANG},
    {MissionState::Done, Resource::RES_BOUNTY_MISSON_LINGJIANG},
    {MissionState::Idle, Resource::RES_BOUNTY_MISSON_LINGQU},
}};

// A state the table lacks gets the same picture as Acceptable, so a value unknown here still
// yields a button.
const TableText& buttonOf(MissionState state) {
    for (const MissionLook& look : kMissionLooks) {
        if (look.state == state) return look.button;
    }
    return Resource::RES_BOUNTY_MISSON_LINGQU;
}

}  // namespace

void BountyMisson::createMissionRow(const BountyMission& mission, float top) {
    const bool unavailable = mission.missonState == MissionState::Unavailable;
    const Size face = pictureSize(Resource::RES_BOUNTY_MISSON_LISTBG);
    // The row is twice as wide as its picture, and its contents are placed from row.w(): a picture
    // 300 wide makes a row of 600, with the button's middle at 530.
    auto& row =
        panel_
            ->add<QPanel>(unavailable ? Resource::RES_BOUNTY_MISSON_LISTBG_GRAY : Resource::RES_BOUNTY_MISSON_LISTBG,
                          face.width * 2, face.height)
            .z(2)
            .at(kMissionLeft, top, ANCHOR_TOPLEFT);
    missionRows_.emplace_back(row);
    auto& explain = row.add<QText>(mission.explain, row.w() - 150, plain(18, COLOR_WHITE)).get();
    explain.pack();
    explain.setAnchor(ANCHOR_TOPLEFT);
    explain.setPos({14, row.h() - 10});
    // Light, not black: the rows are dark, and black would not be read on them.
    row.add<QLabel>("进度" + std::to_string(mission.overCount) + "/" + std::to_string(mission.needCount),
                    plain(18, COLOR_GREEN).shadowed())
        .at(22, row.h() * 0.36f, ANCHOR_LEFTCENTER);
    row.add<QLabel>("+" + std::to_string(mission.addScore) + "积分", heading(26, COLOR_YELLOWY).outlined())
        .at((row.w() - 120) / 2 + 40, row.h() * 0.3f, ANCHOR_CENTER);

    auto& button = row.add<QButton>(buttonOf(mission.missonState)).at(row.w() - 70, row.h() / 2, ANCHOR_CENTER);
    // The button is disabled as well as greyed, and the dark layer's z of 50 puts it above the
    // texts and the button.
    if (unavailable) {
        button.setImageButtonGray();
        button.setClickEnabled(false);
        row.add<QLayer>(Color{0, 0, 0, uint8_t(kDarkening)}, row.size()).z(50).at({});
    }
    // Copied because the next reply replaces the list that the reference points into, while the
    // button may still be touched.
    const BountyMission kept = mission;
    button.onClicked = [this, kept] { touchMission(kept); };
}

void BountyMisson::touchMission(const BountyMission& mission) {
    constexpr int32_t kBold = 5;
    constexpr int32_t kTimid = 2;
    switch (mission.missonState) {
        case MissionState::Acceptable:
            // The king comments on the choice by its points: 5 brings talk 2, 2 brings talk 4, and
            // other scores leave his words alone.
            if (mission.addScore == kBold) refreshTalk(2);
            if (mission.addScore == kTimid) refreshTalk(4);
            sendAndWait(REWARD_TASK_ReceiveTaskRequest{mission.id});
            break;
        // Nothing is sent for a mission under way; the touch leads to the place where it is done.
        case MissionState::Accepted: JumpInterface::getFunc(mission.funcId); break;
        case MissionState::Done:
            AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
            refreshTalk(1);
            sendAndWait(REWARD_TASK_ReceiveIntegralRequest{mission.id});
            break;
        case MissionState::Unavailable:
        // An idle row's button can still be touched, and the touch ends here.
        case MissionState::Idle: break;
    }
}

void BountyMisson::refreshPrize() {
    for (Handle<Node>& row : prizeTab_) {
        if (row) row->removeFromParent();
    }
    prizeTab_.clear();
    // Without a panel there is no bar either, and refreshScore() below would use it unchecked.
    if (!panel_) return;
    const BountyMissonData& data = bountyMissonData();
    float top = kPrizeTop;
    const auto walk = [&](const std::vector<BountyPrize>& prizes, const std::vector<BountyTierCount>& tiers) {
        size_t first = 0;
        for (const BountyTierCount& tier : tiers) {
            // Cuts the flat list into tiers and never reaches past its end. With counts 2, 3, 1
            // but four prizes, the tiers get 2, then min(3, 4 - 2) = 2, then none, as first is 5
            // and is held to 4. Unheld, the unsigned subtraction would wrap round. A negative
            // count passes for 0.
            const size_t count =
                std::min(size_t(std::max(tier.count, 0)), prizes.size() - std::min(first, prizes.size()));
            top = createOnePrize(tier, std::span(prizes).subspan(std::min(first, prizes.size()), count), top);
            first += size_t(std::max(tier.count, 0));
        }
    };
    // Both walks share `top`, so the claimed tiers follow on below those still to claim.
    walk(data.items, data.prizeCount);
    walk(data.grayItems, data.grayPrizeCount);
    refreshScore();
}

float BountyMisson::createOnePrize(const BountyTierCount& tier, std::span<const BountyPrize> prizes, float top) {
    const Size frame = pictureSize(Resource::RES_BOUNTY_MISSON_ICON);
    auto& row = panel_->add<QWidget>(kPrizeRowWidth, frame.height).z(2).at(kPrizeColumn, top, ANCHOR_TOPCENTER);
    prizeTab_.emplace_back(row);
    row.add<QImage>(Resource::RES_BOUNTY_MISSON_LINE).at(row.w() / 2, row.h(), ANCHOR_CENTER);
    const bool claimed = tier.state == TierState::Claimed;
    // A tier shows its first two prizes; one without any shows none.
    for (size_t place = 0; place < std::min<size_t>(prizes.size(), 2); ++place) {
        const Prize& prize = prizes[place].prize;
        // Placed from the right: in a row of 190 with a frame 70 wide the first prize is centred
        // at 155 and the second at 155 - 60 = 95.
        auto& cell = row.add<PrizeCell>(
                            prize, PrizeCellOptions{.counted = false, .background = Resource::RES_BOUNTY_MISSON_ICON})
                         .at(row.w() - frame.width / 2 - float(place) * (frame.width - kPrizeOverlap), row.h() / 2,
                             ANCHOR_CENTER);
        // A companion's -2 and an amount of 0 both leave the cell without a number.
        if (const int64_t amount = getGameItemCount(prize); amount > 0) {
            cell.add<QLabel>(returnResNum(amount), plain(14).outlined(kBlack, 1))
                .z(5)
                .at(cell.w() - 6, 4, ANCHOR_BOTTOMRIGHT);
        }
        if (claimed) {
            cell.bg->setGrey(true);
            cell.icon->setGrey(true);
            cell.setEnableTouch(false);
        }
    }
    const Point left{38, row.h() / 2};
    switch (tier.state) {
        case TierState::Pending:
            row.add<QLabel>(std::to_string(tier.score) + "分", heading(22, COLOR_YELLOWY).outlined())
                .at(left, ANCHOR_CENTER);
            break;
        case TierState::Claimable: {
            auto& claim = row.add<QButton>(Resource::RES_BOUNTY_MISSON_KELINGQU).at(left, ANCHOR_CENTER);
            // The score is copied, since `tier` refers into a list that the next board replaces.
            // It is also what tells the server which tier is claimed.
            const int32_t score = tier.score;
            claim.onClicked = [score] {
                AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
                sendAndWait(REWARD_TASK_ReceiveRewardRequest{score});
            };
            break;
        }
        case TierState::Claimed: {
            auto& claim = row.add<QButton>(Resource::RES_BOUNTY_MISSON_YILINGQU).at(left, ANCHOR_CENTER);
            claim.setClickEnabled(false);
            break;
        }
    }
    // The foot serves as the next row's top: from 420, a row 80 high gives 340.
    return top - row.h();
}

}  // namespace velmoran
