/*
 * Builds packed pictures byte by byte and checks that PackedPicture::read and the texture cache
 * agree with the ordinary PNG route. The helpers feed one another: packedFrom turns a bitmap into
 * runs and premultiplied colors, and packed lays these out, deflates them and puts the header in
 * front. Tests write the result to the stage's temporary folder, then either read it back directly
 * or draw sprites and compare screenshots. A packed file stands beside its PNG under the same name
 * with the extension .pixels.
 */
#include <functional>

#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/packed_picture.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "support/pixels.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

// A stretch of pixels in row order: first `clear` transparent ones, then `solid` ones whose colors
// are taken in turn from the list that follows the runs.
struct Run {
    uint32_t clear = 0;
    uint32_t solid = 0;
};

// Appends four bytes whatever the value, lowest first, so 258 becomes 2, 1, 0, 0.
void putLittleEndian(std::string& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(char(value >> shift));
}

/// A packed picture as the package builder writes it; `bodySize` may lie about the body.
std::string packed(uint32_t width, uint32_t height, const std::vector<Run>& runs, const std::vector<Color>& solid,
                   std::optional<uint32_t> bodySize = {}) {
    // The body is the runs at eight bytes apiece, then the raw memory of the colors, so the layout
    // of Color is part of the file format.
    std::string body;
    for (const Run& run : runs) putLittleEndian(body, run.clear), putLittleEndian(body, run.solid);
    body.append(reinterpret_cast<const char*>(solid.data()), solid.size() * sizeof(Color));
    std::string deflated(compressBound(body.size()), '\0');
    // compress reads `size` as the room available and overwrites it with the length used, which is
    // why the buffer is cut to `size` afterwards.
    uLongf size = deflated.size();
    compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
             body.size());
    deflated.resize(size);
    std::string file = "VPX1";
    // The header stays outside the deflated part: the mark, then width, height, number of runs and
    // the size of the body before deflating.
    for (const uint32_t value : {width, height, uint32_t(runs.size()), bodySize.value_or(uint32_t(body.size()))}) {
        putLittleEndian(file, value);
    }
    return file + deflated;
}

/// The packed form of a picture, as the package builder makes it.
std::string packedFrom(const Bitmap& bitmap) {
    // Clear pixels after the last solid one get no run. Two clear pixels, three solid and four
    // clear give the single run {2, 3}, and a wholly clear bitmap gives no runs and no colors.
    std::vector<Run> runs;
    std::vector<Color> solid;
    uint32_t clear = 0;
    for (const Color& pixel : bitmap.pixels) {
        if (pixel.a == 0) {
            ++clear;
            continue;
        }
        // A new run opens when a gap has just ended, or at the first solid pixel even with no gap
        // before it; without the second test, back() would be called on an empty list. The
        // exchange also resets the gap count for the next run.
        if (clear > 0 || runs.empty()) runs.push_back({std::exchange(clear, 0), 0});
        ++runs.back().solid;
        solid.push_back(pixel.premultiplied());
    }
    return packed(bitmap.width, bitmap.height, runs, solid);
}

class PackedPictures : public StageTest {};

// The runs cover 1 + 2 + 2 + 1 = 6 pixels, the whole of 3 by 2. Solid pixels land at indexes 1, 2
// and 5, so the solid part starts at column 1 and is two columns wide and two rows high.
TEST_F(PackedPictures, TheRunsFillThePictureAndLeaveTheRestClear) {
    const Color half{64, 0, 0, 128};
    ASSERT_TRUE(writeFileAtomically(folder / "a.pixels", packed(3, 2, {{1, 2}, {2, 1}}, {kWhite, half, kBlack})));
    const auto picture = PackedPicture::read(folder / "a.pixels");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->solid, (Rect{{1, 0}, {2, 2}}));
    EXPECT_THAT(std::vector(picture->pixels.get(), picture->pixels.get() + 6),
                testing::ElementsAre(kTransparent, kWhite, half, kTransparent, kTransparent, kBlack));
}

TEST_F(PackedPictures, AnUnsoundFileIsRefused) {
    const std::vector<Color> two{kWhite, kWhite};
    std::string truncated = packed(2, 1, {{0, 2}}, two);
    // The missing three bytes come from the end of the deflated stream, so the header is still
    // whole and the fault shows up in the body.
    truncated.resize(truncated.size() - 3);
    // Apart from the last, the cases start from a well-formed file and spoil one thing. For
    // example, {1, 2} needs three pixels where the picture has two, while {0, 1} uses one of the
    // two stored colors and leaves one over.
    const std::vector<std::pair<std::string_view, std::string>> cases{
        {"another kind of file", "\x89PNG" + packed(2, 1, {{0, 2}}, two).substr(4)},
        {"a cut body", truncated},
        {"a body that is not what it says", packed(2, 1, {{0, 2}}, two, 12)},
        {"runs past the picture", packed(2, 1, {{1, 2}}, two)},
        {"more solid pixels than runs take", packed(3, 1, {{0, 1}}, two)},
        {"no width", packed(0, 1, {}, {})},
        {"a side too long to be true", packed(1u << 20, 1u << 20, {{0, 2}}, two)},
        {"only a header", "VPX1"},
    };
    for (const auto& [fault, content] : cases) {
        ASSERT_TRUE(writeFileAtomically(folder / "bad.pixels", content));
        EXPECT_FALSE(PackedPicture::read(folder / "bad.pixels")) << fault;
    }
    EXPECT_FALSE(PackedPicture::read(folder / "absent.pixels"));
}

