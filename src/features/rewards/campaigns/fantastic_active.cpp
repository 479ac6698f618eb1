#include "features/rewards/campaigns/fantastic_active.h"

#include "features/rewards/campaigns/lottery_wheel.h"
#include "model/badges.h"
#include "model/signals.h"
#include "shell/holds.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "shell/widgets/home_icon.h"
#include "ui/focus_swirl.h"
#include "ui/hour_glass.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr int kTabsShown = 5;
constexpr float kTabGap = 10;
constexpr float kLeft = 28;
constexpr float kPanelLeft = 196;
constexpr float kHeaderHeight = 44;
constexpr int64_t kDayMs = 86'400'000;
/// An event with this many whole days left runs for ever.
constexpr int64_t kForeverDays = 10000;

/// One tab: the event's picture and name, its claimable count, and the look of the focus.
class QActivityListItem : public QListItem {
public:
    QActivityListItem(const ActivityMainData& entry, Size size) : QListItem(size) {
        auto& selection = add<QImage>(Resource::RES_ACTIVE_SELE).z(-1).hidden().at(middle());
        sel = selection;
        add<QImage>(Resource::RES_ACTIVE_ACTIVE(entry.activityImg)).at(middle());
        glow_ = add<QFocusSwirl>().z(2).hidden().at(w(), h() / 2);
        const LabelStyle style = plain(18).outlined();
        auto& name = add<QLabel>(entry.activityName, style).z(3).at(w() / 2, 14);
        if (name.w() > w() - 10) {
            name.setStyle(style.wrapped(w() - 10));
            name.setAnchor(ANCHOR_BOTTOMLEFT);
            name.setPos(5, 4);
        }
        auto& badge = add<QHomeIconNum>(entry.lingQu).z(4).at(8, h() - 8);
        badge.setNumber(entry.lingQu);
    }

    void setFocus(bool focused) override {
        QListItem::setFocus(focused);
        sel->setVisible(focused);
        glow_->setVisible(focused);
    }

private:
    Handle<QFocusSwirl> glow_;
};

}  // namespace

FantasticActive::FantasticActive() : QWindow("精彩活动") {
    publishAs(inst);
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    setEnableTouch(true, true);
    init();
    load();
}

const ActivityMainData* FantasticActive::loadDataMain(int position) {
    const std::vector<ActivityMainData>& list = campaignData().fantasticActive;
    return position >= 1 && position <= std::ssize(list) ? &list[size_t(position - 1)] : nullptr;
}

void FantasticActive::init() {
    const Size tab = pictureSize(Resource::RES_ACTIVE_ACTIVE(1));
    const float listHeight = kTabsShown * tab.height + (kTabsShown - 1) * kTabGap;
    const float middleY = h() / 2 - 10;
    list1 = add<QList>(tab.width, listHeight).at(kLeft, middleY, ANCHOR_LEFTCENTER);
    list1->setMargin(kTabGap);
    list1->onSelected = [this](int position) { onGotFocus(position); };
    const float arrowX = kLeft + tab.width / 2;
    add<QImage>(Resource::RES_ARROW_UP).at(arrowX, list1->top() + 14);
    add<QImage>(Resource::RES_ARROW_UP).rotation(180).at(arrowX, list1->bottom() - 14);

    const float panelWidth = w() - kPanelLeft - kLeft;
    const float panelHeight = listHeight + 40;
    bg = add<QPanelT1>(Size{panelWidth, panelHeight}).at(kPanelLeft, middleY, ANCHOR_LEFTCENTER);
    const float headerY = bg->h() - kHeaderHeight / 2 - 10;
    bg->add<QPanel>(Resource::RES_TEXT_BG, bg->w() - 20, kHeaderHeight).at(bg->w() / 2, headerY);
    packageName = bg->add<QLabel>("", heading(24, COLOR_GOLD).outlined()).at(24, headerY, ANCHOR_LEFTCENTER);
    // The remaining time shows once an event has the focus.
    hourGlass = bg->add<QHourGlass>(0, HourGlassOptions{.clockForm = false, .fontSize = 18})
                    .hidden()
                    .at(bg->w() - 24, headerY, ANCHOR_RIGHTCENTER);
    forever_ = bg->add<QLabel>("永久", plain(18, COLOR_GREEN)).hidden().at(hourGlass->pos(), ANCHOR_RIGHTCENTER);
    remainingCaption_ = bg->add<QLabel>(strings::fantastic_surTime, plain(18, COLOR_YELLOW))
                            .hidden()
                            .at(bg->w() - 24 - 200, headerY, ANCHOR_RIGHTCENTER);

    const Size area{bg->w() - 20, bg->h() - kHeaderHeight - 30};
    textPanel = bg->add<QPanel>(Resource::RES_TEXT_BG, area.width, area.height).at(10, 10, ANCHOR_BOTTOMLEFT);
    list = textPanel->add<QList>(area.width - 16, area.height - 12).at(textPanel->middle());
    list->setMargin(4);
}

void FantasticActive::load() {
    const std::vector<ActivityMainData>& entries = campaignData().fantasticActive;
    addTabs();
    showNumber(campaignData().claimableCount());
    // With no event there is nothing to focus, and the window stays empty.
    if (entries.empty()) return;
    const auto claimable =
        std::ranges::find_if(entries, [](const ActivityMainData& entry) { return entry.lingQu >= 1; });
    menu = claimable == entries.end() ? 1 : int(claimable - entries.begin()) + 1;
    fantasticCount = entries.size();
    list1->scrollTo(menu);
    list1->setFocusIndex(menu);
}

