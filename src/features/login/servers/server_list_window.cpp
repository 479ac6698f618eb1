/*
 * Shows the server list as up to two recent servers, up to two recommended ones and a scrolling
 * list of the rest. `sort()` splits the shared data into groups, and `refresh()` then builds cells
 * from them, so they run in that order. `items_` ties it together: a cell is known by its place
 * there, counted from 1, and focus, taps and lookups go by that number. A server may hold several
 * places.
 */
#include "features/login/servers/server_list_window.h"

#include <unordered_map>
#include <unordered_set>

#include "content/strings.h"
#include "core/lookup.h"
#include "model/common_data.h"
#include "native/login_settings.h"
#include "ui/image.h"
#include "ui/line.h"
#include "ui/list.h"

namespace velmoran {
namespace {

constexpr float kSectionHeight = 36;
constexpr float kRowHeight = 62;
constexpr float kGap = 6;
// Both the cells in a row and the number of leading servers that count as recommended. The
// horizontal positions are worked out for two columns only, so another value needs more than this
// line.
constexpr int kPairs = 2;
constexpr float kNameLeft = 80;

/// By where the cell stands: a server recommended or recent shows as any other in the scrolling list.
std::string_view stateIcon(const ServerInfo& server, ServerInfo::Type stands) {
    // Maintenance outranks the place: such a server shows the same icon wherever it stands.
    if (server.isMaintain) return Resource::RES_LOGIN_STATE_DEFEND;
    switch (stands) {
        case ServerInfo::TYPE_RECENT: return Resource::RES_LOGIN_STATE_RECENT;
        case ServerInfo::TYPE_RECOMMEND: return Resource::RES_LOGIN_STATE_NEW;
        case ServerInfo::TYPE_COMMON: break;
    }
    return Resource::RES_LOGIN_STATE_HOT;
}

// Works on a copy, so the caller's server keeps the type it had.
ServerInfo typed(ServerInfo server, ServerInfo::Type type) {
    server.type = type;
    return server;
}

}  // namespace

ServerListItem::ServerListItem(ServerInfo server, ServerInfo::Type stands)
    : QWidget(kSize), serverinfo(std::move(server)) {
    add<QPanelListItemUnFocus>(kSize).z(-2).centered();
    // Reaches 4 units past the cell on each side and stays hidden until `setFocus()` shows it.
    frame_ = add<QPanelGoldMask>(Size{kSize.width + 8, kSize.height + 8}).z(-1).hidden().centered();
    add<QImage>(stateIcon(serverinfo, stands)).at(10, h() / 2, ANCHOR_LEFTCENTER);
    const Color colour = serverinfo.isMaintain ? COLOR_GRAY : CLR_ITEM_WHITE;
    add<QLabel>(serverinfo.name, plain(20, colour).outlined())
        .at(kNameLeft, h() / 2, ANCHOR_LEFTCENTER)
        .setMaxWidth(w() - kNameLeft - kGap);
    setEnableTouch(true);
    setOnTouchEffect(Resource::RES_SOUND_LISTITEM);
}

void ServerListItem::setFocus(bool focused) {
    frame_->setVisible(focused);
}

void ServerListItem::onTouchEnded(const Touch& touch) {
    // The window can be the direct parent, for the top cells, or several levels up, for cells in
    // the scrolling list. A release outside it, or on a clipped part of the cell, clears `enable_`
    // before the base class handles the touch.
    for (const Node* node = parent(); node; node = node->parent()) {
        if (dynamic_cast<const ServerListWindow*>(node)) {
            if (!node->containsWorldPoint(touch.point)) enable_ = false;
            break;
        }
    }
    if (isClippedAt(touch.point)) enable_ = false;
    QWidget::onTouchEnded(touch);
}

ServerListWindow::ServerListWindow() : QWindow(strings::logo_select_server, kWindowSize) {
    backButton->onClicked = [this] { onBack(); };
}

// Splits the servers without reordering them. With ids 1, 2, 3, 4 listed and 4, 1 recent, the
// recommended are 1 and 2, the common one is 3 and the recent ones end as 4, 1. `items_` is
// emptied as well, so no place is valid until `refresh()`.
void ServerListWindow::sort() {
    items_.clear();
    servers_.clear();
    recommends_.clear();
    recents_.clear();
    commons_.clear();
    const CommonData& data = commonData();
    // Both lists may be long: each is looked up in the other by id, not searched.
    const std::unordered_set<int32_t> recent(data.loginBakForServerID.begin(), data.loginBakForServerID.end());
    std::unordered_map<int32_t, size_t> firstById;
    for (size_t row = 0; row < data.servers.size(); ++row) {
        const GameServer& listed = data.servers[row];
        ServerInfo server{.name = listed.serverName,
                          .load = listed.serverLoad,
                          .id = listed.serverNum,
                          .isMaintain = listed.maintain,
                          .maintainMsg = listed.maintainMsg,
                          .index = static_cast<int>(row) + 1};
        if (row < kPairs) {
            recommends_.push_back(typed(server, ServerInfo::TYPE_RECOMMEND));
        } else if (recent.contains(server.id)) {
            recents_.push_back(typed(server, ServerInfo::TYPE_RECENT));
        } else {
            commons_.push_back(typed(server, ServerInfo::TYPE_COMMON));
        }
        // Keeps the first row when an id is listed twice.
        firstById.try_emplace(server.id, servers_.size());
        servers_.push_back(server);
    }
    // The loop above kept recent servers out of the common group, but in list order and without
    // those that are recommended too. The group is rebuilt in the order of the recent ids, and ids
    // no longer listed drop out.
    recents_.clear();
    for (const int16_t id : data.loginBakForServerID) {
        if (const auto found = firstById.find(id); found != firstById.end()) {
            recents_.push_back(typed(servers_[found->second], ServerInfo::TYPE_RECENT));
        }
    }
}

void ServerListWindow::refresh() {
    for (Handle<Node>& node : built_) {
        // A handle is empty when its node has already gone.
        if (node) node->removeFromParent();
    }
    built_.clear();
    items_.clear();
    const std::string saved = LoginSettings::serverName.get();

    // Runs downwards: each section or pair returns the height at which the next begins. With
    // recents, the scrolling list starts 244 below the top: three headings of 40 and two rows of
    // 62.
    float top = inner(ANCHOR_TOPLEFT).y;
    // `setFocusIndex()` needs this count to tell which group a place belongs to.
    recentCells_ = std::min<int>(recents_.size(), kPairs);
    if (!recents_.empty())
        top = addPair(recents_, ServerInfo::TYPE_RECENT, addSection(strings::logo_last_server, top, false));
    top = addPair(recommends_, ServerInfo::TYPE_RECOMMEND, addSection(strings::logo_recommended_server, top, true));
    top = addSection(strings::logo_server_list, top, true);

    const float bottom = inner(ANCHOR_BOTTOMLEFT).y;
    auto& list =
        add<QList>(contentWidth(), std::max(0.0f, top - bottom - kGap)).at(inner(ANCHOR_BOTTOMLEFT), ANCHOR_BOTTOMLEFT);
    built_.emplace_back(list);
    // The first two cells stand in the list no more; a server both recommended and recent may stand twice.
    std::vector<int32_t> onTop;
    // With recents 4, 1 and recommended 1, 2, the top places hold 4, 1, 1, 2. Only 4 and 1 are
    // left out below, so the scrolling list starts at place 5 with server 2, followed by the
    // common ones.
    for (int place = 1; place <= kPairs && item(place); ++place) onTop.push_back(item(place)->id);
    const int first = static_cast<int>(items_.size()) + 1;
    for (const auto* group : {&recommends_, &recents_, &commons_}) {
        for (const ServerInfo& server : *group) {
            if (std::ranges::find(onTop, server.id) == onTop.end()) registerItem(server);
        }
    }
    // Two cells a row, made as the row comes into view: a list of any length costs only the rows seen.
    const int listed = static_cast<int>(items_.size()) - first + 1;
    // Rounds up: five servers make three rows, and none make no row.
    list.addLazy((listed + kPairs - 1) / kPairs, {list.w(), kRowHeight}, [this, first, width = list.w()](int row) {
        auto cells = make<QWidget>(Size{width, kRowHeight});
        for (int column = 0; column < kPairs; ++column) {
            // Rows count from 1. With `first` at 5, row 2 holds places 7 and 8; an odd count
            // leaves the last row with one cell.
            const int place = first + (row - 1) * kPairs + column;
            if (place > static_cast<int>(items_.size())) break;
            const float x = column == 0 ? width / 4 : width * 3 / 4;
            bind(cells->add<ServerListItem>(items_[size_t(place - 1)].server, ServerInfo::TYPE_COMMON)
                     .at(x, kRowHeight / 2),
                 place);
        }
        return cells;
    });

    // The first match wins, so a server that also has a top cell is focused there. A name not
    // found gives place 1.
    const auto savedCell = std::ranges::find_if(items_, [&](const Place& each) { return each.server.name == saved; });
    setFocusIndex(savedCell == items_.end() ? 1 : static_cast<int>(savedCell - items_.begin()) + 1);
}

float ServerListWindow::addSection(std::string_view title, float top, bool line) {
    if (line) built_.emplace_back(add<QLine>(contentWidth()).at(w() / 2, top - 2));
    auto& heading = add<QLineTitle>(title, contentWidth()).at(w() / 2, top - kSectionHeight / 2 - 4);
    heading.titlelabel->setTextColor(COLOR_YELLOW);
    built_.emplace_back(heading);
    return top - kSectionHeight - 4;
}

// Takes up a full row even when the group holds one server or none.
float ServerListWindow::addPair(const std::vector<ServerInfo>& group, ServerInfo::Type stands, float top) {
    const float y = top - kRowHeight / 2;
    for (size_t place = 0; place < std::min<size_t>(group.size(), kPairs); ++place) {
        const float x = place == 0 ? w() / 2 - contentWidth() / 4 : w() / 2 + contentWidth() / 4;
        auto& cell = add<ServerListItem>(group[place], stands).at(x, y);
        built_.emplace_back(cell);
        bind(cell, registerItem(group[place]));
    }
    return top - kRowHeight;
}

// The size after the push is the new entry's place, which `bind()` needs to exist before it stores
// the cell.
int ServerListWindow::registerItem(const ServerInfo& server) {
    items_.push_back({.server = server});
    return static_cast<int>(items_.size());
}

void ServerListWindow::bind(ServerListItem& cell, int place) {
    items_[size_t(place - 1)].cell = cell;
    // A row scrolled into view late gets its frame here, as the focus may have moved to its place
    // before the cell was made.
    cell.setFocus(place == focusIndex_);
    cell.onClicked = [this, place] { setFocusIndex(place); };
}

// Returns the name of the server that ends up focused, which is the first one when the name is not
// listed, or an empty string for an empty list.
std::string ServerListWindow::focusNamed(std::string_view name) {
    const auto named = std::ranges::find_if(items_, [&](const Place& each) { return each.server.name == name; });
    const int place = named == items_.end() ? 1 : static_cast<int>(named - items_.begin()) + 1;
    const ServerInfo* server = item(place);
    if (!server) return {};
    if (place == focusIndex_) return server->name;
    // Without this a pending hold would swallow the move, and the label would name a server other
    // than the focused one.
    releaseFocusHolds();
    setFocusIndex(place, false);
    return server->name;
}

// The pointer reaches into `items_`, so it holds only until the places are next rebuilt.
const ServerInfo* ServerListWindow::item(int place) const {
    return place >= 1 && place <= std::ssize(items_) ? &items_[size_t(place - 1)].server : nullptr;
}

const ServerInfo* ServerListWindow::focusedOrFirst() const {
    const ServerInfo* focused = item(focusIndex_);
    return focused ? focused : item(1);
}

// With `select` false the focus moves without `onSelected`, while `onFocused` still runs.
void ServerListWindow::setFocusIndex(int place, bool select) {
    // A pending hold swallows the whole call, callbacks included. The second is looked at only if
    // the first was not set, so with both pending two calls are swallowed and the third moves the
    // focus.
    if (std::exchange(firstShowHold_, false) || std::exchange(registerShowHold_, false)) return;
    const auto madeCell = [this](int at) -> ServerListItem* {
        // Null for a row not made yet; then only the index changes, and `bind()` draws the frame
        // later.
        return at >= 1 && at <= std::ssize(items_) ? items_[size_t(at - 1)].cell.get() : nullptr;
    };
    if (ServerListItem* focused = madeCell(focusIndex_)) focused->setFocus(false);
    focusIndex_ = place;
    if (ServerListItem* cell = madeCell(place)) cell->setFocus(true);
    if (const ServerInfo* server = item(place); server && select) onSelected(*server);

    // With one recent cell, place 1 is recent, 2 and 3 are recommended, and from 4 on it is the
    // scrolling list, whatever group the server came from.
    if (place >= 1 && place <= recentCells_) {
        onFocused(ServerInfo::TYPE_RECENT);
    } else if (place > recentCells_ && place <= recentCells_ + kPairs) {
        onFocused(ServerInfo::TYPE_RECOMMEND);
    } else {
        onFocused(ServerInfo::TYPE_COMMON);
    }
}

// Asks the recent ids themselves, so it can be true for a server that is not in the list.
bool ServerListWindow::isRecent(int32_t id) const {
    const auto& recent = commonData().loginBakForServerID;
    return std::ranges::find(recent, id, [](int16_t each) { return int32_t(each); }) != recent.end();
}

// Searches the untyped copies: the type found there is the common one, even for a recommended or
// recent server.
const ServerInfo* ServerListWindow::getServerInfo(int32_t id) const {
    return findBy(servers_, id, &ServerInfo::id);
}

}  // namespace velmoran
