/*
 * Drives the chat window, where received lines become rows and typed text becomes requests.
 * Opening it makes the input boxes first and then picks a channel. Focusing a tab switches the
 * input bar's form and moves that channel's waiting lines from the chat model into the tab's list.
 * Sending reads the box of the current form and only posts a request; it draws nothing itself. The
 * shared selectChanel ties this together, as it decides which lines are taken, which list shows
 * and which box is read.
 */
#include "features/social/chat/chatting_layer.h"

#include "content/res_names.h"
#include "content/strings.h"
#include "features/social/chat/chat.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chat_row.h"
#include "features/social/chat/duel.h"
#include "features/social/friends/friend_requests.h"
#include "model/badges.h"
#include "model/friends.h"
#include "model/player.h"
#include "model/signals.h"
#include "native/meta_info.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "ui/bag/bag_grid.h"
#include "ui/dialog.h"
#include "ui/edit_box.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kTabsLeft = 22;
constexpr Size kArea{712, 415};
constexpr float kBarHeight = 50;
constexpr int kTextLimit = 300;
constexpr int kNameLimit = 8;
constexpr int kFeedbackLimit = 80;
constexpr float kBoxFont = 20;
constexpr Color kPlaceholder{150, 150, 150};
// Both pickers page by these two numbers: 5 columns by 2 rows make 10 cells a page.
constexpr int kPickerColumns = 5;
constexpr int kPickerRows = 2;

// The label is a reference, so it must name a string that outlives the table. The form is the
// value that setEnable takes.
struct TabRow {
    const TableText& label;
    int32_t channel;
    int form;
};

// The order here is the order of the tabs on screen and of the lists in channelList. A fifth entry
// would also need a larger channelList and a taller tab list, which is sized for four.
const std::array<TabRow, 4>& tabRows() {
    static const std::array<TabRow, 4> rows{{{strings::chat_composite, CHANNEL_ALL, 0},
                                             {strings::chat_heaven, CHANNEL_WORLD, 0},
                                             {strings::chat_gang, CHANNEL_GUILD, 0},
                                             {strings::chat_cryptolalia, CHANNEL_PRIVATE, 1}}};
    return rows;
}

// Positions count from 1, as the tab list does, which leaves 0 for a channel without a tab.
// CHANNEL_PRIVATE sits at index 3, so it gives 4.
int tabOf(int32_t channel) {
    for (size_t index = 0; index < tabRows().size(); ++index) {
        if (tabRows()[index].channel == channel) return int(index) + 1;
    }
    return 0;
}

// Keeps the player tips away from lines with no other player behind them: those without a name,
// from the system, from the player, or with a job id of 0.
bool hasPlayerSender(const ChatData& line) {
    return !line.srcName.empty() && line.srcName != strings::sys_system && line.srcName != player().name &&
           line.jobId != 0;
}

}  // namespace

