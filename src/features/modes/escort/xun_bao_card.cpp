/*
 * Stacks one card from pictures, a dark veil and two text lines, and lights it by swapping two
 * children that share depth 1. The lit ground and the veil are exclusive: setHighlighted shows one
 * and hides the other. The constructor hides the lit ground, so a card starts veiled until it is
 * highlighted.
 */
#include "features/modes/escort/xun_bao_card.h"

#include "content/amount.h"
#include "model/escort.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr uint8_t kVeil = 120;

std::string_view pictureOf(TreasureQuality quality) {
    switch (quality) {
        case TreasureQuality::Fu: return Resource::RES_XUNBAO_FU;
        case TreasureQuality::Lu: return Resource::RES_XUNBAO_LU;
        case TreasureQuality::Shou: return Resource::RES_XUNBAO_SHOU;
        case TreasureQuality::Xi: return Resource::RES_XUNBAO_XI;
        // Any value but the four above lands here, so every card gets a picture.
        default: return Resource::RES_XUNBAO_CAI;
    }
}

}  // namespace

XunBaoCard::XunBaoCard(TreasureQuality quality, int32_t reward) : QWidget(kSize) {
    // Ground pictures count from 1, so the quality with value 0 takes picture 1.
    const int number = static_cast<int>(quality) + 1;
    add<QImage>(Resource::RES_PANTAO_PLANT_ZHONGDITU(number)).at(middle());
    bg_ = add<QImage>(Resource::RES_PANTAO_PLANT_ZHONGDITUSMALL).z(1).at(middle());
    bg_->setVisible(false);
    // The veil darkens the card's ground only: the treasure and its reward stay clear on every card.
    auto& veil = add<QLayer>(kBlack.withAlpha(kVeil), size()).z(1).get();
    // Anchored at the card's own corner, a layer of the card's size covers it exactly.
    veil.setAnchor(ANCHOR_BOTTOMLEFT);
    veil.setPos({});
    veil_ = veil;
    add<QImage>(pictureOf(quality)).z(2).at(w() / 2, h() * 0.6f);
    const Color colour = treasureColor(quality);
    // Above the card's stars.
    add<QLabel>(strings::xunbao_tongQian(returnResNum(reward)), plain(18, colour).shadowed()).z(2).at(w() / 2, 54);
    add<QLabel>(strings::xunbao_carryReward, plain(18, colour).shadowed()).z(2).at(w() / 2, 78);
}

void XunBaoCard::setHighlighted(bool on) {
    bg_->setVisible(on);
    veil_->setVisible(!on);
}

}  // namespace velmoran
