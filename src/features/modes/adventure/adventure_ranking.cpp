/*
 * Builds the window of the gates' ranking and fills it one band at a time. showFightList lays out
 * the tabs and the header and notes where the rows will go. Choosing a tab stores its position in
 * clickId and asks the server for that band; unless clickId is -1, the reply leads to
 * createRightListData, which fills the list kept for that band and hides the others, since they
 * share one place. So clickId has to be set before the request goes out, and the layout has to
 * exist before the rows arrive.
 */
#include <array>

#include <fmt/format.h>

#include "content/resource.h"
#include "features/modes/adventure/adventure.h"
#include "shell/requests.h"
#include "shell/widgets/place_mark.h"
#include "ui/label.h"
#include "ui/list.h"
#include "ui/list_item.h"
#include "ui/panel.h"
#include "ui/screen_stack.h"
#include "ui/vip_label.h"
#include "ui/window.h"

// The gates' ranking: a tab for each band of levels, and the best results of the band that is chosen.
namespace velmoran {
namespace {

constexpr int kTabsInView = 5;
constexpr float kRowHeight = 70;
constexpr float kHeader = 40;
constexpr std::array<std::string_view, 5> kColumns{"排名", "VIP等级", "角色名称", "最高关卡", "使用回合数"};
/// The middle of each column, as a share of the list's width.
constexpr std::array<float, 5> kShares{0.1F, 0.28F, 0.5F, 0.72F, 0.9F};

/// A place of the board; the columns' middles are given.
Owned<QWidget> createListData(int rank, const AdventureRankRow& row, float width, const std::vector<float>& columns) {
    auto line = make<QListItemLine>(width, kRowHeight);
    const float middle = kRowHeight / 2;
    const Point first{columns[0], middle};
    addPlaceMark(*line, rank, first);
    line->add<QVipLabel>(row.vipLevel).at(columns[1], middle);
    line->add<QLabel>(row.playerName, plain(20)).at(columns[2], middle);
    line->add<QLabel>(fmt::format("第{}关", row.hightest), plain(20, COLOR_GREEN)).at(columns[3], middle);
    line->add<QLabel>(fmt::format("共{}回合", row.times), plain(20)).at(columns[4], middle);
    return line;
}

}  // namespace

void Adventure::showFightList() {
    const AdventureData& data = adventureData();
    if (ranking_) ranking_->popClose();
    // The kept lists belong to the window just closed. The new window starts without them, and
    // createRightListData makes each one afresh.
    listTab_.clear();
    auto window = make<QWindow>("天关排行");
    ranking_ = *window;
    const Point top = window->inner(ANCHOR_TOPLEFT);
    const Size tab = pictureSize(Resource::RES_TAB_UP);
    auto& tabs = window->add<QList>(tab.width, tab.height * kTabsInView).at(top.x + 6, top.y - 8, ANCHOR_TOPLEFT);
    bandTabs_ = tabs;
    // The tabs are built lazily, perhaps after another reply has changed the record, so they share
    // a copy of the bands.
    auto bands = std::make_shared<const std::vector<AdventureBand>>(data.rankListTitle);
    tabs.addLazy(int(bands->size()), tab, [bands](int position) {
        const AdventureBand& band = (*bands)[size_t(position - 1)];
        auto item = make<QTabItem>();
        item->add<QLabel>(fmt::format("{}-{}级", band.start, band.end), heading(20).outlined()).centered();
        return item;
    });

    const float left = top.x + tab.width + 20;
    const float width = window->inner(ANCHOR_TOPRIGHT).x - left - 6;
    auto& header = window->add<QPanelS>(width, kHeader).at(left, top.y - 8, ANCHOR_TOPLEFT);
    listPosX_.clear();
    for (size_t c = 0; c < kColumns.size(); ++c) {
        // At a width of 500 the middles fall at 50, 140, 250, 360 and 450. The rows reuse them,
        // which keeps their cells under the headings.
        listPosX_.push_back(width * kShares[c]);
        header.add<QLabel>(kColumns[c], heading(20, COLOR_GOLD)).at(listPosX_.back(), kHeader / 2);
    }
    // The rows start 4 below the header and end 6 above the inner bottom: with the top at 400 and
    // the bottom at 20, they start at 348 and get a height of 322.
    listPlace_ = {left, top.y - 8 - kHeader - 4};
    listSize_ = {width, listPlace_.y - window->inner(ANCHOR_BOTTOMLEFT).y - 6};

    tabs.onSelected = [this](int position) {
        const std::vector<AdventureBand>& bands = adventureData().rankListTitle;
        // The current record is read here, not the tabs' copy, and it may be shorter by now, so
        // the position is checked against it.
        if (position < 1 || static_cast<size_t>(position) > bands.size()) return;
        clickId = position;
        sendAndWait(BATTLE_RankListPassWorldRequest{.band = {{bands[static_cast<size_t>(position - 1)]}}});
    };
    if (!data.rankListTitle.empty()) tabs.setFocusIndex(1);
    pushUI(std::move(window));
}

void Adventure::createRightListData() {
    if (!ranking_) return;
    // A band's first visit adds an empty handle, so its list is made once for each window; later
    // replies clear and refill it.
    Handle<QList>& kept = listTab_[clickId];
    if (!kept) kept = ranking_->add<QList>(listSize_.width, listSize_.height).at(listPlace_, ANCHOR_TOPLEFT);
    QList& list = *kept;
    list.clear();
    // The rows are made as they come into view, so that a long band from the server costs no more than a short one.
    auto shown = std::make_shared<const std::vector<AdventureRankRow>>(adventureData().rankListData);
    list.addLazy(int(shown->size()), {listSize_.width, kRowHeight},
                 [shown, width = listSize_.width, columns = listPosX_](int rank) {
                     return createListData(rank, (*shown)[size_t(rank - 1)], width, columns);
                 });
    setListVisible(clickId);
}

void Adventure::setListVisible(int band) {
    for (auto& [index, list] : listTab_) {
        if (list) list->setVisible(index == band);
    }
}

}  // namespace velmoran
