/*
 * Measures text in two ways: by the size a label reports, and by the box around the pixels it
 * leaves in a screenshot. Giving glyph, outline and shadow different colours lets one colour
 * channel single out a part. Label sizes are in units and the same at both densities, while pixel
 * distances are multiplied by the density.
 */
#include "content/fonts.h"
#include "engine/label.h"
#include "support/pixels.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

/// The box, in pixels from the top left, around all that shows in one channel.
Rect inkOf(const Bitmap& screen, uint8_t Color::*channel) {
    // The box starts inside out, so the first pixel found sets both corners. If nothing shows it
    // stays that way, with `low` beyond `high`.
    Point low{screen.width, screen.height};
    Point high;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 600; ++x) {
            if (screen.at(x, y).*channel < 100) continue;
            low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
            high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
        }
    }
    return Rect::between(low, high);
}

/// At densities 1 and 2.
class EngineLabel : public testing::WithParamInterface<int>, public StageTest {
protected:
    EngineLabel() : StageTest("engine", STD_DESIGN_SIZE * GetParam()) {}

    static Bitmap shot(std::string_view text, const TextStyle& style) {
        scene().removeAllChildren();
        scene().add<Label>(text, style).at(20, winSize().height - 20, ANCHOR_TOPLEFT);
        return engine().screenshot();
    }
};

TEST_P(EngineLabel, AnOutlineSurroundsItsGlyphEvenlyAndAllShareTheBaseline) {
    for (const char* font : {SIMHEI_FONT, PANGWA_FONT}) {
        const TextStyle style{.font = font, .size = 40, .outlineWidth = 3, .outlineColor = colorOf('R')};
        for (const char* text : {"国", "j", "。", "Å"}) {
            const Bitmap screen = shot(text, style);
            // The outline has no green, so green finds the glyph alone, while red finds glyph and
            // outline together. An outline of 3 on both sides adds 6 units to the height.
            const Rect body = inkOf(screen, &Color::g);
            const Rect ring = inkOf(screen, &Color::r);
            EXPECT_LE((ring.center() - body.center()).length(), 1) << font << text;
            EXPECT_NEAR(ring.size.height - body.size.height, 6 * GetParam(), 1) << font << text;
        }
        EXPECT_NEAR(inkOf(shot("Å", style), &Color::g).top(), inkOf(shot("A", style), &Color::g).top(), 1) << font;
    }
}

TEST_P(EngineLabel, WrapsAlignsAndCastsAShadowWithASizeThatIsRightAtOnce) {
    Label& label = scene().add<Label>("天地玄黄宇").get();
    EXPECT_EQ(label.size(), Size(100, lineHeight(20)));
    label.setWrapWidth(50);
    // Two characters of 20 fit into 50, so five need three lines. The width is the wrap width, not
    // the 40 in use.
    EXPECT_EQ(label.size(), Size(50, 3 * lineHeight(20)));
    label.setString("天\n地");
    EXPECT_EQ(label.h(), 2 * lineHeight(20));
    // One closing mark hangs at the end of a full line; a second begins the next.
    label.setString("天地，玄黄。。");
    EXPECT_EQ(label.h(), 3 * lineHeight(20));
    // A number moves down whole, unless it is longer than a line.
    label.setString("天1234天");
    EXPECT_EQ(label.h(), 3 * lineHeight(20));
    label.setString("1234567890");
    EXPECT_GT(label.h(), lineHeight(20));

    TextStyle style{.color = colorOf('G'), .shadowOffset = {30, -20}, .shadowColor = colorOf('R'), .wrapWidth = 120};
    // shot() empties the scene, so `label` must not be used from here on.
    const Point left = inkOf(shot("国", style), &Color::g).origin;
    style.align = Align::Right;
    const Bitmap screen = shot("国", style);
    // Aligned right, a glyph of 20 in a width of 120 moves by 100. The shadow lies 30 further on
    // and 20 lower, which is plus 20 here because rows count downwards.
    EXPECT_EQ(inkOf(screen, &Color::g).origin, left + Point(100, 0) * GetParam());
    EXPECT_EQ(inkOf(screen, &Color::r).origin, left + Point(130, 20) * GetParam());

    shot("\U0010FFFD\U0010FFFD", {});
    EXPECT_EQ(log.takeFaults("missing glyph"), 1);
}

INSTANTIATE_TEST_SUITE_P(Density, EngineLabel, testing::Values(1, 2));

}  // namespace
}  // namespace velmoran
