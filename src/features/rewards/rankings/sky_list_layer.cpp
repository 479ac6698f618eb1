#include "features/rewards/rankings/sky_list_layer.h"

#include <array>

#include "content/amount.h"
#include "features/rewards/campaigns/campaign_data.h"
#include "features/rewards/rankings/ranking_data.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/widgets/place_mark.h"
#include "ui/dialog.h"
#include "ui/text.h"
#include "ui/vip_label.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr int kTabsInView = 5;
constexpr float kRowHeight = 74;
constexpr float kHeader = 40;
constexpr float kStrip = 86;
constexpr float kGap = 8;
/// The middle of each column (place, VIP, name, level, value, chest), as a share of the list's width.
constexpr std::array<float, 6> kShares{0.08F, 0.22F, 0.42F, 0.61F, 0.78F, 0.93F};

enum Column { kPlace, kVip, kName, kLevel, kValue, kChest };

struct Headings {
    std::string_view level;
    std::string_view value;
};

/// By tab position; tabs beyond the table have none.
Headings headingsOf(int tab) {
    switch (tab) {
        case 1: return {strings::skylist_level1, strings::skylist_currentLevel};
        case 2: return {strings::skylist_level1, strings::skylist_actPower};
        case 3: return {strings::skylist_level1, strings::skylist_streaking};
        case 4: return {strings::skylist_caoCao, ""};
        case 5: return {strings::skylist_level1, strings::skylist_winRate};
        case 6: return {strings::skylist_level1, strings::skylist_expendTianBi};
        case 7: return {strings::skylist_level1, strings::skylist_expendTongBi};
        case 8: return {strings::skylist_level1, strings::skylist_rankGang};
        default: return {"", ""};
    }
}

std::string valueText(int tab, const MyReadData& row) {
    if (tab == 5) return std::to_string(row.value) + "%";
    if (tab == 6 || tab == 7) return returnResNum(row.value);
    return std::to_string(row.value);
}

constexpr int kNotEarned = -1;

struct ClaimLook {
    std::string_view face;
    std::string_view title;
};

/// The claim button's look in a state; none outside the table.
std::optional<ClaimLook> claimLook(int state) {
    if (state == kNotEarned) return ClaimLook{Resource::RES_BTN_GRAY, strings::fantastic_drawNo};
    if (state == 0 || state == 1) return ClaimLook{Resource::RES_BTN_GREEN, strings::online_award};
    if (state == 2) return ClaimLook{Resource::RES_BTN_GRAY, strings::fantastic_receive};
    return std::nullopt;
}

void dress(QButton& button, const ClaimLook& look) {
    button.setPushUpImage(look.face);
    button.setTitle(look.title);
}

}  // namespace

SkyListLayer::SkyListLayer(int tab) : QWindow(strings::skylist_title), desId(tab) {
    publishAs(inst);
    setEnableTouch(true, true);
    const Point top = inner(ANCHOR_TOPLEFT);
    const Size tabSize = pictureSize(Resource::RES_TAB_UP);
    list = add<QList>(tabSize.width, tabSize.height * kTabsInView).at(top.x + 6, top.y - 4, ANCHOR_TOPLEFT);
    list->onSelected = [this](int position) { focusTab(position); };

    const float left = list->right() + 14;
    const Size area{inner(ANCHOR_TOPRIGHT).x - left - 6, top.y - 4 - inner(ANCHOR_BOTTOMLEFT).y};
    board_ = add<QPanelT1>(area).at(left, top.y - 4, ANCHOR_TOPLEFT);
    sendAndWait(RANKLIST_RanklistRequest{});
}

