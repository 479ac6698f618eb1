/*
 * Draws the chat strip and the news strip of the escort board, both from the newest line
 * downwards. Each drawing function keeps a cursor, top, in the strip's coordinates, places a line
 * with its top edge there and lowers the cursor by the measured height. Drawing stops once the
 * cursor reaches the bottom, and the clip node cuts a line that straddles that edge. Nothing drawn
 * earlier is cleared, so a redraw needs a fresh strip.
 */
#include "features/modes/escort/escort_strips.h"

#include <ranges>

#include "engine/clip_node.h"
#include "features/modes/escort/escort_data.h"
#include "model/badges.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kChatSize = 16;
constexpr float kNewsSize = 18;
constexpr float kLineGap = 10;

/// Adds the labels of a title from left to right along its middle.
class TitleLine {
public:
    // Keeps a reference to the entry, so a title line must not outlive it.
    TitleLine(QWidget& entry, float y) : entry_(entry), y_(y) {}

    void put(const std::string& words, Color colour) {
        // Empty words, as vipOf gives for level 0, add no label and leave no gap.
        if (words.empty()) return;
        x_ = entry_.add<QLabel>(words, plain(kChatSize, colour).shadowed()).at(x_, y_, ANCHOR_LEFTCENTER).right();
    }

private:
    QWidget& entry_;
    float y_;
    float x_ = 0;
};

std::string vipOf(int level) {
    return level > 0 ? "VIP" + std::to_string(level) : std::string();
}

// A whisper from the player reads 你对, the receiver, 说; one to the player reads the sender's VIP
// mark, the sender, 对你说. Other lines read the channel in brackets, the VIP mark and the sender.
void drawTitle(QWidget& entry, const ChatPreview& line, float y) {
    TitleLine title(entry, y);
    if (line.whisper) {
        if (!line.fromPlayer) title.put(vipOf(line.vipLevel), COLOR_YELLOW);
        line.fromPlayer ? title.put("你对 ", line.color) : title.put(line.srcName, COLOR_WHITE);
        if (line.toPlayer) return title.put(" 对你说:", line.color);
        title.put(line.dstName, COLOR_WHITE);
        return title.put(" 说:", line.color);
    }
    title.put("【" + line.channelName + "】", line.color);
    title.put(vipOf(line.vipLevel), COLOR_YELLOW);
    title.put(line.srcName, line.color);
}

Node& linesArea(QWidget& strip) {
    // Past the strip the panel and the screen end: what would hang there is cut at its edge.
    return strip.add<ClipNode>(strip.size()).inside(ANCHOR_BOTTOMLEFT);
}

}  // namespace

void addRule(Node& parent, float width, Point centre) {
    auto& rule = parent.add<QImage>(Resource::RES_PANTAO_PLANT_XIAN).at(centre);
    // Squeezed along x only, so the rule keeps its thickness; a picture narrower than the place is
    // left as it is.
    if (rule.w() > width) rule.setScale(width / rule.w(), 1);
}

void drawChatLines(QWidget& strip) {
    const std::vector<ChatPreview>& lines = badges().latestChat;
    Node& area = linesArea(strip);
    float top = strip.h() - 4;
    const float titleHeight = kChatSize + 4;
    for (const ChatPreview& line : std::ranges::reverse_view(lines)) {
        if (top <= 0) break;
        auto words = make<QText>(line.chatMsg, strip.w() - 35, plain(kChatSize, COLOR_YELLOW).shadowed());
        // Packed first, because the entry's height is taken from the wrapped text.
        words->pack();
        // The words fill the bottom of the entry and the title the 20 above them: words 40 high
        // make an entry of 60, with the title's middle at 50, and the next entry starts 70 lower.
        auto& entry = area.add<QWidget>(strip.w(), words->h() + titleHeight).at(6, top, ANCHOR_TOPLEFT);
        entry.add(std::move(words)).at({}, ANCHOR_BOTTOMLEFT);
        drawTitle(entry, line, entry.h() - titleHeight / 2);
        top -= entry.h() + kLineGap;
    }
}

void drawNewsLines(QWidget& strip, const std::vector<std::string>& news) {
    Node& area = linesArea(strip);
    float top = strip.h() - 4;
    const size_t shown = std::min(news.size(), EscortState::kNewsShown);
    // Counts from the end: with five lines, back = 1 reads news[4]. The bound on shown keeps the
    // index from running below zero.
    for (size_t back = 1; back <= shown && top > 0; ++back) {
        auto text = make<QText>(news[news.size() - back], strip.w() - 12, plain(kNewsSize, COLOR_YELLOW).shadowed());
        text->pack();
        // In a strip 145 high the first line starts at 141; if it is 22 high, its rule lies at 115
        // and the next line starts at 109.
        top -= area.add(std::move(text)).at(6, top, ANCHOR_TOPLEFT).h() + 4;
        addRule(area, strip.w() - 12, {strip.w() / 2, top});
        top -= 6;
    }
}

}  // namespace velmoran
