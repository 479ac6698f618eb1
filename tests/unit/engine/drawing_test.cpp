/*
 * Builds small scenes, renders them and compares sampled pixels with letters, one for each point
 * and a dot where nothing shows. The fixture writes a picture with four differently coloured
 * quarters, so a flip, a turn, a crop or a clip each changes the four-letter reading in its own
 * way. One helper puts that picture on stage and another reads it back. Tests of actions move time
 * on through the robot and sample the stage part of the way through.
 */
#include <gmock/gmock.h>

#include "engine/actions.h"
#include "engine/atlas_label.h"
#include "engine/clip_node.h"
#include "engine/color_layer.h"
#include "engine/director.h"
#include "engine/grid_node.h"
#include "engine/nine_slice.h"
#include "engine/render_texture.h"
#include "engine/texture_cache.h"
#include "support/pixels.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

/// Four blocks: red and green above, blue and white below.
constexpr const char* kBlocks = "blocks.pvr.ccz";

class EngineDrawing : public StageTest {
protected:
    // Each letter becomes a cell of 40 pixels, so the file is 80 pixels across; the @2x in its
    // name halves that to the 40 units the tests count on.
    EngineDrawing() { savePicture(folder / "blocks@2x.pvr.ccz", {"RG", "BW"}, 40); }

    /// Forty units a side, with its bottom left there.
    static Sprite& blocksAt(Node& parent, Point place) {
        return parent.add<Sprite>(kBlocks).at(place, ANCHOR_BOTTOMLEFT);
    }
    /// The letters of the four blocks' places, in reading order.
    static std::string blocksSeenAt(Point place) {
        return colorsAt({place + Point{10, 30}, place + Point{30, 30}, place + Point{10, 10}, place + Point{30, 10}});
    }
};

TEST_F(EngineDrawing, ASpriteFlipsTurnsCropsAndGreysReversibly) {
    Sprite& sprite = scene().add<Sprite>(kBlocks).at(20, 20);
    EXPECT_EQ(sprite.size(), Size(40, 40));
    EXPECT_EQ(blocksSeenAt({}), "RGBW");
    sprite.setFlippedX(true);
    EXPECT_EQ(blocksSeenAt({}), "GRWB");
    sprite.setFlippedY(true);
    sprite.setRotation(90);
    // Both flips turn RG over BW into WB over GR. A clockwise quarter turn then brings the left
    // column to the top, bottom letter first: GW over RB.
    EXPECT_EQ(blocksSeenAt({}), "GWRB");

    sprite.setTextureRect({{20, 0}, {20, 20}});
    sprite.setGrey(true);
    EXPECT_EQ(pixelAt({20, 20}), (Color{149, 149, 149}));
    sprite.setGrey(false);
    // The crop also shrinks the sprite to 20 units about its centre, from 10 to 30, so 35 lies
    // outside it.
    EXPECT_EQ(colorsAt({{20, 20}, {35, 20}}), "G.");
}

