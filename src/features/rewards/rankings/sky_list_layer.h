#pragma once

#include <map>
#include <vector>

#include "protocol/ranklist.h"
#include "ui/window.h"

namespace velmoran {

class QButton;
class QLabel;
class QList;
class QListItemLine;
class QPanel;
class QText;

/// The ranking boards: a tab for each board down the left, and on the right the focused board's places, each of which
/// opens its player, with a chest that tells the place's reward. An event tied to the board shows its text and the
/// claim of its reward under the list. Each board is asked for once while the window stays open.
class SkyListLayer : public QWindow {
public:
    static inline Handle<SkyListLayer> inst;

    /// Opens on a tab, from 1, and asks for the tab list.
    explicit SkyListLayer(int tab = 1);

    /// The tabs have come with the first board's rows.
    void init();
    /// Shows a tab's headings, places and event.
    void refresh(int tab);
    /// The claim button's look for a state that a claim brought.
    void refreshbtn(int state);
    /// Keeps rows as those of a tab.
    void cacheRows(int tab, std::vector<MyReadData> rows) { skyListData[tab] = std::move(rows); }

    int desId = 1;
    /// The tab whose rows were asked for last.
    int selectChanel = 1;

private:
    void focusTab(int tab);
    void createContext(int tab);
    Owned<QListItemLine> createRow(int tab, int place, const MyReadData& row);
    void focusRow(const MyReadData& row);
    void request1(int32_t boardId);
    /// Keeps the VIP level for the view of the player, which the reply opens.
    void requestNetPlayerInfo(int32_t playerId, int vipLevel);
    void showCampaign(int tab);
    void pressClaim();

    std::map<int, std::vector<MyReadData>> skyListData;
    std::map<int, Handle<QList>> skyListLayerData;
    bool initOver = false;
    Handle<QPanel> gotFocus;
    Handle<QList> list;
    Handle<QPanel> board_;
    Handle<QLabel> pLevel;
    Handle<QLabel> pCurrLevel;
    Handle<QText> activityDetail;
    Handle<QButton> campaign;
    /// The claim button's state, as the event tied to the tab gives it.
    int campaignNum = -1;
    /// The tab whose places are on show.
    int shownTab_ = 1;
};

}  // namespace velmoran
