#pragma once

#include <vector>

#include "features/login/servers/server_info.h"
#include "ui/window.h"

namespace velmoran {

class QImage;
class QList;
class QPanel;

/// One server of the list: its state, its name, and a gold frame while it has the focus. It stands among the recent
/// cells, the recommended or the scrolling list's.
class ServerListItem : public QWidget {
public:
    static constexpr Size kSize{268, 54};

    ServerListItem(ServerInfo server, ServerInfo::Type stands);

    void setFocus(bool focused);
    /// A press let go outside what the window shows, of itself or of its list, is no tap.
    void onTouchEnded(const Touch& touch) override;
    const ServerInfo serverinfo;

private:
    Handle<QPanel> frame_;
};

/// The login screen's list of game servers: those the account used lately, the two recommended, and all, two to a
/// row. One cell has the focus, and the login screen joins its server. It tells the screen what happens by its
/// callbacks.
class ServerListWindow : public QWindow {
public:
    static constexpr Size kWindowSize{640, 470};

    ServerListWindow();

    /// Makes the records and groups afresh from the server list and the account's recent servers.
    void sort();
    /// Makes the cells afresh and focuses the saved server's, or the first.
    void refresh();
    /// Gives the focus to a cell, unless a hold swallows this change; with `select` the cell is chosen.
    void setFocusIndex(int place, bool select = true);
    /// The two holds on the focus: each, while armed, swallows the next change of focus, the first before the other.
    void armFirstShow() { firstShowHold_ = true; }
    void armRegistShow() { registerShowHold_ = true; }
    void releaseFocusHolds() { firstShowHold_ = registerShowHold_ = false; }
    int getFocusIndex() const { return focusIndex_; }
    /// Focuses that server's cell, or else the first, without choosing it and whatever the holds would swallow; they
    /// stay armed when that cell has the focus already. Gives the focused server's name: empty for an empty list.
    std::string focusNamed(std::string_view name);
    /// The server of the cell at that place, made or not; null when there is none.
    const ServerInfo* item(int place) const;
    /// What the enter button joins: the focused cell's server, or the first cell's.
    const ServerInfo* focusedOrFirst() const;

    bool isRecent(int32_t id) const;
    const ServerInfo* getServerInfo(int32_t id) const;

    const std::vector<ServerInfo>& servers() const { return servers_; }
    const std::vector<ServerInfo>& recents() const { return recents_; }
    const std::vector<ServerInfo>& recommends() const { return recommends_; }

    /// The close button.
    Callback<> onBack;
    /// A cell was chosen: by a tap, or by the focus on the saved server when the list is made.
    Callback<const ServerInfo&> onSelected;
    /// The focus has moved, to a cell that stands among the recent ones, the recommended or in the list.
    Callback<ServerInfo::Type> onFocused;

private:
    /// A cell's place: its server, and its cell while that is made.
    struct Place {
        ServerInfo server;
        Handle<ServerListItem> cell;
    };

    /// Gives a server the next place; its cell comes with it or later, by `bind`.
    int registerItem(const ServerInfo& server);
    void bind(ServerListItem& cell, int place);
    float addSection(std::string_view title, float top, bool line);
    float addPair(const std::vector<ServerInfo>& group, ServerInfo::Type stands, float top);

    std::vector<ServerInfo> servers_;
    std::vector<ServerInfo> recommends_;
    std::vector<ServerInfo> recents_;
    std::vector<ServerInfo> commons_;
    /// Every cell's place, in the order of registration; the list's cells are made as they come into view.
    std::vector<Place> items_;
    std::vector<Handle<Node>> built_;
    int focusIndex_ = -1;
    int recentCells_ = 0;
    bool firstShowHold_ = false;
    bool registerShowHold_ = false;
};

}  // namespace velmoran