TEST_F(PackedPictures, ThePackageFormsHoldTheirPicturesPixelForPixel) {
    const Path login = runtime().files.packageFolder() / "quelmaraUI/login";
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(login)) {
        if (entry.path().extension() != ".pixels") continue;
        const auto picture = PackedPicture::read(entry.path());
        const auto png = Bitmap::load(Path(entry.path()).replace_extension(".png"));
        // Both must have loaded, and have equal sizes, before the loop below uses one index for
        // the two pixel arrays.
        ASSERT_TRUE(picture && png) << entry.path().filename();
        ASSERT_EQ(std::pair(picture->width, picture->height), std::pair(png->width, png->height));
        for (size_t index = 0; index < png->pixels.size(); ++index) {
            const Color pixel = png->pixels[index];
            // A PNG may keep a color under a fully clear pixel, but the packed form has no place
            // for it, so such pixels are expected to be plain transparent.
            const Color expected = pixel.a == 0 ? kTransparent : pixel.premultiplied();
            ASSERT_EQ(picture->pixels[index], expected) << entry.path().filename() << " at " << index;
        }
        ++compared;
    }
    // Guards against a folder without packed pictures, where the loop would compare nothing and
    // the test would still pass.
    EXPECT_GE(compared, 3);
}

// The PNG and its packed form differ in color on purpose, so the color on the screen tells which
// of the two was drawn. A packed file that cannot be read falls back to the PNG, as the green
// sprite shows.
TEST_F(PackedPictures, TheCacheShowsTheFormBesideAPictureButGreysThePictureItself) {
    savePicture(folder / "sign.png", {"R"}, 20);
    ASSERT_TRUE(
        writeFileAtomically(folder / "sign.pixels", packed(20, 20, {{0, 400}}, std::vector(400, colorOf('B')))));
    savePicture(folder / "broken.png", {"G"}, 20);
    ASSERT_TRUE(writeFileAtomically(folder / "broken.pixels", "VPX1"));
    scene().add<Sprite>("sign.png").at(0, 0, ANCHOR_BOTTOMLEFT);
    scene().add<Sprite>("sign.png").at(40, 0, ANCHOR_BOTTOMLEFT).setGrey(true);
    scene().add<Sprite>("broken.png").at(80, 0, ANCHOR_BOTTOMLEFT);
    const Bitmap screen = engine().screenshot();
    EXPECT_EQ(letterOf(pixelAt({10, 10}, screen)), 'B');
    // Red greyed, as the picture's own colours give it.
    EXPECT_EQ(pixelAt({50, 10}, screen), (Color{76, 76, 76}));
    EXPECT_EQ(letterOf(pixelAt({90, 10}, screen)), 'G');
}

TEST_F(PackedPictures, LeavingOutTheClearBorderChangesNoPixelHoweverThePictureIsShown) {
    // Sixteen cells of 10 pixels make a 40 by 40 picture with a clear border 10 wide around the
    // colored middle.
    savePicture(folder / "framed.png", {"    ", " RG ", " BW ", "    "}, 10);
    std::filesystem::copy_file(folder / "framed.png", folder / "plain.png");
    ASSERT_TRUE(writeFileAtomically(folder / "framed.pixels", packedFrom(*Bitmap::load(folder / "framed.png"))));
    // These two checks make sure that one texture is really trimmed and the other is not;
    // otherwise the comparisons below would hold for nothing.
    ASSERT_NE(engine().textures.get("framed.png")->solidPart(), kWholeTexture);
    ASSERT_EQ(engine().textures.get("plain.png")->solidPart(), kWholeTexture);

    struct Way {
        std::string_view name;
        std::function<void(Sprite&)> shown;
        // False when this way of showing the picture must leave the screen as blank as before.
        bool seen = true;
    };
    const std::vector<Way> ways{
        {"as it is", [](Sprite&) {}},
        {"mirrored", [](Sprite& sprite) { sprite.setFlippedX(true), sprite.setFlippedY(true); }},
        {"turned and shrunk", [](Sprite& sprite) { sprite.setRotation(33), sprite.setScale(0.37f, 0.8f); }},
        {"grown", [](Sprite& sprite) { sprite.setScale(3.3f); }},
        {"cropped across its border",
         [](Sprite& sprite) {
             // Takes columns 4 to 17 and rows 6 to 36, so the cut holds some of the border and
             // some of the colored middle.
             sprite.setTextureRect({{4, 6}, {13, 30}});
         }},
        {"cropped to its border alone",
         [](Sprite& sprite) {
             // Eight rows fit within the border of 10, so nothing colored is left to draw.
             sprite.setTextureRect({{0, 0}, {40, 8}});
         },
         false},
        {"half seen", [](Sprite& sprite) { sprite.setOpacity(99); }},
    };
    const Bitmap blank = engine().screenshot();
    for (const auto& [way, shown, seen] : ways) {
        std::vector<Bitmap> screens;
        for (const char* picture : {"framed.png", "plain.png"}) {
            // The fractional place puts the picture's edges between screen pixels, where a shift
            // caused by trimming would show.
            Sprite& sprite = scene().add<Sprite>(picture).at(101.3f, 77.6f);
            shown(sprite);
            screens.push_back(engine().screenshot());
            // Without this the second screenshot would hold both sprites.
            sprite.removeFromParent();
        }
        EXPECT_TRUE(screens[0].pixels == screens[1].pixels) << way;
        // Two empty screens would also be equal, so this makes sure the picture was really drawn,
        // or really not.
        EXPECT_EQ(screens[1].pixels != blank.pixels, seen) << way;
    }
}

}  // namespace
}  // namespace velmoran
