/*
 * Opens the bounty board, lays it out on the first answer and keeps its labels, king and bar up to
 * date. The constructor sends the request and raises isRequest_; init() lowers it and builds the
 * panel, then the missions, then the prizes. After that refreshMisson() and refreshPrize() rebuild
 * their rows in place. What is shown comes from bountyMissonData(), while the layer keeps handles
 * to its nodes and two flags. isAccept_ has to be set before the missions are drawn, because it
 * names the refresh button.
 */
#include "features/story/bounty/bounty_misson.h"

#include "model/badges.h"
#include "model/player.h"
#include "model/signals.h"
#include "native/analytics.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/progress_bar.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Point kKingFoot{10, 0};
constexpr float kTalkRise = 30;
constexpr float kTalkTextSize = 18;

// In the board's picture.
constexpr float kMissionTop = 470;
constexpr float kMissionGap = 2;
constexpr float kPrizeColumn = 118;  // the middle of the prize rows
constexpr float kPrizeTitleHeight = 470;
constexpr float kBarHeight = 440;
constexpr float kBarWidth = 190;
constexpr float kRefreshHeight = 58;
// From the board's right edge: the price under the button keeps clear of the frame's corner.
constexpr float kRefreshRight = 118;
constexpr float kPriceDrop = 8;
constexpr float kCountsLeft = 250;

// The king is held by reference, and in a constexpr table that has to name an object of static
// storage.
struct Talk {
    const TableText& king;
    std::string_view words;
};

// The order matters: refreshTalk() numbers these from 1, so moving an entry changes what the king
// says elsewhere.
constexpr std::array<Talk, 5> kTalks{{
    {Resource::RES_BOUNTY_MISSON_SHIHAO, "干的不错,继续努力！"},
    {Resource::RES_BOUNTY_MISSON_SHIHAO, "有胆识有气魄,\n我等你好消息。"},
    {Resource::RES_BOUNTY_MISSON_BAOZAO, "你都几天没来\n完成天庭任务\n了不想混了？"},
    {Resource::RES_BOUNTY_MISSON_BISHI, "就不敢挑\n个难度高点的？"},
    {Resource::RES_BOUNTY_MISSON_ZHENGCHANG, "奉天庭之命,招募天界\n将士完成天庭任务\n能者多劳必有重赏。"},
}};
constexpr int kGreeting = 5;
constexpr int kReproach = 3;
constexpr int kReproachDays = 2;

}  // namespace

BountyMisson::BountyMisson() {
    publishAs(inst);
    setEnableTouch(true, true);
    // Until the first answer the board is empty and has no close button, so one that does not come closes it.
    whenUnanswered<REWARD_TASK_OpenRequest>(*this, [this] {
        // init() lowers the flag, so a board already laid out stays open.
        if (isRequest_) popClose();
    });
    requestInit();
}

void BountyMisson::requestInit() {
    isRequest_ = true;
    sendAndWait(REWARD_TASK_OpenRequest{});
}

void BountyMisson::init() {
    isRequest_ = false;
    panel_ = add<QImage>(Resource::RES_BOUNTY_MISSON_BACK).at(middle(), ANCHOR_CENTER);
    QImage& panel = *panel_;
    panel.add<QImage>(Resource::RES_BOUNTY_MISSON_TITLE).z(5).at(panel.w() / 2, panel.h() + 6, ANCHOR_CENTER);
    auto& cloud = add<QImage>(Resource::RES_BOUNTY_MISSON_CLOUD).z(-1).get();
    // Widened to the layer when narrower, never shrunk: a cloud 800 wide on a layer of 1200 is
    // scaled by 1.5.
    if (cloud.w() < w()) cloud.setScale(w() / cloud.w());
    cloud.setPos({w() / 2 - OFFSET, 0});
    cloud.setAnchor(ANCHOR_BOTTOMCENTER);
    auto& close = panel.add<QButton>(Resource::RES_BOUNTY_MISSON_CLOSEUP)
                      .z(5)
                      .at(panel.w() + 14, panel.h() + 10, ANCHOR_TOPRIGHT);
    close.setPushDownImage(Resource::RES_BOUNTY_MISSON_CLOSEDOWN);
    close.setClickedEffect(ClickEffect::ChangeImage);
    close.onClicked = [this] { popClose(); };

    kingTalk_ = add<QImage>(Resource::RES_BOUNTY_MISSON_TALK1).z(30).get();
    kingTalkText_ = kingTalk_->add<QLabel>("", plain(kTalkTextSize, COLOR_WHITE).shadowed()).get();
    refreshTalk(kGreeting);
    // The reproach replaces the greeting just set: with anSuccessCount at 2 the king ends on talk
    // 3, with 1 he stays on talk 5.
    if (bountyMissonData().anSuccessCount >= kReproachDays) refreshTalk(kReproach);
    BountyMissonData& data = bountyMissonData();
    // Opening the board answers the hub's call. The flag and the badge go down together, and the
    // signal comes last so that its listeners find the badge already lowered.
    if (data.isJump) {
        data.isJump = false;
        badges().bountyReady = false;
        signals().badges.emit();
    }
    createMissions();
    createPrize();
}