void SkyListLayer::init() {
    const TenPlayerData& header = *rankingData().tpd;
    // An opening tab that the list lacks opens the first: else no board would be drawn, and the first, held already,
    // would draw on no tap until another board had been.
    if (desId < 1 || desId > std::ssize(header.ranknames)) desId = 1;
    list->clear();
    for (const std::string& name : header.ranknames) {
        list->add<QTabItem>().add<QLabel>(name, heading(20).outlined()).centered();
    }

    QPanel& area = *board_;
    area.removeAllChildren();
    skyListLayerData.clear();
    gotFocus = {};
    const float width = area.contentWidth();
    const Point top = area.inner(ANCHOR_TOPLEFT);
    auto& strip = area.add<QPanelS>(width, kHeader).at(top, ANCHOR_TOPLEFT);
    const auto column = [&](Column c) { return Point{width * kShares[c], kHeader / 2}; };
    const LabelStyle style = heading(20, COLOR_GOLD);
    strip.add<QLabel>("排名", style).at(column(kPlace));
    strip.add<QLabel>("VIP等级", style).at(column(kVip));
    strip.add<QLabel>("名字", style).at(column(kName));
    pLevel = strip.add<QLabel>("级别", style).at(column(kLevel));
    pCurrLevel = strip.add<QLabel>("当前级别", style).at(column(kValue));

    const Point bottom = area.inner(ANCHOR_BOTTOMLEFT);
    auto& note = area.add<QPanelText>(Size{width, kStrip}).at(bottom, ANCHOR_BOTTOMLEFT);
    activityDetail = note.add<QText>(Size{width - 190, kStrip - 16}, plain(18)).at(12, kStrip - 8, ANCHOR_TOPLEFT);
    auto& claim = note.add<QButton>(Resource::RES_BTN_GRAY, strings::fantastic_drawNo)
                      .at(note.w() - 16, kStrip / 2, ANCHOR_RIGHTCENTER);
    claim.onClicked = [this] { pressClaim(); };
    campaign = claim;
    showCampaign(desId);

    list->setFocusIndex(desId);
    list->scrollTo(desId);
}

void SkyListLayer::focusTab(int tab) {
    gotFocus = {};
    RankingData& data = rankingData();
    const auto cached = skyListData.find(tab);
    if (cached == skyListData.end()) {
        const std::vector<int32_t>& boards = data.tpd->rankids;
        if (tab < 1 || tab > std::ssize(boards)) return;
        selectChanel = tab;
        data.mrd.clear();
        return request1(boards[size_t(tab - 1)]);
    }
    data.mrd = cached->second;
    if (initOver) refresh(tab);
}

void SkyListLayer::refresh(int tab) {
    if (!pLevel) return;
    const Headings headings = headingsOf(tab);
    pLevel->setString(headings.level);
    pCurrLevel->setString(headings.value);
    shownTab_ = tab;
    createContext(tab);
    showCampaign(tab);
}

void SkyListLayer::createContext(int tab) {
    for (auto& [number, rows] : skyListLayerData) {
        if (rows) rows->setVisible(false);
    }
    if (Handle<QList>& built = skyListLayerData[tab]) {
        built->setVisible(true);
        built->jumpTo({});
        return;
    }
    QPanel& area = *board_;
    const float width = area.contentWidth();
    const float top = area.inner(ANCHOR_TOPLEFT).y - kHeader - 4;
    // The rows reach down to the campaign's strip, or to the panel's foot on a board without one.
    const float strip = campaignData().boardEntry(tab) ? kStrip + kGap : 0;
    const float height = top - area.inner(ANCHOR_BOTTOMLEFT).y - strip;
    auto& rows = area.add<QList>(width, height).at(area.inner(ANCHOR_TOPLEFT).x, top, ANCHOR_TOPLEFT);
    // The list keeps the places it was built from, so that a row and its tap always tell of the same player, and makes
    // their rows only as they come into view: a board of tens of thousands of places would otherwise hold the window
    // up.
    auto shown = std::make_shared<const std::vector<MyReadData>>(rankingData().mrd);
    rows.addLazy(int(shown->size()), {width, kRowHeight},
                 [this, tab, shown](int place) { return createRow(tab, place, (*shown)[size_t(place - 1)]); });
    rows.onSelected = [this, shown](int position) {
        if (position >= 1 && position <= std::ssize(*shown)) focusRow((*shown)[size_t(position - 1)]);
    };
    skyListLayerData[tab] = rows;
    initOver = true;
}

