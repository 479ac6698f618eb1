/*
 * Turns the login notice's text into records, shows them in a window and decides when the hub
 * opens it. HomeLayer::showNotice passes the player's stored message to explainNotice, and only a
 * well-formed text reaches NoticeWindow. There a chosen row goes to select, which reuses the
 * picture and the button but builds the title bar and text panel anew, since their place and size
 * depend on what the record shows.
 */
#include "features/hub/notice.h"

#include <algorithm>

#include "content/res_names.h"
#include "core/utf8.h"
#include "features/hub/home_layer.h"
#include "model/common_data.h"
#include "model/player.h"
#include "shell/jump_interface.h"
#include "ui/dialog.h"
#include "ui/image.h"
#include "ui/list.h"
#include "ui/list_item.h"
#include "ui/notice_ui.h"
#include "ui/panel.h"
#include "ui/screen_stack.h"
#include "ui/text.h"

namespace velmoran {
namespace {

constexpr size_t kFields = 7;
constexpr float kRowHeight = 84;
constexpr float kRightWidth = 550;
constexpr float kTitleBarHeight = 30;
constexpr float kEdge = 15;
constexpr std::string_view kNone = "-1";

/// A picture's number names a file, so it may hold nothing else.
bool shows(std::string_view value) {
    return value != kNone && isPlainName(value);
}

}  // namespace

std::optional<std::vector<NoticeRecord>> explainNotice(std::string_view text) {
    if (!text.starts_with('|')) return std::nullopt;
    text.remove_prefix(1);
    std::vector<std::string> fields;
    // Each bar closes one field, and two bars in a row give an empty field. A field can't hold a
    // bar itself, as there is no escape for it.
    for (size_t bar = text.find('|'); bar != text.npos; bar = text.find('|')) {
        fields.emplace_back(text.substr(0, bar));
        text.remove_prefix(bar + 1);
    }
    // Leftover text means the last field was not closed. Fourteen fields make two records,
    // starting at 0 and 7; fifteen leave a remainder of 1 and the whole text is refused, as is a
    // lone bar, which has no fields.
    if (!text.empty() || fields.empty() || fields.size() % kFields != 0) return std::nullopt;
    std::vector<NoticeRecord> records;
    for (size_t at = 0; at < fields.size(); at += kFields) {
        // Moves the string out, so each index may be read only once per record.
        const auto field = [&](size_t index) { return std::move(fields[at + index]); };
        records.push_back({field(0), field(1), field(2), field(3), field(4), field(5), field(6)});
    }
    return records;
}

NoticeWindow::NoticeWindow(std::vector<NoticeRecord> records) : QWindow("游戏公告"), noticeTab_(std::move(records)) {
    setBorder({30, 20, 20, 20});
    const Rect box = contentBox();
    auto& left =
        add<QPanelT1>(box.size.width - kRightWidth - 10, box.size.height).at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    auto& rows = left.add<QList>(left.contentBox().size).centered();
    rows.setMargin(5);
    // The rows are made as they come into view.
    rows.addLazy(int(noticeTab_.size()), {rows.w(), kRowHeight}, [this, width = rows.w()](int position) {
        // List positions count from 1, the records from 0.
        const NoticeRecord& record = noticeTab_[size_t(position - 1)];
        auto row = make<QListItemYellow>(width, kRowHeight);
        row->add<QLabel>(record.name, plain(FONT_SIZE_TITLE).shadowed()).at(row->middle());
        if (isPlainName(record.state)) {
            row->add<QImage>(getNamedResName(Resource::RES_NOTICE_STATE, record.state)).at(0, row->h(), ANCHOR_TOPLEFT);
        }
        return row;
    });
    rows.onSelected = [this](int position) { select(position); };

    auto& right = add<QPanelT1>(kRightWidth, box.size.height).at(inner(ANCHOR_TOPRIGHT), ANCHOR_TOPRIGHT);
    right.setBorder({0, 10, 10, 10});
    right_ = right;
    picture_ = right.add<QImage>(Resource::RES_NOTICE_IMAGE(1)).at(right.inner(ANCHOR_TOPCENTER), ANCHOR_TOPCENTER);
    join_ = right.add<QButtonGreen>("参加活动").at(right.w() - kEdge, kEdge, ANCHOR_BOTTOMRIGHT);
    // The link is read when the button is tapped, so this one handler serves whichever record
    // select stored last.
    join_->onClicked = [this] { JumpInterface::getFunc(link_); };
    // Comes last because select dereferences right_, picture_ and join_.
    rows.setFocusIndex(1);
}

void NoticeWindow::select(int position) {
    // Must stay ahead of the lookup: position 0 would otherwise index before the first record.
    if (position < 1 || position > int(noticeTab_.size())) return;
    const NoticeRecord& record = noticeTab_[position - 1];
    QWidget& right = *right_;
    const bool withPicture = shows(record.resId);
    picture_->setVisible(withPicture);
    // A hidden picture keeps its old image, so a resId that fails the check never becomes a
    // resource name.
    if (withPicture) picture_->setPicture(getNamedResName(Resource::RES_NOTICE_IMAGE, record.resId));
    const bool withButton = record.funcId != kNone;
    join_->setVisible(withButton);
    link_ = record.funcId;

    // Both handles are empty on the first choice. The title label is a child of the bar and goes
    // with it.
    if (textArea) textArea->removeFromParent();
    if (titleBar_) titleBar_->removeFromParent();
    // Each element shown takes its height from the text, and each hidden one gives it a margin.
    const float lift = withButton ? join_->h() + kEdge : 0;
    // The panel's top edge is the same with or without the button. With it, lift adds the button's
    // height plus 15 and the height loses the button's; without it, lift is 0 and the height gains
    // 15. Either way the net is 15.
    const float height = right.contentHeight() - kTitleBarHeight + (withPicture ? -picture_->h() : kEdge) +
                         (withButton ? -join_->h() : kEdge);
    auto& area = right.add<QPanel>(Resource::RES_TEXT_BG, right.contentWidth(), height)
                     .at(right.w() - right.border().right, lift + right.border().bottom, ANCHOR_BOTTOMRIGHT);
    area.setBorder(Borders::all(10));
    textArea = area;
    auto& lines = area.add<QList>(area.contentBox().size).centered();
    // What is read of a text is far more than a notice says.
    auto words = make<QText>(utf8Prefix(record.content, NoticeUI::kMostBytes), lines.w() - 30);
    auto& text = lines.add<QListItem>(Size{lines.w(), words->h()});
    text.add(std::move(words)).at(kEdge, 0, ANCHOR_BOTTOMLEFT);
    auto& bar = right.add<QPanel>(Resource::RES_GUILD_DONATE_TITLE_BG, area.w(), kTitleBarHeight)
                    .at(area.left(), area.top(), ANCHOR_BOTTOMLEFT);
    titleBar_ = bar;
    title_ = bar.add<QLabel>(record.title, heading(28)).at(bar.middle());
}

bool HomeLayer::showNotice() {
    std::string& text = player().systemMsg;
    // The notice waits while the player is at level 1 or below, and opens no more once
    // isOpenSystemMsg is set. The text stays stored in both cases.
    if (text.empty() || commonData().isOpenSystemMsg || player().level <= 1) return false;
    std::optional<std::vector<NoticeRecord>> records = explainNotice(text);
    // Kept, to be tried again on the next visit.
    if (!records) return Dialog::openErrorMessage("数据错误！无法正确显示公告！"), false;
    pushUI(make<NoticeWindow>(std::move(*records)));
    // text refers to the player's own message, so this empties the model. It happens only after a
    // good parse, together with the flag below.
    text.clear();
    commonData().isOpenSystemMsg = true;
    return true;
}

}  // namespace velmoran