ChattingLayer::ChattingLayer() : QWindow(strings::chat_title) {
    pooled = *this;
    publishAs(inst);
    // The window outlives its closing because it is pooled, so what belongs to one opening is
    // undone here: the open flag and the input boxes, which initEdit makes anew.
    onClosed = [this] {
        chat().isOpenChat = false;
        removeEdit();
    };

    const float top = h() - 40;
    chanel_list =
        add<QList>(Size{pictureSize(Resource::RES_TAB_UP).width, 4 * 92.0f}).at(kTabsLeft, top, ANCHOR_TOPLEFT);
    for (const TabRow& row : tabRows()) {
        chanel_list->add<QTabItem>().add<QLabel>(row.label, heading(22).outlined()).centered();
    }
    chanel_list->onSelected = [this](int position) { focusTab(position); };
    area_ = add<QPanelT1>(kArea).at(chanel_list->right() + 12, top, ANCHOR_TOPLEFT);
    // One list per tab, all stacked in the same place and hidden at first; getChannelList shows
    // one of them at a time.
    for (Handle<QList>& list : channelList) {
        list = area_->add<QList>(area_->contentWidth(), area_->contentHeight()).inside(ANCHOR_BOTTOMLEFT);
        list->setVisible(false);
    }

    const float barY = area_->bottom() - 12 - kBarHeight / 2;
    const float barLeft = area_->left();
    auto& feedback = add<QButton>(Resource::RES_CHAT_FEEDBACK, strings::chat_feedback).at(chanel_list->centerX(), barY);
    feedback.onClicked = [this] { showInputNotice(); };
    // The bar is laid out from its right end leftwards, each button placed against the one before.
    // What remains between barLeft and barRight goes to the text frames, so these buttons must
    // come first.
    stageButton_ = add<QButton>(Resource::RES_CHAT_STAGE).at(area_->right(), barY, ANCHOR_RIGHTCENTER);
    stageButton_->onClicked = [this] { showItemPicker(); };
    faceButton_ = add<QButton>(Resource::RES_CHAT_FACE).at(stageButton_->left() - 8, barY, ANCHOR_RIGHTCENTER);
    faceButton_->onClicked = [this] { showFacePicker(); };
    sendButton_ = add<QButtonGreen>(strings::chat_taking).at(faceButton_->left() - 10, barY, ANCHOR_RIGHTCENTER);
    sendButton_->onClicked = [this] { send(); };
    const float barRight = sendButton_->left() - 10;

    // Both forms of the bar share this strip. The public one is a single frame over its whole
    // width; the private one fits a label, a name frame of 150 and a second label, and its text
    // frame takes the rest.
    publicFrame_ = add<QPanelInput>(barRight - barLeft, kBarHeight).at(barLeft, barY, ANCHOR_LEFTCENTER);
    nameLabel_ = add<QLabel>(strings::chat_nidui, plain(kBoxFont)).at(barLeft, barY, ANCHOR_LEFTCENTER);
    nameFrame_ = add<QPanelInput>(150, kBarHeight).at(nameLabel_->right() + 4, barY, ANCHOR_LEFTCENTER);
    talkLabel_ = add<QLabel>(strings::chat_talk, plain(kBoxFont)).at(nameFrame_->right() + 6, barY, ANCHOR_LEFTCENTER);
    privateFrame_ = add<QPanelInput>(barRight - talkLabel_->right() - 4, kBarHeight)
                        .at(talkLabel_->right() + 4, barY, ANCHOR_LEFTCENTER);
    // Comes last because focusTab touches the lists and the frames of both forms. No input boxes
    // exist yet, and nothing on this path needs them.
    focusTab(1);
}

// The order matters. focusTab clears the whisper count only while inst is set, and setSelectChanel
// can fill in the name only once initEdit has made the name box.
void ChattingLayer::open(std::optional<int32_t> channel, const std::string& name) {
    inst = *this;
    initEdit();
    setSelectChanel(channel, name);
}

// Old boxes go first, so a repeated call never leaves two in one frame. Each box is a child of its
// frame, and the last step applies the current form again.
void ChattingLayer::initEdit() {
    removeEdit();
    const auto box = [](QPanel& frame, int limit) {
        auto& edit = frame.add<QEditBox>(frame.contentWidth() - 8, frame.contentHeight(), kBoxFont, limit).centered();
        edit.setPlaceHolder(strings::chat_clickEnter);
        edit.setPlaceholderFontColor(kPlaceholder);
        return Handle<QEditBox>(edit);
    };
    _editBox = box(*publicFrame_, kTextLimit);
    _editBox1 = box(*nameFrame_, kNameLimit);
    _editBox2 = box(*privateFrame_, kTextLimit);
    setEnable(enableIndex);
}

// The handles are emptied too, so a second call does nothing, and code that runs while the window
// is closed finds null and skips the box.
void ChattingLayer::removeEdit() {
    for (Handle<QEditBox>* edit : {&_editBox, &_editBox1, &_editBox2}) {
        if (*edit) (*edit)->removeFromParent();
        *edit = nullptr;
    }
}

void ChattingLayer::setEnable(int form) {
    enableIndex = form;
    const bool shown = form == 0;
    publicFrame_->setVisible(shown);
    for (Node* node :
         std::initializer_list<Node*>{nameLabel_.get(), nameFrame_.get(), talkLabel_.get(), privateFrame_.get()}) {
        node->setVisible(!shown);
    }
}

// Without a channel, a waiting whisper count above 0 picks the private one. A channel without a
// tab is still stored, but the focus stays where it was. The name is written last and only for the
// private channel; an empty name leaves the box's text alone.
void ChattingLayer::setSelectChanel(std::optional<int32_t> channel, const std::string& name) {
    if (!channel) channel = chat().anLookPirvateCount > 0 ? CHANNEL_PRIVATE : CHANNEL_ALL;
    selectChanel = *channel;
    if (const int position = tabOf(*channel)) chanel_list->setFocusIndex(position);
    if (!name.empty() && selectChanel == CHANNEL_PRIVATE && _editBox1) _editBox1->setText(name);
}

