/*
 * Gives QFlipNode a function that builds the picture of the plate for any rotation. makeFrame
 * chooses the front or the back by the angle, and wraps it in a holder with room to spare. The
 * function keeps its own copies of the type and number, so it does not depend on the constructor's
 * arguments living on.
 */
#include "ui/card.h"

#include "ui/image_number.h"

namespace velmoran {
namespace {

constexpr QFlipNode::Turn kTurn{.angle = {0, 180, 0}, .steps = 9};
/// Room for the edge that comes nearer.
constexpr float kHeadroom = 1.1f;
constexpr float kNumberScale = 13.0f / 23;
constexpr float kNumberRise = 13;

struct Plate {
    const TableText& front;
    const TableText& prize;
};

Plate plateOf(int type) {
    switch (type) {
        case Card::TYPE_GREEN: return {Resource::RES_JIANBAOGE_GREENPLATE, Resource::RES_JIANBAOGE_RESGREENPLATE};
        case Card::TYPE_BLUE: return {Resource::RES_JIANBAOGE_BLUEPLATE, Resource::RES_JIANBAOGE_RESBLUEPLATE};
        case Card::TYPE_PURPLE: return {Resource::RES_JIANBAOGE_PURPLEPLATE, Resource::RES_JIANBAOGE_RESPURPLEPLATE};
        default: return {Resource::RES_JIANBAOGE_ORANGEPLATE, Resource::RES_JIANBAOGE_RESORANGEPLATE};
    }
}

/// Mirrored, since the half turn mirrors it again.
Owned<QImage> makeBack(int type, std::optional<int> number) {
    auto back = make<QImage>(Resource::RES_JIANBAOGE_PLATEBG);
    back->add<QImage>(plateOf(type).prize).centered().setFlippedX(true);
    if (number) {
        // The negative x scale mirrors the digits, as the flip does for the prize picture, so that
        // both read the right way round once turned.
        auto& digits = back->add<QImageNumberMP26>(format("+%d", *number)).scale(-kNumberScale, kNumberScale).get();
        digits.setPos(back->w() / 2, digits.h() / 2 + kNumberRise);
    }
    return back;
}

Owned<Node> makeFrame(int type, std::optional<int> number, Vec3 rotation) {
    // At 80 degrees the front still shows, at 100 the back; the edge-on angles 90 and 270 count as
    // back.
    const bool showsBack = rotation.y >= 90 && rotation.y <= 270;
    Owned<QImage> face = showsBack ? makeBack(type, number) : make<QImage>(plateOf(type).front);
    // A face 200 high gets a holder of 220, and being centred has 10 to spare above and below.
    auto holder = make<QWidget>(face->w(), face->h() * kHeadroom);
    holder->add(std::move(face)).centered().setRotation3D(rotation);
    return holder;
}

}  // namespace

Card::Card(int type, std::optional<int> number)
    : QFlipNode([=](Vec3 rotation) { return makeFrame(type, number, rotation); }, kTurn,
                pictureSize(Resource::RES_JIANBAOGE_PLATEBG)) {}

}  // namespace velmoran
