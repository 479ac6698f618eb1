/*
 * Builds the window of the seven-day gift and keeps it in step with sevenLoginData(), which holds
 * the days. A chosen tile goes to selectOne, which sets selectDay and redraws the focus, the prize
 * row and the claim button from it. A claim only sends a request; the stored state, the seal and
 * the selection change in setGetSuccessed. Places count from 1, while the vectors of days and
 * tiles count from 0.
 */
#include "features/rewards/seven_login/seven_login.h"

#include <memory>

#include "features/rewards/seven_login/seven_login_data.h"
#include "model/badges.h"
#include "shell/requests.h"
#include "shell/widgets/prize_cell.h"
#include "ui/armature.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kCellGap = 18;
constexpr float kTileGap = 8;
constexpr float kCompanionHead = 0.6f;

/// The shine over a prize of quality 3 and up; none below.
std::optional<std::string> getQualityEffect(int quality) {
    switch (quality) {
        case 3: return std::string(Resource::RES_ITEM_EFFECT_BLUE);
        case 4: return std::string(Resource::RES_ITEM_EFFECT_PURPLE);
        case 5: return std::string(Resource::RES_ITEM_EFFECT_GOLD);
        default: return std::nullopt;
    }
}

/// The quality whose shine a prize shows: a companion's own quality must be 3 or more, that is purple and up.
int shineQuality(const Prize& prize) {
    const CompanionData* companion = prize.companion();
    // The companion's own quality only opens the gate; the shine follows the prize's quality. A
    // companion of compQuality 2 in a prize of quality 4 gives 0, hence no shine, while
    // compQuality 3 gives 4, the purple one.
    return !companion || companion->compQuality >= 3 ? prize.quality() : 0;
}

// Place 1 is index 0, and a place without a day gives null. The pointer leads into prizeData,
// which loadPrizeInfo clears, so it must not be kept for later.
const SevenLoginItemData* dayAt(int place) {
    const std::vector<SevenLoginItemData>& days = sevenLoginData().prizeData;
    return place >= 1 && place <= std::ssize(days) ? &days[size_t(place - 1)] : nullptr;
}

}  // namespace

OneDayItem::OneDayItem(int place) : QListItem(pictureSize(Resource::RES_SEVENDAY_ONE_DAY(place))) {
    add<QImage>(Resource::RES_SEVENDAY_ONE_DAY(place)).at(middle());
    press_ = add<QImage>(Resource::RES_SEVENDAY_PRESS).z(2).hidden().at(middle());
    claimed_ = add<QImage>(Resource::RES_SEVENDAY_OVERGET_SIGN).z(3).hidden().at(middle());
}

void OneDayItem::setClaimed(bool claimed) {
    claimed_->setVisible(claimed);
}

void OneDayItem::setFocus(bool focused) {
    QListItem::setFocus(focused);
    press_->setVisible(focused);
}

SevenLogin::SevenLogin() : QWindow(strings::sevenLogin_title) {
    publishAs(inst);
    setEnableTouch(true, true);
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    buildHeader();

    auto& prizes = add<QImage>(Resource::RES_SEVENDAY_PRIZE_PANEL).at(w() / 2 - 70, h() / 2 - 40);
    pageview = prizes;
    getPrizeBtn = add<QButton>(Resource::RES_LOGIN_BTN, "领奖").at(prizes.right() + 90, prizes.y());
    getPrizeBtn->onClicked = [this] { claim(); };

    const std::vector<SevenLoginItemData>& days = sevenLoginData().prizeData;
    const Size tile = pictureSize(Resource::RES_SEVENDAY_ONE_DAY(1));
    const float width = std::min<float>(w() - 160, days.size() * (tile.width + kTileGap));
    list = add<QList>(width, tile.height, ScrollDirection::Horizontal).at(w() / 2, 112);
    list->setMargin(kTileGap);
    const float arrowY = list->y();
    add<QImage>(Resource::RES_SEVENDAY_SIGN).at(list->left() - 30, arrowY);
    add<QImage>(Resource::RES_SEVENDAY_SIGN).scale(-1, 1).at(list->right() + 30, arrowY);
    for (int place = 1; place <= std::ssize(days); ++place) {
        auto& day = list->add<OneDayItem>(place);
        day.setClaimed(days[size_t(place - 1)].activityBtn == SevenLoginDay::Claimed);
        sevenDay.push_back(day);
    }
    list->onSelected = [this](int place) { selectOne(place); };

    const auto open = std::ranges::find_if(
        days, [](const SevenLoginItemData& day) { return day.activityBtn != SevenLoginDay::Claimed; });
    // With days 1 and 2 claimed and day 3 not, open lies 2 past the start and first is 3. With
    // every day claimed, or no days at all, first is 1, which selectOne ignores if there is no
    // such day.
    const int first = open == days.end() ? 1 : int(open - days.begin()) + 1;
    list->scrollTo(first);
    selectOne(first);
}