// The position counts from 1, so position 4 reads row 3, and anything outside 1 to 4 makes at()
// throw. selectChanel has to be set before addChatMessage, which takes both its lines and its list
// from it.
void ChattingLayer::focusTab(int position) {
    const TabRow& row = tabRows().at(position - 1);
    Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
    selectChanel = row.channel;
    setEnable(row.form);
    if (row.channel == CHANNEL_GUILD && player().guildId == 0) Dialog::openErrorMessage("您还未加入帮派");
    // Whispers count as read only when the private tab is focused in an open window. The counts
    // are cleared before the signal, so that listeners see the new values.
    if (row.channel == CHANNEL_PRIVATE && inst) {
        chat().isOpenChat = true;
        chat().anLookPirvateCount = 0;
        badges().unreadWhispers = 0;
        signals().badges.emit();
    }
    addChatMessage();
    Dialog::close();
}

// Changes what is visible as well as returning a list. A channel without a tab gives 0, which max
// raises to 1, so its lines land in the first tab.
QList& ChattingLayer::getChannelList() {
    const int shown = std::max(1, tabOf(selectChanel));
    for (size_t index = 0; index < channelList.size(); ++index) channelList[index]->setVisible(int(index) + 1 == shown);
    return *channelList[shown - 1];
}

// Takes the waiting lines of the current channel, adds rows for the newest, trims the list from
// its old end and then empties the waiting store. Lines beyond the limit are dropped without ever
// being measured.
void ChattingLayer::addChatMessage() {
    std::vector<ChatData>& waiting = chat().getAddMsg(selectChanel);
    QList& list = getChannelList();
    // Rows are made as they come into view, and a tab keeps the newest lines only, so that a long day of chat costs
    // no more than a screenful of rows.
    const size_t kept = std::min(waiting.size(), size_t(Chat::kKeptLines));
    std::vector<LazyItem> rows;
    rows.reserve(kept);
    for (auto line = waiting.end() - std::ptrdiff_t(kept); line != waiting.end(); ++line) {
        const float width = list.w();
        // Each closure holds its own copy of the line, because the waiting store is cleared below
        // while rows may be made later. The flag starts true and exchange turns it false, so only
        // the first making of a row asks for link details.
        rows.push_back({{width, ChatRow::heightOf(*line, width)}, [this, said = *line, width, first = true]() mutable {
                            auto row = make<ChatRow>(said, width, std::exchange(first, false));
                            row->onClicked = [this, &row = *row] {
                                // The list is two levels above the row. If the cast fails, only
                                // the focus is skipped and the touch still goes through.
                                if (QList* owner = dynamic_cast<QList*>(row.parent()->parent()))
                                    owner->setFocusIndex(owner->positionOf(row));
                                touchRow(row.tempChat());
                            };
                            return row;
                        }});
    }
    list.addLazy(std::move(rows));
    // New rows are added before the old ones go. A full list that gains 3 rows is 3 over the
    // limit, so its 3 oldest leave.
    for (int over = list.count() - Chat::kKeptLines; over > 0; --over) list.removeFirst();
    list.scrollTo(list.count());
    chat().clearAddMsg(selectChanel);
}

QEditBox* ChattingLayer::textBox() const {
    return (selectChanel == CHANNEL_PRIVATE ? _editBox2 : _editBox).get();
}

// The message is built before the box is emptied, since it reads the text from there. Empty text
// only brings up a notice. The name box keeps its content, so the next whisper goes to the same
// player.
void ChattingLayer::send() {
    closePicker();
    QEditBox* box = textBox();
    if (!box) return;
    const bool whisper = selectChanel == CHANNEL_PRIVATE;
    const CHANNEL_ChatMessage message{.channel = selectChanel,
                                      .dstName = whisper && _editBox1 ? _editBox1->getText() : std::string(),
                                      .text = box->getText()};
    if (message.text.empty()) return Dialog::openMessage(strings::chat_sendmsg);
    box->setText("");
    sendRequest(message);
}

void ChattingLayer::appendCode(const std::string& code) {
    if (QEditBox* box = textBox()) box->setText(box->getText() + code);
}

