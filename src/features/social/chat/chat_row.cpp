/*
 * Builds one row of the chat window: a title on top and below it the pieces of the line's text.
 * heightOf gives a row's height without building it, by the same parse, layout and metrics as
 * addContent, so the two must change together. The title is added first, in a row only as high as
 * itself, and addContent then grows the row around it.
 */
#include "features/social/chat/chat_row.h"

#include <set>
#include <tuple>

#include "content/res_names.h"
#include "content/strings.h"
#include "content/util.h"
#include "engine/texture_cache.h"
#include "features/social/chat/chat_markup.h"
#include "model/item_download.h"
#include "model/player.h"
#include "shell/tips/item_tips.h"
#include "ui/text.h"
#include "ui/vip_label.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kTitleHeight = 30;
constexpr float kBorder = 8;
constexpr float kGap = 8;
// Content starts 38 below the top, which leaves 12 of kRowExtra's 50 beneath it.
constexpr float kContentTop = kTitleHeight + kGap;
/// What a row takes beyond its content: the title with the time, and the borders.
constexpr float kRowExtra = 50;
/// The spacing that a line of words takes beyond its letters.
constexpr float kLineSpacing = 10;
constexpr float kIconSize = 64;
constexpr Point kFoot = ANCHOR_BOTTOMCENTER;
constexpr Color kMaleName{43, 255, 255};
constexpr Color kFemaleName{249, 128, 255};

// What is measured here must match what addContent draws: labels of the same font and size, and a
// QText of the same width and style, built here only to read its height. A change on one side
// alone lets rows overlap or gape.
ChatMetrics metrics() {
    return {.textWidth = [](std::string_view text) { return textWidth(text, kDefaultFont, ChatRow::kFontSize); },
            .textHeight = lineHeight(ChatRow::kFontSize) + kLineSpacing,
            .iconSize = kIconSize,
            .emoticonSize = 42,
            .richHeight = [](std::string_view text,
                             float width) { return QText(text, width, plain(ChatRow::kFontSize)).h(); }};
}

std::string withSex(const std::string& name, int sex) {
    return name + std::string(sex == 1 ? strings::friends_sexMale : strings::friends_sexFamale);
}

ChatLinkKind linkKindOf(ChatSegment::LinkKind kind) {
    switch (kind) {
        case ChatSegment::LinkKind::Item: return ChatLinkKind::Item;
        case ChatSegment::LinkKind::Fate: return ChatLinkKind::Fate;
        case ChatSegment::LinkKind::Sign: return ChatLinkKind::FortuneSign;
    }
    return ChatLinkKind::Item;
}

/// The tips of what a link points at, once its details have come; nothing before.
void openLink(const ChatSegment& link, Node& parent) {
    // Looked up at each click, so details that came after the row was built are found. A sign is
    // looked up by player alone, as its markup carries no object id.
    const GameItemDownload& details = gameItemDownload();
    const TipContext context{CHAT_SCENE};
    switch (link.link) {
        case ChatSegment::LinkKind::Item:
            return ItemTips::showTips(details.getItem(link.playerId, link.objectId), parent, context);
        case ChatSegment::LinkKind::Fate:
            return ItemTips::showTips(details.getFate(link.playerId, link.objectId), parent, context);
        case ChatSegment::LinkKind::Sign: return ItemTips::showTips(details.getSign(link.playerId), parent, context);
    }
}

}  // namespace

// A line with a single emoticon gives 42 + 50 = 92.
float ChatRow::heightOf(const ChatData& line, float width) {
    return layoutChat(parseChatText(line.chatMsg), width - 2 * kBorder, metrics()).height() + kRowExtra;
}

ChatRow::ChatRow(const ChatData& line, float width, bool askLinks) : QListItem(Size{width, kTitleHeight}), line_(line) {
    addTitle();
    addContent(askLinks);
}