Owned<QListItemLine> SkyListLayer::createRow(int tab, int place, const MyReadData& row) {
    const float width = board_->contentWidth();
    auto line = make<QListItemLine>(width, kRowHeight);
    line->onGotFocus = [this, &shown = *line] {
        if (gotFocus) gotFocus->setVisible(false);
        shown.onfocus->setVisible(true);
        gotFocus = shown.onfocus;
    };
    line->onLostFocus = [&shown = *line] { shown.onfocus->setVisible(false); };
    const auto at = [&](Column c) { return Point{width * kShares[c], kRowHeight / 2}; };
    addPlaceMark(*line, place, at(kPlace));
    line->add<QVipLabel>(row.viplevel).at(at(kVip));
    line->add<QLabel>(row.playername, plain(20)).at(at(kName));
    // The special board shows the level under its only heading, and no value.
    line->add<QLabel>(std::to_string(row.playerlevel), plain(20)).at(at(kLevel));
    if (tab != 4) line->add<QLabel>(valueText(tab, row), plain(20, COLOR_GREEN)).at(at(kValue));
    if (!row.awardDes.empty()) {
        // The chest tells the reward without opening the row's player.
        auto& chest =
            line->add<QButton>(Resource::RES_SKYLIST_BAOXIANG, "", ButtonOptions{.swallow = true}).at(at(kChest));
        chest.onClicked = [award = row.awardDes] { Dialog::openErrorMessage(award); };
    }
    return line;
}

void SkyListLayer::focusRow(const MyReadData& row) {
    requestNetPlayerInfo(row.playerID, row.viplevel);
}

void SkyListLayer::request1(int32_t boardId) {
    sendAndWait(RANKLIST_RanklistRequest{.boardId = boardId});
}

void SkyListLayer::requestNetPlayerInfo(int32_t playerId, int vipLevel) {
    // The boards' window says of each of its requests that it waits as any does, this one included.
    open(route::OtherPlayer{.playerId = playerId, .vipLevel = vipLevel, .waiting = route::OtherPlayer::Waiting::Plain});
}

void SkyListLayer::showCampaign(int tab) {
    if (!campaign) return;
    const ActivityMainData* tied = campaignData().boardEntry(tab);
    activityDetail->setText(tied ? tied->activityContent : "");
    campaign->setVisible(tied != nullptr);
    // A board without a campaign shows no empty strip under its rows.
    if (Node* strip = campaign->parent()) strip->setVisible(tied != nullptr);
    if (!tied) return;
    campaignNum = tied->activityBtn;
    // A state that the table lacks looks as a press treats it, not yet earned, rather than as the last board's claim.
    dress(*campaign, claimLook(campaignNum).value_or(*claimLook(kNotEarned)));
}

void SkyListLayer::refreshbtn(int state) {
    if (!campaign) return;
    campaignNum = state;
    if (const std::optional<ClaimLook> look = claimLook(state)) dress(*campaign, *look);
}

void SkyListLayer::pressClaim() {
    if (campaignNum == 2) return Dialog::openErrorMessage(strings::fantastic_DES1);
    if (campaignNum != 0 && campaignNum != 1) return Dialog::openErrorMessage(strings::fantastic_DES2);
    if (const ActivityMainData* tied = campaignData().boardEntry(shownTab_)) {
        // The wait stands over this window even when the events' window lies under it: there it would leave the claim
        // open to a second press.
        sendAndWait(Campaign_AwardRequest{.campaignId = tied->id, .prizeIndex = 1, .tierKey = shownTab_});
    }
}

}  // namespace velmoran