void SevenLogin::buildHeader() {
    // setGetSuccessed builds the header a second time, so the old one must go first or both would
    // be shown.
    if (panelUp) panelUp->removeFromParent();
    auto& header = add<QWidget>(Size{contentWidth(), pictureSize(Resource::RES_SEVENDAY_BACK).height})
                       .at(w() / 2, inner(ANCHOR_TOPCENTER).y, ANCHOR_TOPCENTER);
    panelUp = header;
    auto& back = header.add<QImage>(Resource::RES_SEVENDAY_BACK).at(header.middle());
    back.setScaleX(header.w() / back.w());
    auto& title = header.add<QArmature>(Resource::RES_SEVENDAY_TITLEANIM).z(2).at(header.w() * 0.3f, header.h() / 2);
    title.play(0);
    auto& lady = header.add<QArmature>(Resource::RES_SEVENDAY_DAQIAOANIM).z(2).at(header.w() - 90, header.h() / 2);
    lady.play(0);
    header.add<QImage>(Resource::RES_SEVENDAY_DAQIAO).z(3).at(lady.left() - 10, header.h() / 2, ANCHOR_RIGHTCENTER);
}

void SevenLogin::selectOne(int place) {
    if (!dayAt(place)) return;
    // The refreshes below read selectDay, so it is set before them. A place without a day has
    // already returned, leaving the old selection.
    selectDay = place;
    setFocusIndex(place);
    refreshItemPrize();
    refreshGetPrizeBtn();
}

void SevenLogin::setFocusIndex(int place) {
    for (size_t at = 0; at < sevenDay.size(); ++at) {
        if (sevenDay[at]) sevenDay[at]->setFocus(int(at) + 1 == place);
    }
}

void SevenLogin::refreshItemPrize() {
    QWidget& panel = *pageview;
    // Cleared before the test, so a day without prizes shows an empty panel and not the last day's
    // prizes.
    panel.removeAllChildren();
    const SevenLoginItemData* day = dayAt(selectDay);
    if (!day || day->list.empty()) return;
    // The selected day's prizes side by side in the middle of the panel; those that the panel cannot hold are made
    // only as the row is swiped to them.
    const Size cell = QActivityCell::STD_SIZE;
    // Three prizes take 3 cells and 2 gaps of 18. The test above matters here too: size() - 1 on
    // an empty list would wrap round to a huge number.
    const float row = day->list.size() * cell.width + (day->list.size() - 1) * kCellGap;
    auto& cells = panel.add<QList>(std::min(row, panel.w() - kCellGap), cell.height, ScrollDirection::Horizontal)
                      .at(panel.middle());
    cells.setMargin(kCellGap);
    // A cell may be made long after this call, so the maker owns a shared copy of the prizes; day
    // points into prizeData, which the next list from the server replaces.
    cells.addLazy(int(day->list.size()), cell,
                  [prizes = std::make_shared<const std::vector<Prize>>(day->list)](int place) -> Owned<Node> {
                      const Prize& prize = (*prizes)[size_t(place - 1)];
                      auto shown = make<PrizeCell>(prize);
                      if (prize.companion()) {
                          shown->icon->setScale(kCompanionHead);
                          shown->setCount(1);
                      }
                      if (const auto effect = getQualityEffect(shineQuality(prize))) {
                          auto& shine = shown->add<QArmature>(*effect).z(5).at(shown->middle());
                          shine.play(0);
                      }
                      return shown;
                  });
}

void SevenLogin::refreshGetPrizeBtn() {
    const SevenLoginItemData* day = dayAt(selectDay);
    // Without a day the button looks as it does for a day to come. It is not disabled when there
    // is nothing to claim, as claim() then tells why.
    const SevenLoginDay::State state = day ? day->activityBtn : SevenLoginDay::Waiting;
    getPrizeBtn->setPushUpImage(state == SevenLoginDay::Claimable ? Resource::RES_LOGIN_BTN
                                                                  : Resource::RES_LOGIN_HUIBTN);
    getPrizeBtn->setTitle(state == SevenLoginDay::Claimed ? "已领取" : "领取");
}

void SevenLogin::claim() {
    const SevenLoginItemData* day = dayAt(selectDay);
    if (!day) return;
    switch (day->activityBtn) {
        case SevenLoginDay::Waiting: return Dialog::openErrorMessage(strings::sevenLogin_errorTip2);
        case SevenLoginDay::Claimed: return Dialog::openErrorMessage(strings::sevenLogin_errorTip1);
        case SevenLoginDay::Claimable: break;
        default: return;
    }
    send(Campaign_sevenLoginRequest{int8_t(selectDay)});
    Dialog::openWaiting(*this, strings::sevenLogin_getWaitingMsg);
}

void SevenLogin::setGetSuccessed() {
    const int claimed = selectDay;
    if (claimed == 2) {
        buildHeader();
        ++badges().topRowAsked;
    }
    // Must come before getNextDay, which would otherwise find this day still claimable and select
    // it again.
    sevenLoginData().markClaimed(claimed);
    if (claimed >= 1 && claimed <= std::ssize(sevenDay) && sevenDay[size_t(claimed - 1)]) {
        sevenDay[size_t(claimed - 1)]->setClaimed(true);
    }
    // With 0 no day is left to claim or to come, so the selection stays here and selectOne does
    // not redraw the button; takeClaim does that after this call.
    if (const int next = sevenLoginData().getNextDay()) {
        list->scrollTo(next);
        selectOne(next);
    }
}

}  // namespace velmoran
