/*
 * Lays the card out from top to bottom in its constructor: the scaled picture with title, level
 * and button on it, the bonus panel under it, and then the needs of the next level. The positions
 * below the picture derive from its bottom edge, so a picture of other proportions moves them all.
 */
#include "features/companions/altar/shenshou_card.h"

#include <fmt/format.h>

#include "content/strings.h"
#include "ui/icon_label.h"
#include "ui/image.h"
#include "ui/panel.h"

namespace velmoran {
namespace {

constexpr float kTitleDrop = 5;
constexpr Size kButton{80, 30};
constexpr float kButtonRise = 8;
constexpr float kBonusHeight = 70;
constexpr float kLine = 26;

}  // namespace

ShenshouCard::ShenshouCard(Size size, const Data& data) : QWidget(size) {
    QImage& picture = add<QImage>(data.beast.background).at(w() / 2, h(), ANCHOR_TOPCENTER);
    // The picture fills the card's width and keeps its proportions. Since h() ignores the scale,
    // the next line multiplies by it: a 400 by 600 picture on a card 200 wide is shown 300 high.
    picture.setScale(w() / picture.w());
    const float pictureBottom = h() - picture.h() * picture.scaleY();
    QImage& title = add<QImage>(data.beast.title).at(4, h() - kTitleDrop, ANCHOR_TOPLEFT);
    add<QLabel>(fmt::format("{}{}", data.level, strings::fengshen_series), heading(20, COLOR_YELLOW).outlined())
        .at(title.right() + 4, title.centerY(), ANCHOR_LEFTCENTER);

    levelUp = add<QButton>(std::string_view{}, "点击升级", ButtonOptions{.faceSize = kButton})
                  .at(w() / 2, pictureBottom + kButtonRise + kButton.height / 2);

    QPanel& bonus =
        add<QPanel>(Resource::RES_SHENSHOU_DC, w(), kBonusHeight).at(w() / 2, pictureBottom, ANCHOR_TOPCENTER);
    const altar::Bonus amount = altar::bonusAt(data.beast, data.items, data.level);
    const LabelStyle yellow = plain(18, COLOR_YELLOW).outlined();
    // Two lines sit at about 48 and 21 in the panel's height of 70; a life line alone is centred
    // at 35.
    const float lifeY = data.beast.second ? kBonusHeight * 0.68f : kBonusHeight / 2;
    bonus.add<QLabel>(fmt::format("{}+{}", strings::fengshen_life, amount.life), yellow).at(w() / 2, lifeY);
    if (data.beast.second) {
        bonus.add<QLabel>(fmt::format("{}+{}", *data.beast.second, amount.second), yellow)
            .at(w() / 2, kBonusHeight * 0.3f);
    }

    // At the last level there is nothing more to take.
    const auto next = altar::nextLevel(data.rows, data.level);
    if (!next) return;
    // The three lines of needs are centred 89, 115 and 141 below the picture: 70 for the panel,
    // half a line and a margin of 6, then one line of 26 each.
    const float needs = pictureBottom - kBonusHeight - kLine / 2 - 6;
    add<QLabel>(strings::shenshou_xuyao, plain(18, COLOR_TITLE).outlined()).at(w() / 2, needs);
    add<QShouhunLabel>(fmt::format("{} {}", strings::shenshou_shouhun, next->numenSoul)).at(w() / 2, needs - kLine);
    add<QLabel>(fmt::format("{}{}{}", strings::shenshou_role, next->playerLevel, strings::fengshen_series),
                plain(18).outlined())
        .at(w() / 2, needs - kLine * 2);
}

}  // namespace velmoran
