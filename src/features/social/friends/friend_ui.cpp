/*
 * Builds the friends window and fills its table from the model's lists or from a search result.
 * Choosing a tab runs refreshFriendInfo, which copies the rows into shown_, gives the table a row
 * maker and then sets the headers, the search bar and the tab counts. A button in a row sends its
 * request directly, while a tap elsewhere on the row opens a tip whose chosen action is carried
 * out in touchRow. The code reads the model's lists and sends requests but never edits the lists,
 * so a change in the model shows only once refreshFriendInfo runs again.
 */
#include "features/social/friends/friend_ui.h"

#include "content/strings.h"
#include "content/util.h"
#include "engine/actions.h"
#include "features/social/friends/friend_requests.h"
#include "model/friends.h"
#include "native/base_layer.h"
#include "protocol/chat.h"
#include "protocol/player_sync.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "ui/dialog.h"
#include "ui/edit_box.h"
#include "ui/toolkit.h"
#include "ui/vip_label.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kTable{712, 375};
constexpr float kRowHeight = 62;
constexpr float kHeaderHeight = 36;
// Shared by the rows and the header labels, which add 15 because they sit in the panel and not in
// a row: the name column is at 160 in a row and at 175 in the panel.
constexpr std::array<float, 7> kColumns{45, 160, 265, 350, 440, 540, 628};
// The order matters: a tab's position is cast to FriendList, and refreshLeftList fills the counts
// in the same order.
constexpr std::array<std::string_view, 3> kTabNames{"我的好友", "好友申请", "屏蔽玩家"};
constexpr float kTextSize = 20;
/// In display width, as every search field.
constexpr int kSearchLimit = 10;

// Follows the order of kColumns. The entries at 5 and 6 are the ones that setBoxHeader rewrites or
// hides by tab.
const std::array<const TableText*, 7>& titles() {
    static const std::array<const TableText*, 7> all{
        &strings::friends_boxHeader_privilege, &strings::friends_boxHeader_friendName,
        &strings::friends_boxHeader_level,     &strings::friends_boxHeader_arena,
        &strings::friends_boxHeader_alliance,  &strings::friends_boxHeader_pk,
        &strings::friends_boxHeader_sendBun};
    return all;
}

TipContext::FriendTab tabOf(FriendList list) {
    switch (list) {
        case FriendList::Friends: return TipContext::FriendTab::Friends;
        case FriendList::Requests: return TipContext::FriendTab::Requests;
        default: return TipContext::FriendTab::Blocked;
    }
}

// Gives an empty view for a state outside the three, and makeRow then adds no gift button.
std::string_view staminaPicture(PowerState state) {
    switch (state) {
        case PowerState::CanGive: return Resource::RES_FRIENDS_SEND;
        case PowerState::Given: return Resource::RES_FRIENDS_SENDED;
        case PowerState::CanCollect: return Resource::RES_FRIENDS_CANGET;
    }
    return {};
}

void requestAllList() {
    requestList(int8_t(FriendList::Friends));
    Dialog::openWaiting(strings::sys_pleaseWaiting);
    requestList(int8_t(FriendList::Requests));
    requestList(int8_t(FriendList::Blocked));
}

}  // namespace

FriendUI::FriendUI() : QWindow(strings::friends) {
    publishAs(inst);
    const float top = h() - 40;
    tabs_ = add<QList>(Size{pictureSize(Resource::RES_TAB_UP).width, 3 * 92.0f}).at(22, top, ANCHOR_TOPLEFT);
    for (size_t index = 0; index < kTabNames.size(); ++index) {
        auto& tab = tabs_->add<QTabItem>();
        tab.add<QLabel>(kTabNames[index], heading(19).outlined()).at(tab.w() / 2, tab.h() / 2 + 12);
        counts_[index] = tab.add<QLabel>("", plain(17, COLOR_YELLOW)).at(tab.w() / 2, tab.h() / 2 - 16);
    }
    // Positions count from 1, so the third tab gives FriendList(2). This relies on the enum being
    // numbered from 0 in tab order.
    tabs_->onSelected = [this](int position) { refreshFriendInfo(FriendList(position - 1)); };

    auto& panel =
        add<QPanelT1>(kTable.width, kTable.height + kHeaderHeight).at(tabs_->right() + 12, top, ANCHOR_TOPLEFT);
    for (size_t column = 0; column < header_.size(); ++column) {
        header_[column] = panel.add<QLabel>(*titles()[column], plain(kTextSize, COLOR_YELLOW))
                              .at(15 + kColumns[column], panel.h() - 8 - kHeaderHeight / 2);
    }
    table_ = panel.add<QList>(panel.contentWidth(), kTable.height - 30).at(panel.w() / 2, 15, ANCHOR_BOTTOMCENTER);
    table_->setMargin(4);

    const float barY = panel.bottom() - 40;
    searchButton_ = add<QButtonGreen>(strings::friends_search).at(panel.right(), barY, ANCHOR_RIGHTCENTER);
    searchButton_->onClicked = [this] { searchFriend(); };
    auto& frame = add<QPanelInput>(260, 48).at(searchButton_->left() - 12, barY, ANCHOR_RIGHTCENTER);
    searchFrame_ = frame;
    search_ = frame.add<QEditBox>(frame.contentWidth() - 8, frame.contentHeight(), kTextSize, kSearchLimit).centered();
    // The list follows the field as it is typed in, without the shake of an empty search.
    search_->onEdit = [this](EditEvent event) {
        if (event == EditEvent::Changed) searchFriend(false);
    };

    // Comes after every widget is made, because a selection leads to refreshFriendInfo, which uses
    // the table, the header labels, the search frame and the search button.
    tabs_->setFocusIndex(1);
    requestAllList();
}