void BountyMisson::refreshTalk(int talk) {
    // A number outside 1 to 5 leaves the present king and his words as they are.
    if (talk < 1 || talk > int(kTalks.size())) return;
    const Talk& said = kTalks[size_t(talk - 1)];
    if (king_) king_->removeFromParent();
    auto& king = add<QArmature>(said.king).z(20).get();
    // A king 200 wide gets x = 10 + 100 - 30 = 80. The bubble below takes its x from him, so he
    // has to be placed first.
    king.setPos(kKingFoot + Point{king.w() / 2 - OFFSET, king.h() / 2});
    king.play();
    king_ = king;
    // Talks 3 and 4 use the second bubble at nine tenths of its size. The bubble node is reused,
    // so the other talks must set the scale back to 1.
    const bool cross = talk == kReproach || talk == 4;
    kingTalk_->setPicture(cross ? Resource::RES_BOUNTY_MISSON_TALK2 : Resource::RES_BOUNTY_MISSON_TALK1);
    kingTalk_->setScale(cross ? 0.9f : 1);
    kingTalk_->setPos({king.x(), h() / 2 + kTalkRise + kingTalk_->h() / 2});
    kingTalkText_->setString(std::string(said.words));
    // The tail is at the bubble's foot; the words sit in what is left above it.
    kingTalkText_->setPos({kingTalk_->w() / 2, kingTalk_->h() * 0.58f});
}

void BountyMisson::createMissions() {
    QImage& panel = *panel_;
    auto& refresh = panel.add<QButtonGreen>("刷新").at(panel.w() - kRefreshRight, kRefreshHeight, ANCHOR_CENTER);
    refresh.onClicked = [this] { touchRefresh(); };
    refreshBtn_ = refresh;
    refreshCost_ = panel.add<QLabel>("", plain(16, COLOR_YELLOWY).shadowed())
                       .at(refresh.x(), refresh.bottom() - kPriceDrop, ANCHOR_CENTER);
    countTip_ = panel.add<QLabel>("", plain(18).shadowed()).at(kCountsLeft, kRefreshHeight, ANCHOR_LEFTCENTER);
    panel.add<QLabel>("每天中午12点刷新", plain(16, COLOR_YELLOWY).shadowed())
        .at(kCountsLeft, kRefreshHeight - 28, ANCHOR_LEFTCENTER);
    // Both labels must exist by now, since showCounts() writes to them without a check.
    showCounts();
    refreshMisson();
}

void BountyMisson::showCounts() {
    const BountyMissonData& data = bountyMissonData();
    refreshCost_->setString("刷新消耗:" + std::to_string(data.needTianbi) + "天币");
    countTip_->setString("剩余挑战次数" + std::to_string(data.currentFightCount) + "/" +
                         std::to_string(data.allFightCount));
}

void BountyMisson::refreshMisson() {
    for (Handle<Node>& row : missionRows_) {
        // A handle is empty once its node is gone, hence the test before each removal.
        if (row) row->removeFromParent();
    }
    missionRows_.clear();
    // Before the first answer there is no panel, and createMissionRow() uses it unchecked.
    if (!panel_) return;
    float top = kMissionTop;
    for (const BountyMission& mission : bountyMissonData().misson) {
        createMissionRow(mission, top);
        // Rows are stacked downwards from their top edges: with a picture 100 high they start at
        // 470, 368 and 266.
        top -= pictureSize(Resource::RES_BOUNTY_MISSON_LISTBG).height + kMissionGap;
    }
    if (refreshBtn_) refreshBtn_->setTitle(isAccept_ ? "放弃" : "刷新");
    if (!isRequest_) showCounts();
}

// One button does two jobs, chosen by the same flag that names it. Giving up is free and is
// answered with a whole board, whose missions set the flag anew.
void BountyMisson::touchRefresh() {
    if (isAccept_) return sendAndWait(REWARD_TASK_GiveUpTaskRequest{});
    // With 19 the shortage dialog opens and nothing is sent; 20 is enough. The record of the
    // spending travels with the request and is reported when the answer comes.
    if (player().currency < kRefreshPrice) return Dialog::showTianbi();
    sendAndWait(REWARD_TASK_refTaskRequest{}, {spent(kRefreshPrice, currency::kTianbi, "悬赏任务", "固定价格")});
}

// Changes the flag and the button's title but leaves the mission rows alone; they are redrawn when
// a new board arrives.
void BountyMisson::requestSuccessed() {
    isAccept_ = true;
    if (refreshBtn_) refreshBtn_->setTitle("放弃");
}

void BountyMisson::createPrize() {
    QImage& panel = *panel_;
    panel.add<QLabel>("累计积分兑换奖励", heading(20, COLOR_YELLOW).outlined())
        .at(kPrizeColumn, kPrizeTitleHeight, ANCHOR_CENTER);
    scoreExp_ = panel.add<QProgressBar>(Resource::RES_EXP_RENWU, Resource::RES_EXP_RENWU_BG, kBarWidth, 4)
                    .at(kPrizeColumn, kBarHeight, ANCHOR_CENTER);
    scoreExpText_ = panel.add<QLabel>("", plain(16, COLOR_GREEN).outlined(kBlack, 1))
                        .z(5)
                        .at(kPrizeColumn, kBarHeight, ANCHOR_CENTER);
    // Has to come last: it ends in refreshScore(), which writes to the bar and its label without a
    // check.
    refreshPrize();
}

void BountyMisson::refreshScore() {
    const BountyMissonData& data = bountyMissonData();
    // Without tiers there is nothing to fill towards.
    scoreExp_->setPercent(data.maxScore > 0 ? std::min(1.0, double(data.nowScore) / data.maxScore) : 0);
    // The text is not capped as the bar is: 120 points against a highest tier of 100 fill the bar
    // to 1.0 and read 120/100.
    scoreExpText_->setString(std::to_string(data.nowScore) + "/" + std::to_string(data.maxScore));
}

}  // namespace velmoran
