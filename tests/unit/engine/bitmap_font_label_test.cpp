#include "core/files.h"
#include "engine/bitmap_font_label.h"
#include "support/pixels.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

/// Three glyphs of 10 by 10 pixels side by side: A red, B green, C blue. B hangs 2 below the line's top; C is said
/// to lie on a second page, which the font does not name.
constexpr std::string_view kDescriptor =
    "info face=\"test font\" size=10\n"
    "common lineHeight=12 base=10 scaleW=30 scaleH=10 pages=1\r\n"
    "page id=0 file=\"page one.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=11 page=0\n"
    "char id=66   x=10 y=0 width=10 height=10 xoffset=1 yoffset=2 xadvance=12 page=0\n"
    "char id=67 x=20 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=1\n";

class BitmapFontLabels : public StageTest {
protected:
    BitmapFontLabels() {
        std::filesystem::create_directories(folder.path() / "fonts");
        savePicture(folder.path() / "fonts/page one.png", {"RGB"}, 10);
        EXPECT_TRUE(writeFileAtomically(folder.path() / "fonts/test.fnt", kDescriptor));
    }
};

TEST_F(BitmapFontLabels, EachCharacterShowsItsOwnPartOfThePageWhereTheFontPlacesIt) {
    auto& label = scene().add<BitmapFontLabel>("AB?C", "fonts/test.fnt").at(100, 100, ANCHOR_BOTTOMLEFT);
    // The unknown character takes no room; C takes its room, but has no page to be drawn from.
    EXPECT_EQ(label.size(), Size(33, 12));
    // A hangs from the line's top, B one further right and two lower; between and around them the background.
    EXPECT_EQ(colorsAt({{105, 103}, {105, 101}, {111, 105}, {117, 101}, {117, 108}, {117, 111}, {128, 105}}),
              "R..GG..");

    label.setString("B\nA");
    EXPECT_EQ(label.size(), Size(12, 24));
    EXPECT_EQ(colorsAt({{107, 115}, {105, 105}}), "GR");
}

TEST_F(BitmapFontLabels, ADescriptorThatIsNoFontShowsNothing) {
    const BitmapFont font = *BitmapFont::parse(kDescriptor, "fonts");
    EXPECT_EQ(font.pages.at(0), "fonts/page one.png");
    EXPECT_EQ(font.glyphs.at(U'B').offset, Point(1, 2));
    EXPECT_EQ(font.glyphs.size(), 3u);

    const std::vector<std::pair<std::string_view, std::string_view>> faults{
        {"no line height", "page id=0 file=a.png\nchar id=65 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"no character", "common lineHeight=12\npage id=0 file=a.png\n"},
        {"only characters out of shape",
         "common lineHeight=12\nchar id=65 x=-1 y=0 width=1 height=1 xadvance=1\nchar id=66 x=0 y=0 width=1\n"
         "char id=x67 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"no text", ""},
    };
    for (const auto& [fault, text] : faults) EXPECT_FALSE(BitmapFont::parse(text, "")) << fault;

    EXPECT_EQ(scene().add<BitmapFontLabel>("AB", "fonts/absent.fnt").get().size(), Size());
    EXPECT_EQ(log.takeFaults("fonts/absent.fnt"), 1);
}

}  // namespace
}  // namespace velmoran
