#include <set>

#include "content/fonts.h"
#include "engine/engine.h"
#include "engine/fonts.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

class EngineFonts : public StageTest {
protected:
    /// Rasterises characters of the default font, each once, at that size, until `enough` says so or the font has
    /// no more of them; gives what it rasterised.
    std::vector<const Glyph*> glyphsAt(int pixels, const std::function<bool(const Glyph&)>& enough) {
        std::vector<const Glyph*> glyphs;
        for (char32_t character = next_; character < kLastCharacter; ++character) {
            if (!fonts.draws(face, character)) continue;
            const Glyph& glyph = fonts.glyph(face, character, pixels, 0);
            if (!glyph.page) continue;
            glyphs.push_back(&glyph);
            if (enough(glyph)) {
                next_ = character + 1;
                return glyphs;
            }
        }
        ADD_FAILURE() << "the font ran out of characters";
        return glyphs;
    }

    static constexpr char32_t kLastCharacter = 0x9FA5;

    Fonts& fonts = engine().fonts;
    Fonts::Face& face = fonts.face(SIMHEI_FONT);

private:
    char32_t next_ = 0x4E00;
};

TEST_F(EngineFonts, SmallTextBetweenTitlesFillsShelvesOfItsOwnHeight) {
    // One title to every forty small characters: on shelves as tall as the titles they would take two pages.
    std::set<const Texture*> pages;
    for (int round = 0; round < 60; ++round) {
        int count = 0;
        for (const Glyph* glyph : glyphsAt(12, [&](const Glyph&) { return ++count == 40; })) pages.insert(glyph->page);
        for (const Glyph* glyph : glyphsAt(48, [](const Glyph&) { return true; })) pages.insert(glyph->page);
    }
    EXPECT_EQ(pages.size(), 1U);
}

TEST_F(EngineFonts, APageAfterTheFirstIsSmallerYetTakesTheLargestCharacter) {
    const Texture* first = glyphsAt(40, [](const Glyph&) { return true; }).front()->page;
    const Texture* second = glyphsAt(40, [&](const Glyph& glyph) { return glyph.page != first; }).back()->page;
    EXPECT_EQ(first->pixelSize(), (Size{1024, 1024}));
    EXPECT_EQ(second->pixelSize(), (Size{1024, 256}));

    const Glyph& large = *glyphsAt(380, [](const Glyph&) { return true; }).front();
    EXPECT_NE(large.page, second);
    EXPECT_GE(large.page->pixelSize().height, large.box.size.height);
    // The rest of its page is not wasted.
    EXPECT_EQ(glyphsAt(40, [](const Glyph&) { return true; }).front()->page, large.page);
}

}  // namespace
}  // namespace velmoran
