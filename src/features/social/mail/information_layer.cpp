#include "features/social/mail/information_layer.h"

#include "content/strings.h"
#include "core/utf8.h"
#include "features/social/mail/message.h"
#include "model/badges.h"
#include "model/signals.h"
#include "protocol/chat.h"
#include "shell/requests.h"
#include "ui/dialog.h"
#include "ui/markup.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kContent{712, 485};
constexpr float kTitleSize = 22;
constexpr float kBodySize = 18;
constexpr float kBorder = 12;
constexpr size_t kBreakWindow = 9;

int iconOf(int32_t sourceType) {
    switch (sourceType) {
        case MAIL_GUILD: return 1;
        case MAIL_ACT: return 2;
        case MAIL_BAT: return 5;
        default: return 4;
    }
}

bool isHex(std::string_view digits) {
    return digits.size() == 6 && digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Whether a line break stands among the first letters after a group.
bool startsNewLine(std::string_view text) {
    constexpr size_t kLongestLetter = 4;
    return decodeUtf8(text.substr(0, kBreakWindow * kLongestLetter)).substr(0, kBreakWindow).find(U'\n') !=
           std::u32string::npos;
}

/// Measured on a node of its own, since a row's height is set as it joins its list.
float bodyHeight(std::string_view text, std::optional<Color> plainColor, float width) {
    const Owned<QWidget> scratch = make<QWidget>();
    return makeContext(*scratch, text, kBodySize, plainColor, width);
}

}  // namespace