void ChatRow::addTitle() {
    const float y = kTitleHeight / 2;
    // The running right end of the title: each label starts where the last one stopped, and a
    // vipLevel of 0 adds neither a label nor a space.
    float x = kBorder;
    const auto label = [&](const std::string& text, Color color) {
        x = add<QLabel>(text, plain(kFontSize, color)).at(x, y, ANCHOR_LEFTCENTER).right();
    };
    const auto vip = [&] {
        if (line_.vipLevel > 0) x = add<QVipLabel>(line_.vipLevel).at(x + 2, y, ANCHOR_LEFTCENTER).right() + 4;
    };
    const std::string& me = player().name;
    if (line_.dstId == CHANNEL_PRIVATE) {
        const bool mine = line_.srcName == me;
        if (!mine) vip();
        mine ? label("你对 ", line_.ftClr) : label(withSex(line_.srcName, line_.sex), COLOR_WHITE);
        if (line_.dstName == me) {
            label(" 对你说:", line_.ftClr);
        } else {
            label(withSex(line_.dstName, line_.sex), COLOR_WHITE);
            label(" 说:", line_.ftClr);
        }
    } else {
        label("【" + line_.channelName + "】", line_.ftClr);
        vip();
        if (!line_.srcName.empty()) label(withSex(line_.srcName, line_.sex), line_.sex == 1 ? kMaleName : kFemaleName);
    }
    add<QLabel>(line_.msgTime, plain(kFontSize, line_.ftClr)).at(w() - kBorder, y, ANCHOR_RIGHTCENTER);
}

void ChatRow::addContent(bool askLinks) {
    const float top = kContentTop;
    const float width = w() - 2 * kBorder;
    const std::vector<ChatSegment> segments = parseChatText(line_.chatMsg);
    const ChatLayout layout = layoutChat(segments, width, metrics());
    // Here y runs upwards from the bottom, so a row that grew would leave its title low. From 30
    // to 92 the children move up by 62, and the title's centre goes from 15 to 77, still 15 below
    // the top. The move needs the old h(), so setSize must follow it.
    const float height = layout.height() + kRowExtra;
    // Rows grow downwards from their title, which stays at the top.
    for (const Owned<Node>& child : children()) child->moveBy({0, height - h()});
    setSize(w(), height);
    // Added after setSize, so that it takes the size of the full row.
    sel = add<QPanelBlueMask>(size()).z(kFocusZ).hidden().centered();
    // One question for each thing linked, however often a line links it, so that a line that repeats one link
    // cannot flood the server with the same question.
    std::set<std::tuple<ChatSegment::LinkKind, int32_t, int32_t>> asked;
    for (const ChatPiece& piece : layout.pieces) {
        const ChatSegment& segment = segments[piece.segment];
        // For a single emoticon in a row of 92, the foot comes to 92 - 38 - 42 = 12.
        const float lineTop = top + layout.lineTop(piece.line);
        // Each piece stands on the bottom of its line, words beside a link's icon too.
        const Point foot{kBorder + piece.x + piece.width / 2, h() - lineTop - layout.lineHeights[piece.line]};
        switch (piece.kind) {
            using enum ChatPiece::Kind;
            case Words:
                if (!piece.text.empty()) add<QLabel>(piece.text, plain(kFontSize, line_.ftClr)).at(foot, kFoot);
                break;
            case Name:
                add<QLabel>(piece.text, plain(kFontSize, Util::getQualityColor(segment.quality))).at(foot, kFoot);
                break;
            case Emoticon: {
                auto& face = add<QImage>(getFaceResName(segment.face)).at(foot, kFoot);
                // Scales the picture to the height the layout gave it: one 84 high gets 0.5. The
                // floor of 1 prevents a division by zero.
                face.setScale(piece.height / std::max(1.0f, face.h()));
                break;
            }
            case Icon: {
                // With askLinks off, the insert is skipped and nothing is sent. Signs have
                // objectId 0, so two signs of one player count as one question.
                if (askLinks && asked.emplace(segment.link, segment.playerId, segment.objectId).second)
                    gameItemDownload().sendRequest(linkKindOf(segment.link), segment.playerId, segment.objectId);
                // A link to a picture that the game does not have keeps its place and its name.
                if (!TextureCache::exists(getItemResName(segment.icon))) break;
                auto& icon = add<QButton>(getItemResName(segment.icon)).at(foot, kFoot);
                icon.setScale(piece.height / std::max(1.0f, icon.h()));
                icon.setClickedEffect(ClickEffect::None);
                // Captures the segment as a copy, since the vector of segments ends with this
                // function while the button stays.
                icon.onClicked = [this, segment] { openLink(segment, *this); };
                break;
            }
            case Rich:
                // Hangs from the top of its line instead of standing on the foot, in the same
                // width that its height was measured with.
                add<QText>(piece.text, piece.width, plain(kFontSize)).at(kBorder, h() - lineTop, ANCHOR_TOPLEFT);
                break;
        }
    }
}

}  // namespace velmoran