// Only an absent argument falls back to the model. A vector that is given but empty is still taken
// as the rows and shows an empty table.
void FriendUI::refreshFriendInfo(FriendList list, std::optional<std::vector<Friend>> rows) {
    CurrentState = list;
    // The table is emptied before shown_ is replaced, since the row maker it was given earlier
    // reads shown_ by index.
    table_->clear();
    shown_ = rows ? std::move(*rows) : friends().listOf(list);
    // The table asks for rows by position from 1, so position 1 reads shown_[0]. The maker holds
    // the list it was made for, so rows made later while scrolling are still of the right kind.
    table_->addLazy(int(shown_.size()), {table_->w(), kRowHeight},
                    [this, list](int position) { return makeRow(size_t(position - 1), list); });
    setBoxHeader(list);
    const bool searching = list == FriendList::Friends;
    searchFrame_->setVisible(searching);
    searchButton_->setVisible(searching);
    refreshLeftList();
}

// Column 5 serves two lists: duels for friends and the accept button for requests. Column 6 is
// titled for friends alone, although a request row puts its refuse button there.
void FriendUI::setBoxHeader(FriendList list) {
    header_[5]->setString(list == FriendList::Requests ? strings::friends_boxHeader_operation
                                                       : strings::friends_boxHeader_pk);
    header_[5]->setVisible(list != FriendList::Blocked);
    header_[6]->setVisible(list == FriendList::Friends);
}

// Counts the model's full lists and not shown_, so a search that leaves 3 of 40 friends in the
// table still shows 40 against the maximum.
void FriendUI::refreshLeftList() {
    const Friends& lists = friends();
    const std::array<std::pair<size_t, int32_t>, 3> shown{{{lists.friends.size(), lists.friendMax},
                                                           {lists.friendApply.size(), lists.applyMax},
                                                           {lists.ignores.size(), lists.ignoreMax}}};
    for (size_t index = 0; index < shown.size(); ++index) {
        counts_[index]->setString(strings::friends_labelMax(int(shown[index].first), shown[index].second));
    }
}