float makeContext(Node& node, std::string_view text, float fontSize, std::optional<Color> plainColor, float width) {
    float x = 0;
    float y = 0;
    float lineHeight = 0;
    // A line goes down by its tallest label, so that a wrapped or broken label is not drawn over.
    const auto newLine = [&] {
        x = 0;
        y -= lineHeight;
        lineHeight = 0;
    };
    const auto draw = [&](std::string_view words, Color color) {
        if (words.empty()) return;
        auto& label = node.add<QLabel>(std::string(words), plain(fontSize, color)).get();
        // A body may be longer than its row: words that would pass the right edge begin a line of their own, and
        // wrap within it, so that they stay inside the row and clear of its button.
        if (x > 0 && x + label.w() > width) newLine();
        if (label.w() > width - x) label.setWrapWidth(width - x);
        label.setAnchor(ANCHOR_TOPLEFT);
        label.setPos(x, y);
        x = label.right();
        lineHeight = std::max(lineHeight, label.h());
    };
    const Color plainText = plainColor.value_or(COLOR_WHITE);
    while (true) {
        const size_t open = text.find('<');
        // The text after the last group is drawn as it stands, a leading line break and all.
        if (open == std::string_view::npos) {
            draw(text, plainText);
            break;
        }
        draw(trim(text.substr(0, open)), COLOR_WHITE);
        // "<", a tag letter, six digits of colour and one more character, then the coloured text up to the next "<".
        const std::string_view group = text.substr(open);
        const size_t close = group.find('<', 9);
        // What does not make a whole group is drawn as it stands.
        if (group.size() < 9 || !isHex(group.substr(2, 6)) || close == std::string_view::npos) {
            draw(group, plainText);
            break;
        }
        const uint32_t rgb = std::stoul(std::string(group.substr(2, 6)), nullptr, 16);
        draw(trim(group.substr(9, close - 9)), Color{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
        text = group.substr(std::min(group.size(), close + 4));
        if (startsNewLine(text)) newLine();
    }
    return -y + lineHeight;
}

InformationLayer::InformationLayer() : QWindow(strings::information_info) {
    publishAs(inst);
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    badges().neverLook = false;
    signals().badges.emit();
    setEnableTouch(true, true);
    const float top = h() - 40;
    tabs_ = add<QList>(Size{pictureSize(Resource::RES_TAB_UP).width, 2 * 92.0f}).at(22, top, ANCHOR_TOPLEFT);
    for (const TableText* label : {&strings::information_info, &strings::information_rewards}) {
        tabs_->add<QTabItem>().add<QLabel>(*label, heading(22).outlined()).centered();
    }
    tabs_->onSelected = [this](int position) {
        selectChanel = position;
        createListItem();
    };
    auto& panel = add<QPanelT1>(kContent).at(tabs_->right() + 12, top, ANCHOR_TOPLEFT);
    content_ = panel.add<QList>(panel.contentWidth(), panel.contentHeight()).inside(ANCHOR_CENTER);
    content_->setMargin(4);
    // A refused claim leaves the box as it was.
    whenUnanswered<USER_PlayerPrizeGetRequest>(*this, [] { Dialog::close(); });
    focusFirst();
}

void InformationLayer::focusFirst() {
    tabs_->setFocusIndex(message().prizeCache.empty() ? 1 : 2);
}

void InformationLayer::createListItem() {
    selectChanel == 2 ? createPrizeContext() : createMessageContext();
}

/// Where a row's text begins, right of its icon.
float textLeft() {
    return kBorder + pictureSize(Resource::RES_INFOMATION_MESSAGETYPE(0)).width + 12;
}

void InformationLayer::createPrizeContext() {
    content_->clear();
    const std::vector<MessageData>& prizes = message().prizeCache;
    const float width = content_->w() - textLeft() - pictureSize(Resource::RES_BTN_GREEN).width - 2 * kBorder;
    // The rows are made as they come into view, so that a box of many mails opens at once.
    std::vector<LazyItem> rows;
    for (size_t index = 0; index < prizes.size(); ++index) {
        const MessageData& prize = prizes[index];
        const float height = std::max(100.0f, bodyHeight(prize.chatMsg, prize.contentColor, width) + 60);
        rows.push_back({{content_->w(), height}, [this, prize, index, width, height] {
                            auto row = make<QListItemYellow>(content_->w(), height);
                            auto& icon = row->add<QImage>(Resource::RES_INFOMATION_MESSAGETYPE(0))
                                             .at(kBorder, height / 2, ANCHOR_LEFTCENTER);
                            const float left = icon.right() + 12;
                            row->add<QLabel>(prize.prizeTitle, heading(kTitleSize, COLOR_YELLOW).outlined())
                                .at(left, height - kBorder, ANCHOR_TOPLEFT);
                            makeContext(row->add<QWidget>().at(left, height - 50), prize.chatMsg, kBodySize,
                                        prize.contentColor, width);
                            auto& claim = row->add<QButtonGreen>(strings::information_receive)
                                              .at(row->w() - kBorder, height / 2, ANCHOR_RIGHTCENTER);
                            claim.onClicked = [this, index] {
                                send(USER_PlayerPrizeGetRequest{int32_t(index)});
                                Dialog::openWaiting(*this, strings::infomation_getprize);
                            };
                            return row;
                        }});
    }
    content_->addLazy(std::move(rows));
}

void InformationLayer::createMessageContext() {
    content_->clear();
    const float width = content_->w() - textLeft() - kBorder;
    // Made as they come into view, as the prize rows are.
    std::vector<LazyItem> rows;
    for (const MessageData& line : message().messageCache) {
        const float body = bodyHeight(line.chatMsg, std::nullopt, width);
        const float height = std::max(70.0f, body + 2 * kBorder);
        rows.push_back({{content_->w(), height}, [this, line, width, body, height] {
                            auto row = make<QListItemYellow>(content_->w(), height);
                            auto& icon = row->add<QImage>(Resource::RES_INFOMATION_MESSAGETYPE(iconOf(line.sourceType)))
                                             .at(kBorder, height / 2, ANCHOR_LEFTCENTER);
                            makeContext(row->add<QWidget>().at(icon.right() + 12, height - (height - body) / 2),
                                        line.chatMsg, kBodySize, std::nullopt, width);
                            return row;
                        }});
    }
    content_->addLazy(std::move(rows));
}

}  // namespace velmoran
