// Text that the server passes on from other players and from its own writers, laid out in each of the three markups:
// rich text, chat lines and the bodies of the message box.

#include <cmath>
#include <cstdlib>

#include "engine/fonts.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/mail/information_layer.h"
#include "offscreen.h"
#include "ui/text.h"
#include "ui/toolkit.h"
#include "ui/widget.h"

using namespace velmoran;

namespace {

constexpr float kFontSize = 20;
constexpr float kWidth = 400;

struct World {
    Offscreen offscreen;
    Toolkit toolkit;
};

World* world = nullptr;

void require(bool sound) {
    if (!sound) std::abort();
}

void layOutChat(std::string_view text) {
    const ChatMetrics metrics{
        .textWidth = [](std::string_view words) { return textWidth(words, kDefaultFont, kFontSize); },
        .textHeight = lineHeight(kFontSize) + 4,
        .richHeight = [](std::string_view rich, float width) { return QText(rich, width, plain(kFontSize)).h(); }};
    const std::vector<ChatSegment> segments = parseChatText(text);
    const ChatLayout layout = layoutChat(segments, kWidth, metrics);
    for (const ChatPiece& piece : layout.pieces) {
        require(piece.segment < segments.size() && piece.line >= 0 && piece.line < std::ssize(layout.lineHeights));
        require(std::isfinite(piece.x) && piece.x >= 0 && std::isfinite(piece.width));
        // Nothing hangs past the row: no glyph, icon or emoticon is wider than it.
        require(piece.x + piece.width <= kWidth + 0.5f);
    }
    require(std::isfinite(layout.height()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world = new World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = textOf(data, size);
    parseMarkup(text, true);
    auto& rich = runningScene().add<QText>(text, kWidth, plain(kFontSize)).at(0, 600, ANCHOR_TOPLEFT);
    // A closing mark may hang past the end of a full line, but nothing more.
    require(std::isfinite(rich.h()) && rich.w() <= kWidth + kFontSize);
    layOutChat(text);
    auto& body = runningScene().add<QWidget>().at(0, 600);
    require(std::isfinite(makeContext(body, text, kFontSize, std::nullopt, kWidth)));

    rich.removeFromParent();
    body.removeFromParent();
    engine().step();
    return 0;
}
