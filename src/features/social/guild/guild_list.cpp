/*
 * Shows the guild list held in the guild state as lazily made rows, and sends the requests to
 * view, join or found a guild. The constructor asks for the list; init() then resets any search
 * and starts a showing, which places ten rows at once and leaves the rest to a timer. Rows are
 * addressed by their place in the state's list, while a search only narrows which places are
 * shown. An application is remembered in applyId_ and applyIndex_ until refreshAddState() marks
 * it. The founding window checks the name, level and copper before it sends.
 */
#include "features/social/guild/guild_list.h"

#include <numeric>

#include <fmt/format.h>

#include "content/util.h"
#include "features/social/guild/guild_data.h"
#include "model/player.h"
#include "shell/requests.h"
#include "ui/edit_box.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kRowHeight = 60;
constexpr float kBarY = 488;     // the row of the search and the founding
constexpr float kHeaderY = 440;  // the column headings
// Centres measured from the table's left edge. The first five match the headings; the last two
// belong to the view and apply buttons.
constexpr std::array<float, 7> kColumns{60, 150, 270, 410, 530, 640, 750};
constexpr std::array<std::string_view, 5> kHeadings{"排名", "等级", "帮派名称", "帮主", "人数"};
constexpr float kTextSize = 20;
/// Ten ticks of this, then the spinner, then the rest of the rows.
constexpr Seconds kTick = 0.1;
// Ten ticks of 0.1 make about one second before the remaining rows are placed.
constexpr int kTicksBeforeRest = 10;

// Lets showApplied() find the icon on an apply button again.
constexpr int kIconTag = 1;
constexpr int kNameMinWidth = 4;
constexpr int kNameMaxWidth = 10;

// The player's count of applications is kept in the first row of the list, whichever guilds they
// went to. An empty list counts as 0.
int pendingApplications() {
    const auto& rows = guildState().guildListData;
    return rows.empty() ? 0 : rows.front().guildCount;
}

}  // namespace

GuildList::GuildList() : QWindow(strings::guild_list_title) {
    publishAs(inst);
    createBtn_ = add<QButtonGreen>("创建帮派").at(110, kBarY);
    createBtn_->onClicked = [this] { openCreation(); };
    createBtn_->setVisible(player().guildId == 0);

    searchBtn_ = add<QButtonGreen>("查找帮派").at(w() - 110, kBarY);
    searchBtn_->onClicked = [this] { search(); };
    auto& frame = add<QPanelInput>(260, 46).at(searchBtn_->left() - 16, kBarY, ANCHOR_RIGHTCENTER);
    searchBox_ =
        frame.add<QEditBox>(frame.contentWidth() - 8, frame.contentHeight(), kTextSize, kNameMaxWidth).centered();
    searchBox_->setPlaceHolder("请输入帮派名称:");

    // The height comes to 420 from a bottom at 40, so the top is at 460, 20 above the middle of
    // the headings.
    auto& table = add<QPanelT1>(w() - 60, kHeaderY + 20 - 40).at(w() / 2, 40, ANCHOR_BOTTOMCENTER);
    for (size_t column = 0; column < kHeadings.size(); ++column) {
        add<QLabel>(kHeadings[column], plain(kTextSize, COLOR_YELLOW)).at(table.left() + kColumns[column], kHeaderY);
    }
    // With the table 420 high the list takes 360, from 15 to 375, and leaves the top 45 for the
    // headings.
    list_ = table.add<QList>(table.contentWidth(), table.h() - 60).at(table.w() / 2, 15, ANCHOR_BOTTOMCENTER);
    list_->setMargin(4);
    // Rows scrolled under the window's edges take no touches there.
    const Rect listBox{table.bottomLeft() + Point{0, 15}, list_->size()};
    // In window coordinates the list runs from 55 to 415, so the strips cover 415 to 455 above it
    // and 15 to 55 below it.
    for (const Rect strip : {Rect{{listBox.left(), listBox.top()}, {listBox.size.width, 40}},
                             Rect{{listBox.left(), listBox.bottom() - 40}, {listBox.size.width, 40}}}) {
        auto& guard = add<QLayer>().at(strip.at(ANCHOR_BOTTOMLEFT), ANCHOR_BOTTOMLEFT);
        guard.setSize(strip.size);
        guard.setEnableTouch(true, true);
    }
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    request();
}

void GuildList::request() {
    sendAndWait(Guild_ListRequest{GuildListKind::AllGuilds});
    Dialog::openWaiting(*this, strings::guild_in_guildList);
}