// The card is filled by position, so its values must keep the order of PlayerCard's fields. The
// callback copies the line, as the row may be gone by the time an action is chosen.
void ChattingLayer::touchRow(const ChatData& line) {
    if (!hasPlayerSender(line)) return;
    const PlayerCard card{line.srcId,     line.srcName,  line.quality, line.vipLevel, line.level,
                          line.guildName, line.guildJob, line.jobId,   line.sex};
    ItemTips::showTips(card, *this, {.scene = CHAT_SCENE, .dstName = line.dstName}, [this, line](TipAction action) {
        switch (action) {
            case TipAction::LookInfo: return lookAt(line);
            case TipAction::Talk: return setSelectChanel(CHANNEL_PRIVATE, line.srcName);
            case TipAction::AddFriend: return requestAddFriend(line.srcId, line.srcName);
            case TipAction::Duel: return askDuelPrice(line);
            case TipAction::Block:
                if (!friends().isIgnore(line.srcId)) requestShieldPlayer(line.srcId, line.srcName);
                return;
            default: return;
        }
    });
}

// Acts on the boxes and not on the frames that setEnable switches, so the chosen form survives a
// hide and show.
void ChattingLayer::showEdit(bool shown) {
    for (const Handle<QEditBox>& edit : {_editBox, _editBox1, _editBox2}) {
        if (edit) edit->setVisible(shown);
    }
}

// Hides the boxes and polls at 0.2 seconds until they can return. If the view came up, seen is
// true and they return once it is down; if it never did, they return when no modal dialog is left.
// The closure is mutable so that seen lasts from one tick to the next.
void ChattingLayer::lookAt(const ChatData& line) {
    if (!Routes::current().has<route::OtherPlayer>()) return showNotOpenYet();
    showEdit(false);
    // The boxes come back when the look-up is refused or times out, and when the view of the player closes.
    bool seen = false;
    lookingUp_ = scheduleFunc(
        [this, seen](Seconds) mutable {
            if (isUp<route::OtherPlayer>()) {
                seen = true;
            } else if (seen || !Dialog::state().modal) {
                showEdit(true);
                setSelectChanel(selectChanel);
                lookingUp_.stop();
            }
        },
        0.2);
    ::velmoran::open(route::OtherPlayer{.playerId = line.srcId, .vipLevel = line.vipLevel});
}

// The name and infoId are stored before the request, because the reply handlers in duel.cpp read
// them from this window. The price query itself carries srcId. A later query overwrites both
// values.
void ChattingLayer::askDuelPrice(const ChatData& line) {
    willPKName = line.srcName;
    willPKInfoId = line.infoId;
    requestDuelPrice(line.srcId);
}

void ChattingLayer::closePicker() {
    if (nowShowDialog) nowShowDialog->removeFromParent();
    nowShowDialog = nullptr;
    lastSelectObj = -1;
}

// Closing first means that one picker at most is open. Cells and faces both count from 1, so
// touching the third appends "[B:3]", and the picker stays open for more.
void ChattingLayer::showFacePicker() {
    closePicker();
    auto& picker = add<QDialog>(strings::chat_face, Size{360, 250}).z(ZORDER_DIALOG).get();
    picker.setPos(faceButton_->centerX() - 120, faceButton_->top() + 135);
    picker.onClosed = [this] { closePicker(); };
    nowShowDialog = picker;
    // A picker leaves the window free: its buttons close it or open the other one.
    picker.con->removeFromParent();
    auto& grid = picker.add<QBagGrid>(kPickerColumns, kPickerRows, kEmoticons).inside(ANCHOR_CENTER);
    for (int face = 1; face <= kEmoticons; ++face) grid.getCell(face)->setFaceIcon(face);
    grid.onSelected = [this](QBagCell&, int face) { appendCode("[B:" + std::to_string(face) + "]"); };
}

void ChattingLayer::showItemPicker() {
    closePicker();
    auto& picker = add<QDialog>(strings::chat_stage, Size{400, 330}).z(ZORDER_DIALOG).get();
    picker.setPos(stageButton_->centerX() - 160, stageButton_->top() + 175);
    picker.onClosed = [this] { closePicker(); };
    nowShowDialog = picker;
    // A picker leaves the window free: its buttons close it or open the other one.
    picker.con->removeFromParent();
    const std::array<std::pair<const TableText*, BagKind>, 3> kinds{
        {{&strings::chat_fairy, FATE_BAG}, {&strings::chat_equipment, EQUIP_BAG}, {&strings::chat_stage, ITEM_BAG}}};
    float x = 30;
    for (const auto& [label, kind] : kinds) {
        auto& button = picker.add<QButtonGreenSmall>(*label).at(x, 40, ANCHOR_LEFTCENTER);
        // The button is a child of the picker, so the captured reference lives as long as the
        // button does.
        button.onClicked = [this, &picker, kind] { fillItemPicker(picker, kind); };
        x = button.right() + 16;
    }
    fillItemPicker(picker, ITEM_BAG);
}

