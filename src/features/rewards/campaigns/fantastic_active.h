#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/subscription.h"
#include "features/rewards/campaigns/campaign_data.h"
#include "ui/window.h"

namespace velmoran {

class LotteryWheel;
class QButton;
class QEditBox;
class QHourGlass;
class QLabel;
class QList;
class QPanel;

/// The events window: a tab for each running event down the left, and on the right the focused one's name, the time
/// it has left and its page, which a reply decides: reward tiers, exchanges, a board's description, a gift code or the
/// wheel. It builds no page from its own data, and every claim is a request whose reply relabels the page.
class FantasticActive : public QWindow {
public:
    static inline Handle<FantasticActive> inst;

    FantasticActive();

    /// The event of a tab, from 1; none outside the list.
    static const ActivityMainData* loadDataMain(int position);

    /// Rebuilds the tabs and sets the hub's badge, keeping the focused tab.
    void refresh();
    /// The page that the reply to the focused tab's request asks for.
    void showPage();
    /// The rows of the tiers of `prizeData`.
    void loadLevel();
    /// The rows of `prizeDataExchange`.
    void loadExchange();
    /// The button tapped last takes the state and the times that a claim brought.
    void refreshLevelExchange(PrizeState state, int32_t times);
    /// The description of an event tied to a board, with the way to that board.
    void rechargeAndList(int32_t board, int32_t poster);
    void CDkey();

    /// The wheel's page, built by the first prize list after its tab was focused.
    void activeLottery();
    void refreshLottery();
    /// A stop reply: a run to that cell, or a refreshed page for a refused draw or a cell off the ring.
    void stopAt(int32_t code, int32_t cell);
    LotteryWheel* wheel() const { return wheel_.get(); }
    bool hasWheel() const { return static_cast<bool>(wheel_); }

    /// The position of the focused tab, from 1.
    int currActId = 1;
    /// A claim's reply has relabelled the page, so the page that the server sends after it changes nothing.
    bool isRef = false;
    /// False from the building of the wheel's page until the window closes: no rising texts or chat meanwhile.
    bool flyString = true;

private:
    /// What a row's button shows, kept for every row whether or not the row is made.
    struct RowButton {
        Handle<QButton> button;
        /// The times claimed, for a row that shows them.
        Handle<QLabel> times;
        CampaignPage kind = CampaignPage::None;
        int32_t key = 0;
        PrizeState state = PrizeState::NotEarned;
        int32_t timesDone = 0;
    };

    void init();
    void load();
    void addTabs();
    void onGotFocus(int position);
    void onFocus(int position);
    void showNumber(int count);
    /// Empties the page: rows, page panel and wheel.
    void clearPage();
    Owned<Node> makeTierRow(const ActivityJoinData& page, int number);
    Owned<Node> makeExchangeRow(const ActivityJoinData& page, int number);
    QButton& addRowButton(QWidget& row, int number);
    void relabel(RowButton& row);
    void tapRow(int number);
    void addCells(QWidget& row, const std::vector<Prize>& prizes, float right, bool joined);

    Handle<QList> list1;
    Handle<QLabel> packageName;
    Handle<QHourGlass> hourGlass;
    Handle<QLabel> forever_;
    /// The caption before the countdown, shown only while an event is focused.
    Handle<QLabel> remainingCaption_;
    Handle<QPanel> bg;
    Handle<QPanel> textPanel;
    Handle<QList> list;
    Handle<QWidget> content;
    Handle<QEditBox> editBox;
    Handle<LotteryWheel> wheel_;
    /// The selection frame of the prize cell tapped last.
    Handle<QPanel> isCell;
    std::map<int, RowButton> btnArr;
    /// The row whose button was tapped last.
    int onClick = 0;
    /// The tab whose request went out last; -1 after the tabs were rebuilt.
    std::optional<int> isRepClick;
    int menu = 1;
    size_t fantasticCount = 0;
    Subscription quietGains_;
    Subscription quietChat_;
};

}  // namespace velmoran
