#pragma once

#include <array>
#include <optional>
#include <vector>

#include "protocol/friends.h"
#include "ui/window.h"

namespace velmoran {

class QEditBox;
class QLabel;
class QList;

/// The friends window: the friends, the requests and the blocked players, each on a tab, in a table; the friends
/// can be searched by name. It asks for all three lists as it opens.
class FriendUI : public QWindow {
public:
    static inline Handle<FriendUI> inst;
    /// The list shown.
    static inline FriendList CurrentState = FriendList::Friends;

    FriendUI();

    /// Shows a list: the given rows, or else all of the model's.
    void refreshFriendInfo(FriendList list, std::optional<std::vector<Friend>> rows = {});
    /// Friends whose names hold every character of the field. An empty field shows them all.
    void searchFriend(bool shake = true);

private:
    Owned<Node> makeRow(size_t index, FriendList list);
    void touchRow(const Friend& other, FriendList list);
    void setBoxHeader(FriendList list);
    void refreshLeftList();

    Handle<QList> tabs_;
    std::array<Handle<QLabel>, 3> counts_;
    std::array<Handle<QLabel>, 7> header_;
    Handle<QList> table_;
    Handle<QWidget> searchFrame_;
    Handle<QEditBox> search_;
    Handle<QButton> searchButton_;
    /// The players of the table's rows, which it makes as they scroll into view.
    std::vector<Friend> shown_;
};

}  // namespace velmoran