// Replaces the grid within the same picker, so the old grid is removed and the selection forgotten
// before the new one is filled.
void ChattingLayer::fillItemPicker(QDialog& picker, BagKind kind) {
    nowOpenBag = kind;
    lastSelectObj = -1;
    if (pickerGrid_) pickerGrid_->removeFromParent();
    picker.title->setString(kind == FATE_BAG    ? strings::chat_fairy
                            : kind == EQUIP_BAG ? strings::chat_equipment
                                                : strings::chat_stage);
    const ItemList items = kind == EQUIP_BAG ? player().gameAnEquipBag() : player().gameItemPropBag();
    const FateList& fates = player().fateInBag;
    const int entries = kind == FATE_BAG ? int(fates.size()) : int(items.size());
    const int perPage = kPickerColumns * kPickerRows;
    // Rounds up to whole pages, with one page at least: 0 entries give 10 cells, 10 give 10, and
    // 11 give (11 + 9) / 10 * 10 = 20.
    const int cells = std::max(perPage, (entries + perPage - 1) / perPage * perPage);
    auto& grid = picker.add<QBagGrid>(kPickerColumns, kPickerRows, cells).at(picker.w() / 2, picker.h() / 2 + 30);
    pickerGrid_ = grid;
    for (int index = 1; index <= entries; ++index) {
        QBagCell& cell = *grid.getCell(index);
        if (kind == FATE_BAG) {
            cell.setIcon(fates[index - 1]->iconId);
        } else {
            cell.setIcon(items[index - 1]->iconId);
            cell.setCount(items[index - 1]->count);
        }
    }
    // The lists are captured by copy, so an index still means the entry drawn in that cell if the
    // bag changes meanwhile. Cells past the last entry only pad the page and are ignored.
    grid.onSelected = [this, kind, items, fates, entries, &grid = grid](QBagCell&, int index) {
        if (index > entries) return;
        // Moving from cell 3 to cell 7 hides the mark on 3 and shows it on 7. Touching 7 again
        // leaves it shown, as both passes compare equal.
        for (const int cell : {lastSelectObj, index}) {
            if (QBagCell* shown = grid.getCell(cell); shown && shown->sel) shown->sel->setVisible(cell == index);
        }
        lastSelectObj = index;
        const std::string code = kind == FATE_BAG    ? "[F:" + std::to_string(fates[index - 1]->id) + "]"
                                 : kind == EQUIP_BAG ? "[E:" + std::to_string(items[index - 1]->id) + "]"
                                                     : "[I:" + std::to_string(items[index - 1]->id) + "]";
        // Touching a cell only shows its tips; the code reaches the text box once Insert is chosen
        // there.
        const auto insert = [this, code](TipAction action) {
            if (action == TipAction::Insert) appendCode(code);
        };
        const TipContext context{CHAT_SCENE_BAG};
        kind == FATE_BAG ? ItemTips::showTips(fates[index - 1], *this, context, insert)
                         : ItemTips::showTips(items[index - 1], *this, context, insert);
    };
}

void ChattingLayer::showInputNotice() {
    auto& form = pushUI(make<QDialog>("问题反馈", Size{460, 260}, COLOR_MASK));
    form.addButtons({"确定"});
    auto& frame = form.panel->add<QPanelInput>(form.panel->contentWidth(), 50).inside(ANCHOR_CENTER);
    auto& box =
        frame.add<QEditBox>(frame.contentWidth() - 8, frame.contentHeight(), kBoxFont, kFeedbackLimit).centered();
    box.setPlaceHolder("点击输入:");
    box.setPlaceholderFontColor(kPlaceholder);
    // Empty text leaves the form open. The text is copied out of the box before popClose takes the
    // form away.
    form.buttons[0]->onClicked = [&form = form, &box = box] {
        const std::string text = box.getText();
        if (text.empty()) return;
        sendRequest(BUG_PlayerReportRequest{.text = text, .deviceModel = metaInfo().DEVICE_MODEL});
        form.popClose();
    };
}

}  // namespace velmoran