void FantasticActive::addTabs() {
    list1->clear();
    // The tabs are made as they come into view, from the list as it is now.
    auto entries = std::make_shared<const std::vector<ActivityMainData>>(campaignData().fantasticActive);
    const Size size = pictureSize(Resource::RES_ACTIVE_ACTIVE(1));
    list1->addLazy(int(entries->size()), size, [entries, size](int position) {
        return make<QActivityListItem>((*entries)[size_t(position - 1)], size);
    });
}

void FantasticActive::onGotFocus(int position) {
    if (isRepClick == position) return;
    isRepClick = position;
    onFocus(position);
    const ActivityMainData* entry = loadDataMain(position);
    if (!entry) return;
    // The rows of the tab before would claim under this event's id, and a claim's pending absorption would swallow
    // this tab's page and leave its wait up: the page starts empty and absorbs nothing.
    isRef = false;
    clearPage();
    sendAndWait(Campaign_OpenUIRequest{entry->id});
}

void FantasticActive::onFocus(int position) {
    currActId = position;
    const ActivityMainData* entry = loadDataMain(position);
    if (!entry) return;
    packageName->setString(entry->activityName);
    const int64_t left = entry->endTime - entry->serverTime;
    const bool forever = left / kDayMs >= kForeverDays;
    remainingCaption_->setVisible(true);
    forever_->setVisible(forever);
    hourGlass->setVisible(!forever);
    forever ? hourGlass->setTime(0) : hourGlass->setRestTime(Seconds(std::max<int64_t>(left, 0)) / 1000);
}

void FantasticActive::refresh() {
    const std::vector<ActivityMainData>& entries = campaignData().fantasticActive;
    // A shorter list would leave the focus past its end: it goes to the last tab.
    currActId = std::clamp(currActId, 1, std::max<int>(1, int(entries.size())));
    const bool ask = fantasticCount != entries.size() && isRepClick != currActId;
    fantasticCount = entries.size();
    addTabs();
    showNumber(campaignData().claimableCount());
    if (entries.empty()) {
        isRepClick = -1;
        packageName->setString("");
        hourGlass->setTime(0);
        remainingCaption_->setVisible(false);
        hourGlass->setVisible(false);
        forever_->setVisible(false);
        return clearPage();
    }
    list1->scrollTo(currActId);
    // A list of another length asks again for the event now at the focused place, unless it was asked for last;
    // otherwise the focused tab only takes the look of the focus.
    if (!ask) isRepClick = currActId;
    list1->setFocusIndex(currActId);
    isRepClick = -1;
}

void FantasticActive::showNumber(int count) {
    Badges& marks = badges();
    marks.campaignClaims = count;
    signals().badges.emit();
}

void FantasticActive::clearPage() {
    btnArr.clear();
    list->clear();
    textPanel->setVisible(true);
    // A list that moves the focus may come during a run or a prize display, whose layers would outlive the wheel.
    if (wheel_) wheel_->leave();
    if (content) content->removeFromParent();
    content = nullptr;
    wheel_ = nullptr;
}

void FantasticActive::showPage() {
    const std::optional<ActivityJoinData>& page = campaignData().prizeData;
    if (!page) return Dialog::close();
    switch (page->type) {
        case CampaignPage::Ranking: break;
        case CampaignPage::None: {
            const ActivityMainData* focused = loadDataMain(currActId);
            if (!focused) break;
            if (focused->activityName == "礼包序列号") {
                CDkey();
                break;
            }
            const CampaignData& data = campaignData();
            for (int32_t tab = ActivityMainData::kFirstBoard; tab <= ActivityMainData::kLastBoard; ++tab) {
                const ActivityMainData* tied = data.boardEntry(tab);
                if (!tied || tied->id != page->id) continue;
                Dialog::close();
                return rechargeAndList(tied->activitySoleIdentify, tied->activityXuanImg);
            }
            // The wheel's page waits for its prizes behind a wait of its own, so that a prize list that an older
            // request lost is not taken for this one's.
            if (focused->isLottery()) return sendAndWait(SLOT_ItemsRequest{page->id});
            break;
        }
        default: loadLevel(); break;
    }
    Dialog::close();
}

void FantasticActive::activeLottery() {
    const std::optional<ActivityJoinData>& page = campaignData().prizeData;
    flyString = false;
    if (!quietGains_) quietGains_ = shell().holds.take(Hold::GainNotices);
    if (!quietChat_) quietChat_ = shell().holds.take(Hold::ChatLines);
    clearPage();
    textPanel->setVisible(false);
    auto& wheel = bg->add<LotteryWheel>(textPanel->size(), page ? page->id : 0).at(textPanel->pos(), ANCHOR_BOTTOMLEFT);
    content = wheel;
    wheel_ = wheel;
    fantasticCount = campaignData().fantasticActive.size();
    Dialog::close();
}

void FantasticActive::refreshLottery() {
    if (wheel_) wheel_->refreshLottery();
}

void FantasticActive::stopAt(int32_t code, int32_t cell) {
    if (!wheel_) return;
    // A cell off the ring would never be reached: the draw counts as refused.
    if (code < 0 || cell < 1 || cell > lottery::kCells) return wheel_->refreshLottery();
    wheel_->playAni(cell);
}

}  // namespace velmoran