// The matches of a search are places in the old list and mean nothing in a new one, so the search
// is dropped before the rows are shown.
void GuildList::init() {
    searchGuildList_.clear();
    searching_ = false;
    searchBtn_->setTitle("查找帮派");
    createBtn_->setVisible(player().guildId == 0);
    // This schedules the second pass itself when rows remain, as with 25 guilds. With ten or
    // fewer, or none, all are placed already and the check below schedules it, so one pass is
    // scheduled either way.
    showGuildList();
    // The opening's second pass comes behind the spinner, even when it has nothing left to add.
    if (placed_ == std::ssize(shownRows())) scheduleRest();
}

std::vector<int> GuildList::shownRows() const {
    if (searching_) return searchGuildList_;
    std::vector<int> all(guildState().guildListData.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Starts a showing from nothing: the old rows go, and with them the buttons in applyButton_, whose
// keys are about to be reused. placed_ has to be 0 before placeRows(), which continues from it.
void GuildList::showGuildList() {
    list_->clear();
    applyButton_.clear();
    placed_ = 0;
    const std::vector<int> rows = shownRows();
    placeRows(rows, std::min<int>(kFirstRows, std::ssize(rows)));
    // The rest follows once per showing, after a search or its end as after the opening.
    if (placed_ < std::ssize(rows)) scheduleRest();
}

void GuildList::scheduleRest() {
    // A newer number makes an earlier pending pass void. If pass 3 is waiting when a longer search
    // starts pass 4, the callback of 3 finds showing_ at 4 and adds nothing.
    const int showing = ++showing_;
    auto ticks = std::make_shared<int>(0);
    // The callback needs the timer in order to stop it, but the timer exists only once
    // scheduleFunc() returns. Both share this holder, which the assignment fills.
    auto timer = std::make_shared<Timer>();
    *timer = scheduleFunc(
        [this, showing, ticks, timer](Seconds) {
            // Calls one to nine return here; the tenth goes on and stops the timer, so the dialog
            // opens once.
            if (++*ticks < kTicksBeforeRest) return;
            timer->stop();
            Dialog::openWitingForFunc(strings::sys_pleaseWaiting, whileAlive([this, showing] {
                                          if (showing == showing_) showGuildList1();
                                      }),
                                      *this);
        },
        kTick);
}

// The rows are worked out again, as a search may have begun or ended since the first pass. With 10
// of 25 placed this adds 11 to 25; with all placed it adds none.
void GuildList::showGuildList1() {
    const std::vector<int> rows = shownRows();
    placeRows(rows, int(rows.size()));
}

void GuildList::placeRows(const std::vector<int>& rows, int upTo) {
    std::vector<LazyItem> placed;
    // The member itself is the loop counter, so a second pass goes on where the first stopped and
    // no row is placed twice.
    for (; placed_ < upTo; ++placed_) {
        // Both numbers are captured by value because the row is made later. If a search matches
        // places 4 and 17, their display places are 1 and 2, but the data is still read from 4 and
        // 17.
        placed.push_back(
            {{list_->w(), kRowHeight}, [this, dataIndex = rows[size_t(placed_)], displayIndex = placed_ + 1] {
                 return createItem(dataIndex, displayIndex);
             }});
    }
    list_->addLazy(std::move(placed));
}

Owned<Node> GuildList::createItem(int dataIndex, int displayIndex) {
    auto made = make<QListItemYellow>(list_->w(), kRowHeight);
    const std::vector<GuildListData>& all = guildState().guildListData;
    // Each new list is drawn anew as it comes; until then a row beyond it stays bare.
    if (dataIndex >= std::ssize(all)) return made;
    const GuildListData& guild = all[size_t(dataIndex)];
    QListItemYellow& row = *made;
    const float y = row.h() / 2;
    const float x0 = -15;  // the table's margin
    // The rank comes from the place in the full list, so a guild at place 17 shows 18 even as the
    // second match of a search.
    row.add<QImageNumberBigYellow>(std::to_string(dataIndex + 1)).scale(0.6f).at(x0 + kColumns[0], y);
    const auto cell = [&](const std::string& text, int column) {
        row.add<QLabel>(text, plain(kTextSize, COLOR_WHITE)).at(x0 + kColumns[column], y);
    };
    cell(std::to_string(guild.level), 1);
    cell(guild.name, 2);
    cell(guild.masterName, 3);
    cell(fmt::format("{}/{}", guild.curPeopleNum, guild.maxPeopleNum), 4);

    auto& look = row.add<QButton>(Resource::RES_BTN_NOBORDER, "查看").at(x0 + kColumns[5], y);
    look.add<QImage>(Resource::RES_GUILD_FIND).at(8, look.h() / 2, ANCHOR_LEFTCENTER);
    look.onClicked = [this, dataIndex] { onLookClicked(dataIndex); };

    const bool applied = guild.state == GuildListRow::kApplied;
    const bool full = pendingApplications() >= kMaxApplications;
    // The disabled picture is only a look: the button still takes clicks, and onApplyClicked()
    // answers them with the reason.
    auto& apply =
        row.add<QButton>(applied || full ? Resource::RES_BTN_NOBORDER_DISABLE : Resource::RES_BTN_NOBORDER, "申请")
            .at(x0 + kColumns[6], y);
    apply.add<QImage>(Resource::RES_GUILD_APPLY).tag(kIconTag).at(8, apply.h() / 2, ANCHOR_LEFTCENTER);
    // No greying here, since the disabled picture was already chosen above.
    if (applied) showApplied(apply, false);
    apply.setVisible(player().guildId == 0);
    apply.onClicked = [this, dataIndex, displayIndex] { onApplyClicked(dataIndex, displayIndex); };
    // Filed by display place, so a row made again replaces its earlier button and
    // refreshAddState() finds the current one.
    applyButton_[displayIndex] = apply;
    return made;
}

void GuildList::showApplied(QButton& button, bool grey) {
    if (grey) button.setImageButtonGray();
    button.setTitle("已申请");
    // The cast gives null both for a missing child and for one that is not an image, and the icon
    // is then left alone.
    if (auto* icon = dynamic_cast<QImage*>(button.childByTag(kIconTag)))
        icon->setPicture(Resource::RES_GUILD_ADD_ALREADY);
}

// One button starts and ends a search. An empty text or a search without a match leaves the rows
// on screen as they were, because searching_ is set only once there is something to show.
void GuildList::search() {
    searchGuildList_.clear();
    if (searching_) {
        searching_ = false;
        searchBtn_->setTitle("查找帮派");
        return showGuildList();
    }
    const std::string text = searchBox_->getText();
    if (text.empty()) return Dialog::openErrorMessage("请输入要查询的帮派名称");
    const auto& rows = guildState().guildListData;
    for (int index = 0; index < std::ssize(rows); ++index) {
        // Matches the text anywhere in the name, byte for byte, so letter case counts.
        if (rows[index].name.find(text) != std::string::npos) searchGuildList_.push_back(index);
    }
    if (searchGuildList_.empty()) return Dialog::openErrorMessage("未找到您要查找的帮派");
    searching_ = true;
    searchBtn_->setTitle("取消查找");
    showGuildList();
}

void GuildList::onApplyClicked(int dataIndex, int displayIndex) {
    auto& rows = guildState().guildListData;
    if (pendingApplications() >= kMaxApplications) return Dialog::openErrorMessage(strings::guild_requestTip3);
    const GuildListData& guild = rows[dataIndex];
    if (guild.state == GuildListRow::kApplied) return Dialog::openErrorMessage("您已申请过此帮派，请申请其他帮派！");
    // Stored one higher than the place so that 0 can mean none: place 17 is kept as 18, and
    // refreshAddState() takes the 1 off again.
    applyId_ = dataIndex + 1;
    applyIndex_ = displayIndex;
    std::string_view question;
    if (guild.masterOnline == 1) question = strings::guild_requestTip2;
    if (guild.masterOnline == 2) question = strings::guild_requestTip1;
    // For a masterOnline other than 1 or 2 there is no question, and nothing is sent.
    if (question.empty()) return;
    // The id is copied because the list, and the row guild refers to, may be replaced before the
    // player answers. The list is checked again since front() needs a row.
    Dialog::openConfirm(question, whileAlive([guildId = guild.id] {
                            auto& all = guildState().guildListData;
                            if (all.empty()) return;
                            sendAndWait(Guild_ApplyRequest{guildId});
                            Dialog::openWaiting(strings::guild_requestInGuild);
                            // Raised on sending, so the limit of five counts this application
                            // before the server has answered.
                            ++all.front().guildCount;
                        }));
}

void GuildList::refreshAddState() {
    if (applyId_ == 0) return;
    auto& rows = guildState().guildListData;
    // The list may have become shorter since the application, hence the bound.
    if (applyId_ <= std::ssize(rows)) rows[applyId_ - 1].state = GuildListRow::kApplied;
    // A row that is not made shows the state as it is next made.
    if (const auto button = applyButton_.find(applyIndex_); button != applyButton_.end() && button->second) {
        showApplied(*button->second, true);
    }
    // Cleared so that another call without a new application changes nothing.
    applyId_ = 0;
}

void GuildList::onLookClicked(int dataIndex) {
    // The request names the guild by its master's id, not by its own.
    sendAndWait(Guild_OtherListRequest{guildState().guildListData[dataIndex].idGuildMaster});
    Dialog::openWaiting(*this, strings::guild_lookOrtherGuildTIp);
}

void GuildList::openCreation() {
    // Pushed before the founding window so that it lies beneath it. The handle in onClosed allows
    // for a shade that is already gone.
    auto& shade = pushUI(make<QLayer>(Color{0, 0, 0, 125}));
    shade.setEnableTouch(true, true);
    auto& creation = pushUI(make<GuildApply>());
    creation.onClosed = [shade = Handle<QLayer>(shade)] {
        if (shade) shade->removeFromParent();
    };
}

GuildApply::GuildApply() : QWindow("创建帮派", {640, 440}) {
    publishAs(inst);
    add<QImage>(Resource::RES_GUILD_GIRL).scale(0.85f).at(20, 20, ANCHOR_BOTTOMLEFT);
    auto& text = add<QPanelText>(360, 300).at(w() - 30, h() - 60, ANCHOR_TOPRIGHT);
    const float left = 18;
    // y is the middle of the next line and moves down by 32 after each one.
    float y = text.h() - 30;
    const auto line = [&](std::string_view words) {
        text.add<QLabel>(words, plain(20, COLOR_WHITE)).at(left, y, ANCHOR_LEFTCENTER);
        y -= 32;
    };
    line("想在天界建立帮派?");
    // Anchored at its top rather than its middle, so it is raised by 14 to sit level with the
    // other lines.
    text.add<QText>("角色级别达到<cffff00>30级以上</c>", 320, plain(20, COLOR_WHITE)).at(left, y + 14, ANCHOR_TOPLEFT);
    y -= 32;
    line("再交天界建设费、卫生管理费、");
    line("保护费、燃油附加费等等...");
    line("给你个优惠，九折好了!");
    text.add<QLine>(text.w() - 2 * left).at(text.w() / 2, y + 8);
    y -= 26;
    text.add<QLabel>("输入帮派名称", plain(20, COLOR_YELLOW)).at(left, y, ANCHOR_LEFTCENTER);
    auto& field = text.add<QPanelInput>(170, 40).at(text.w() - 14, y, ANCHOR_RIGHTCENTER);
    edit_ = field.add<QEditBox>(field.contentWidth() - 6, field.contentHeight(), 20, kNameMaxWidth).centered();
    edit_->setPlaceHolder("帮派名称:");
    y -= 40;
    text.add<QLabel>("花费：100万铜钱", plain(20, COLOR_YELLOW)).at(left, y, ANCHOR_LEFTCENTER);
    add<QButtonGreen>("确定").at(text.left() + text.w() / 2, 46).onClicked = [this] { confirm(); };
}

std::string GuildApply::getGuildName() const {
    return edit_ ? edit_->getText() : std::string();
}

// Name and level are checked before the question. The copper is checked only once the player
// agrees, against the amount held at that moment.
void GuildApply::confirm() {
    const std::string name = getGuildName();
    const int width = Util::getStringLength(name);
    if (width < kNameMinWidth || width > kNameMaxWidth) return Dialog::openErrorMessage(strings::guild_createTip1);
    if (player().level < kNeedLevel) return Dialog::openErrorMessage(strings::guild_createTip6);
    // Captures the name alone and not this window, so the answer still works if the window has
    // closed.
    Dialog::openConfirm(strings::guild_createTip5(name), [name] {
        if (player().money < kNeedCopper) {
            return Dialog::openErrorMessage("创建帮派需要花费100万铜钱，快去存钱吧！");
        }
        sendAndWait(Guild_BuildRequest{name});
        // The waiting dialog is tied to the list when one is open and otherwise stands by itself.
        if (GuildList* list = GuildList::inst.get()) return Dialog::openWaiting(*list, strings::guild_createGuild);
        Dialog::openWaiting(strings::guild_createGuild);
    });
}

}  // namespace velmoran