// The friend is only a reference into shown_, which the next refresh replaces. The click handlers
// therefore keep a copy of the friend or of its id.
Owned<Node> FriendUI::makeRow(size_t index, FriendList list) {
    auto made = make<QListItemYellow>(table_->w(), kRowHeight);
    QListItemYellow& row = *made;
    const Friend& other = shown_.at(index);
    const float y = row.h() / 2;
    const Color grey = COLOR_GRAY;
    const bool online = other.online();
    if (other.vipLevel > 0) row.add<QVipLabel>(other.vipLevel).at(kColumns[0], y);
    const std::string name =
        other.name + std::string(other.sex == 1 ? strings::friends_sexMale : strings::friends_sexFamale);
    // Being offline outranks sex: the name is grey whatever the sex. Online, a sex of 1 is blue
    // and any other value is red.
    auto& label =
        row.add<QLabel>(name, plain(kTextSize, online ? (other.sex == 1 ? COLOR_BRIGHTBLUE : COLOR_RED) : grey))
            .at(kColumns[1], y);
    if (online && other.srcCol == nameBlinkState) label.setGlint(name);
    const Color words = online ? COLOR_WHITE : grey;
    row.add<QLabel>(std::to_string(other.level), plain(kTextSize, words)).at(kColumns[2], y);
    row.add<QLabel>(std::to_string(other.arenaRank), plain(kTextSize, words)).at(kColumns[3], y);
    row.add<QLabel>(other.guild.empty() ? "无" : other.guild, plain(kTextSize, words)).at(kColumns[4], y);

    const int32_t id = other.id;
    if (list == FriendList::Friends) {
        auto& duel = row.add<QButton>(other.pkTimes > 0 ? Resource::RES_FRIENDS_PK : Resource::RES_FRIENDS_PKED)
                         .at(kColumns[5], y);
        duel.onClicked = [other] {
            AudioManager::playEffect(Resource::RES_SOUND_GOTO_BATTLE);
            if (other.pkTimes > 0) requestPkFriend(other);
        };
        // A power already given still gets its picture, but neither test in the handler matches
        // that state, so a tap on it sends nothing.
        if (const std::string_view picture = staminaPicture(other.powerState); !picture.empty()) {
            auto& gift = row.add<QButton>(picture).at(kColumns[6], y);
            gift.onClicked = [id, state = other.powerState] {
                if (state == PowerState::CanGive) requestSendPowerFriend(id);
                if (state == PowerState::CanCollect) requestGetPowerFriend(id);
            };
        }
    } else if (list == FriendList::Requests) {
        auto& accept = row.add<QButton>(Resource::RES_FRIENDS_ACCEED).scale(0.8f).at(kColumns[5] - 10, y);
        accept.onClicked = [id] { requestAcceptFriend(id); };
        auto& refuse = row.add<QButton>(Resource::RES_FRIENDS_IGNORE).scale(0.8f).at(kColumns[6] + 10, y);
        refuse.onClicked = [id] { requestRejectFriend(id); };
    }
    // Capturing the row by reference holds because the row owns this handler, and returning the
    // owning pointer does not move the row itself.
    row.onClicked = [this, &row, other, list] {
        // A tap on one of the row's buttons is that button's alone.
        for (const Owned<Node>& child : row.children()) {
            // Buttons are told by their type, so a new clickable child that is not a QButton would
            // also trigger the row's own tap.
            if (dynamic_cast<QButton*>(child.get()) && child->worldBounds().contains(toolkit().worldPosition)) return;
        }
        table_->setFocusIndex(table_->positionOf(row));
        touchRow(other, list);
    };
    return made;
}

// The callback keeps its own copy of the friend, so it still works when the table is refreshed
// while the tip is open.
void FriendUI::touchRow(const Friend& other, FriendList list) {
    const TipContext context{.scene = FRIEND_SCENE, .friendTab = tabOf(list)};
    ItemTips::showTips(PlayerCard::of(other), *this, context, [other](TipAction action) {
        using Delete = friends_delelteFriendsRequest;
        switch (action) {
            case TipAction::CheckFriend:
                open(route::OtherPlayer{.playerId = other.id, .vipLevel = other.vipLevel});
                break;
            case TipAction::Whisper: open(route::Chat{.channel = CHANNEL_PRIVATE, .name = other.name}); break;
            case TipAction::DeleteFriend:
                // Deleting a friend asks first, while unblocking sends at once. Both use the same
                // request and differ only in the kind passed with it.
                Dialog::openConfirm(strings::friends_deleteConfirm(other.name),
                                    [id = other.id] { requestDeleteFriend(id, Delete::Friend); });
                break;
            case TipAction::Unblock: requestDeleteFriend(other.id, Delete::Block); break;
            default: break;
        }
    });
}

void FriendUI::searchFriend(bool shake) {
    const std::string text = search_->getText();
    if (text.empty()) {
        if (shake) {
            // The four moves add up to zero (8 - 16 + 16 - 8), so the frame ends where it began.
            // An offset changed alone would shift it a little with each empty search.
            searchFrame_->runAction(act::sequence({act::moveBy(0.05, {8, 0}), act::moveBy(0.1, {-16, 0}),
                                                   act::moveBy(0.1, {16, 0}), act::moveBy(0.05, {-8, 0})}));
        }
        return refreshFriendInfo(FriendList::Friends);
    }
    const std::vector<std::string> wanted = Util::getUtfChars(text);
    std::vector<Friend> found;
    // Searches the model's whole friend list and not shown_, so deleting a character from the
    // field can bring back rows that the longer text had left out.
    for (const Friend& other : friends().friends) {
        if (Util::hasChars(other.name, wanted)) found.push_back(other);
    }
    // Returns before the refresh, so a search without a match leaves the table's rows as they
    // were.
    if (found.empty()) return Dialog::openErrorMessage("亲，没有此好友哦~");
    refreshFriendInfo(FriendList::Friends, std::move(found));
}

}  // namespace velmoran