TEST_F(EngineDrawing, ChildrenDrawByZThenArrivalAndNegativeOnesBehind) {
    Node& parent = scene().add<ColorLayer>(colorOf('W'), Size{30, 9}).get();
    parent.add<ColorLayer>(colorOf('R'), Size{10, 9}).z(1'000'000'000);
    parent.add<ColorLayer>(colorOf('R'), Size{20, 9});
    parent.add<ColorLayer>(colorOf('G'), Size{20, 9});
    parent.add<ColorLayer>(colorOf('B'), Size{40, 9}).z(-1);
    // At 5 the huge z wins although that layer arrived first; at 15 green covers the red that came
    // before it; at 25 the parent hides the child with z -1, which shows only past the parent's
    // width of 30.
    EXPECT_EQ(colorsAt({{5, 5}, {15, 5}, {25, 5}, {35, 5}}), "RGWB");
}

TEST_F(EngineDrawing, OpacityAndTintReachChildrenOnlyOnRequest) {
    Node& parent = scene().add<Node>().opacity(51).get();
    parent.setTint(colorOf('R'));
    // The layer is a grandchild, and the node between asks for nothing itself, yet must pass on
    // what the parent hands down. Opacity 51 of 255 is a fifth, so white over black reads 51.
    parent.add<Node>()->add<ColorLayer>(kWhite);
    EXPECT_EQ(pixelAt({5, 5}), kWhite);
    parent.setCascadeOpacity(true);
    EXPECT_EQ(pixelAt({5, 5}), (Color{51, 51, 51}));
    parent.setCascadeTint(true);
    EXPECT_EQ(pixelAt({5, 5}), (Color{51, 0, 0}));
}

TEST_F(EngineDrawing, ANineSliceKeepsItsCornersUnlessItIsTooSmall) {
    savePicture(folder / "frame.png", {"RGR", "BWB", "RGG"}, 10);
    Node& frame = scene().add<NineSlice>("frame.png", Size{200, 100}).at(0, 0, ANCHOR_BOTTOMLEFT);
    // Stretching the whole picture would make a cell 66 wide and 33 high, and the second and third
    // points would still be red. They reach the green and blue edges only if the corners keep
    // their 10.
    EXPECT_EQ(colorsAt({{7, 93}, {25, 93}, {7, 75}, {100, 50}, {193, 7}}), "RGBWG");
    frame.setSize(10, 10);
    EXPECT_EQ(colorsAt({{2, 2}, {7, 2}, {12, 2}}), "RG.");
}

TEST_F(EngineDrawing, FramesAndDigitsShowTheirPictures) {
    savePicture(folder / "digits.png", {"RGB"}, 10);
    scene().add<AtlasLabel>("20?1", "digits.png", Size{10, 10}).at(0, 100, ANCHOR_BOTTOMLEFT);
    EXPECT_EQ(colorsAt({{5, 105}, {15, 105}, {25, 105}, {35, 105}}), "BR.G");

    Sprite& sprite = blocksAt(scene(), {});
    sprite.runAction(act::frames(1, {kBlocks, "digits.png"}));
    EXPECT_EQ((robot.wait(0.6), sprite.picture()), "digits.png");
    EXPECT_EQ((robot.wait(0.4), sprite.picture()), kBlocks);
}

TEST_F(EngineDrawing, AMissingPictureLogsOnceAndTheCacheDropsOnlyWhatIsUnused) {
    scene().add<Sprite>("absent.png").at(0, 0, ANCHOR_BOTTOMLEFT);
    scene().add<Sprite>("absent.png")->setGrey(true);
    EXPECT_EQ(log.takeFaults("absent.png"), 1);
    EXPECT_NE(pixelAt({28, 28}), kBlack);

    // Weak pointers watch both textures without keeping them alive. The sprites still use the
    // first; nothing on stage shows the second.
    const std::weak_ptr shown = engine().textures.get("absent.png");
    const std::weak_ptr unused = engine().textures.get(kBlocks);
    engine().textures.dropUnused();
    EXPECT_EQ(engine().textures.get("absent.png"), shown.lock());
    EXPECT_TRUE(unused.expired());
}

TEST_F(EngineDrawing, ClipsNestAndEndWithTheirNode) {
    Node& outer = scene().add<ClipNode>(Size{20, 40}).get();
    blocksAt(outer.add<ClipNode>(Size{40, 20}).get(), {});
    // This clip has no area in common with the outer one. The layer inside it, moved back over the
    // blocks, would hide them if an empty overlap were taken for no clip at all.
    outer.add<ClipNode>(Size{9, 9}).at(500, 500).add<ColorLayer>(kWhite).at(-500, -500);
    blocksAt(scene(), {100, 0});
    EXPECT_EQ(blocksSeenAt({}), "..B.");
    EXPECT_EQ(blocksSeenAt({100, 0}), "RGBW");
}

TEST_F(EngineDrawing, AStencilKeepsItsInsideOrItsOutsideAlsoWithinAClip) {
    savePicture(folder / "stencil.png", {"W ", " W"}, 20);
    for (const auto& [keep, seen] :
         {std::pair{StencilNode::Keep::Inside, "R..W"}, {StencilNode::Keep::Outside, ".GB."}}) {
        Node& clip = scene().add<ClipNode>(Size{40, 40}).at(100, 100);
        blocksAt(clip.add<StencilNode>(make<Sprite>("stencil.png"), keep).at(20, 20), {-20, -20});
        EXPECT_EQ(blocksSeenAt({100, 100}), seen);
        clip.removeFromParent();
    }
}

TEST_F(EngineDrawing, ARenderedTextureShowsTheNodeUpright) {
    const Owned<Node> source = make<Node>();
    // Only the upper half is let through, so a picture or a clip turned upside down on its way
    // into the texture would change the letters.
    blocksAt(source->add<ClipNode>(Size{40, 20}).at(0, 20), {0, -20});
    scene().add<Sprite>().at(0, 0, ANCHOR_BOTTOMLEFT).setTexture(renderToTexture(*source, {40, 40}));
    EXPECT_EQ(blocksSeenAt({}), "RG..");
}

TEST_F(EngineDrawing, ATurnInPerspectiveMakesOneEdgeTallerAndThenShowsTheBack) {
    Node& card = scene().add<Sprite>(kBlocks).scale(10).at(500, 300);
    card.runAction(act::orbit(3, 0, 180));
    robot.wait(1);
    // A third of the 180 degrees is done. The flat card ends at y 500, so red at 510 shows that
    // the left edge has grown, and the gap at 490 that the right one has shrunk.
    EXPECT_EQ(colorsAt({{410, 510}, {575, 490}, {575, 450}}), "R.G");
    robot.wait(2);
    EXPECT_EQ(blocksSeenAt({480, 280}), "GRWB");
}

TEST_F(EngineDrawing, GridEffectsBeginWhereTheyShouldAndLeaveNothing) {
    const struct {
        Action effect;
        const char* underWay;
    } rows[] = {{act::pageTurn(1, 16, 16), "RGB."}, {act::fadeOutTiles(1, 16, 16), "R.BW"}};
    for (const auto& [effect, underWay] : rows) {
        GridNode& grid = scene().add<GridNode>().at(0, 100);
        grid.setSize(400, 400);
        blocksAt(grid, {}).setScale(10);
        const auto corners = [] { return colorsAt({{37, 463}, {363, 463}, {37, 137}, {363, 137}}); };
        grid.runAction(effect);
        EXPECT_EQ((robot.wait(0.3), corners()), underWay);
        EXPECT_EQ((robot.wait(0.7), corners()), "....");
        // The finished effect leaves its warp on the grid, so the picture stays hidden until this
        // call.
        grid.clearWarp();
        EXPECT_EQ(corners(), "RGBW");
        grid.removeFromParent();
    }
}

TEST_F(EngineDrawing, AShakenGridChangesEveryStepAndDoesNotTear) {
    GridNode& grid = scene().add<GridNode>().get();
    grid.add<ColorLayer>(kWhite);
    grid.runAction(act::shakeGrid(1, 8, 8, 5));
    const Bitmap first = (robot.step(), engine().screenshot());
    EXPECT_NE(first.pixels, (robot.step(), engine().screenshot().pixels));
    // A tear between two cells would show as a dark pixel in this row. Both ends are left out
    // because the shaken border itself moves there.
    for (int x = 20; x < 1100; ++x) ASSERT_GT(pixelAt({x, 300}, first).r, 240) << x;
}

TEST_F(EngineDrawing, AFadeDarkensTheScene) {
    scene().add<ColorLayer>(kWhite);
    engine().director.replaceScene(make<Scene>(), 1);
    robot.wait(0.25);
    EXPECT_NEAR(pixelAt({5, 5}).r, 128, 2);
}

TEST_F(EngineDrawing, ANodeThatThrowsSpoilsNothingElse) {
    struct Faulty : Node {
        void draw(Canvas&, const Brush&) override { throw std::runtime_error("boom"); }
    };
    // The exception passes through a stencil and a clip of 9 by 9. If either stayed in force, the
    // blocks drawn next at (100, 100) would be cut away.
    scene().add<ClipNode>(Size{9, 9})->add<StencilNode>(make<Sprite>(kBlocks))->add<Faulty>();
    blocksAt(scene(), {100, 100});
    EXPECT_EQ(blocksSeenAt({100, 100}), "RGBW");
    EXPECT_EQ(log.takeFaults("boom"), 1);
}

}  // namespace
}  // namespace velmoran
