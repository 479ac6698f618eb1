/*
 * Draws the arena's row of opponents. For each one, DoushenTempleRoleBtn makes an ArenaCard and a
 * back with the rank and hands both to a flip card, keeping handles in items, card and backRanks
 * at the same index. A card decides nothing about a tap: the button and the strip pass it to
 * onChallenge, the rest of the card to onLook. Cards are numbered from 1, while the vectors count
 * from 0.
 */
#include "features/modes/arena/arena_cards.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/res_names.h"
#include "content/resource.h"
#include "content/strings.h"
#include "protocol/player_sync.h"
#include "ui/buttons.h"
#include "ui/image.h"
#include "ui/image_number.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/line.h"

namespace velmoran {
namespace {

constexpr Seconds kFlipTime = 0.5;
constexpr float kStripHeight = 52;
constexpr float kButtonRow = kStripHeight + 24;
constexpr float kNameRow = ArenaCard::kSize.height - 22;
constexpr Color kStrip{0, 0, 0, 170};

/// Jobs beyond the third look like the third; an unknown one like the first.
int shownJob(int32_t job) {
    return std::clamp<int32_t>(job, 1, 3);
}

// The number is handed out through the reference because the back itself soon goes to the flip
// card; setBackRank later changes the rank through that handle.
Owned<QWidget> makeBack(int32_t rank, Handle<QImageNumber>& number) {
    auto back = make<QImage>(Resource::RES_DOUSHEN_ROLE_BACK);
    back->add<QLabel>("排名", heading(24, COLOR_GOLD).outlined()).at(back->w() / 2, back->h() / 2 + 50);
    number = back->add<QImageNumberBigYellow>(std::to_string(rank)).at(back->w() / 2, back->h() / 2);
    return back;
}

}  // namespace

ArenaCard::ArenaCard(const ArenaOpponent& opponent, int index)
    : QPanelText(kSize), num(index), jobId(opponent.jobId), sex(opponent.sex) {
    auto& name = add<QLabel>(opponent.name, heading(20).outlined()).at(w() / 2, kNameRow);
    if (opponent.nameColor == nameBlinkState) name.setGlint(opponent.name);
    add<QLine>(w() - 20).at(w() / 2, kNameRow - 18);

    const float figureTop = kNameRow - 24;
    auto& figure = add<QImage>(getRoleResName(shownJob(opponent.jobId), opponent.sex)).get();
    // With the card 300 high, the figure's top is at 254; less 76 for the button row and 18 to
    // spare, that leaves 160.
    const float room = figureTop - kButtonRow - 18;
    // The smaller ratio fits the figure both ways and keeps its proportions: a picture of 260 by
    // 200 in a space of 130 by 160 gives 0.5 and 0.8, so 0.5 is taken. The test avoids dividing by
    // a width of zero.
    if (figure.w() > 0) figure.setScale(std::min((w() - 16) / figure.w(), room / figure.h()));
    figure.setAnchor(ANCHOR_TOPCENTER);
    figure.setPos(w() / 2, figureTop);

    // The figure's area: the upper seven tenths of the card above the button.
    auto& area = add<QWidget>(w() * 0.7F, (h() - kButtonRow) * 0.7F).at(w() / 2, h(), ANCHOR_TOPCENTER);
    clickRole = area;

    auto& button = add<QButtonNoBorder>(strings::doushen_beatHim).at(w() / 2 + 12, kStripHeight + 22);
    button.add<QImage>(Resource::RES_DOUSHEN_BAOJIAN).at(-8, button.h() / 2, ANCHOR_RIGHTCENTER);
    // The challenge is the button's alone: it is no tap on the card.
    button.setEnableTouch(true, true);
    button.setOnTouchEffect(Resource::RES_SOUND_GOTO_BATTLE);
    // The callback is read at the tap, so it may be set after the card is built; while it is
    // empty, a tap does nothing.
    button.onClicked = [this] {
        if (onChallenge) onChallenge();
    };
    btn = button;

    auto& strip = add<QLayer>(kStrip, Size{w() - 8, kStripHeight}).at(4, 4, ANCHOR_BOTTOMLEFT);
    strip.setEnableTouch(true, true);
    strip.setOnTouchEffect(Resource::RES_SOUND_GOTO_BATTLE);
    strip.onClicked = [this] {
        if (onChallenge) onChallenge();
    };
    const auto line = [&](std::string_view caption, int32_t value, float y) {
        strip.add<QLabel>(fmt::format("{}:{}", caption, value), plain(17, COLOR_YELLOW)).at(strip.w() / 2, y);
    };
    line(strings::doushen_chemistry, opponent.rank, kStripHeight * 0.72F);
    line(strings::doushen_AbstractUnit_Level, opponent.level, kStripHeight * 0.28F);

    onfocus = add<QPanelGoldMask>(kSize).z(10).at(0, 0, ANCHOR_BOTTOMLEFT);
    onfocus->setVisible(false);

    setEnableTouch(true);
    setDefaultEffect();
    onClicked = [this] {
        if (onLook) onLook();
    };
}

void ArenaCard::setfocus(bool on) {
    onfocus->setVisible(on);
}

DoushenTempleRoleBtn::DoushenTempleRoleBtn(const std::vector<ArenaOpponent>& opponents)
    : QWidget(Size{widthFor(opponents.size()), ArenaCard::kSize.height}) {
    for (size_t i = 0; i < opponents.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        auto body = make<ArenaCard>(opponents[i], index);
        // Taken while body still owns the card: the move into the flip card below leaves body
        // empty.
        items.emplace_back(*body);
        Handle<QImageNumber> rank;
        auto back = makeBack(opponents[i].rank, rank);
        backRanks.push_back(rank);
        // The middles lie half a card in, at 73, 219, 365 and so on, which fills the 730 that
        // widthFor gives for five cards.
        auto& flip = add<QFlipCard>(std::move(body), std::move(back), kFlipTime)
                         .at((static_cast<float>(i) + 0.5F) * ArenaCard::kSize.width, h() / 2, ANCHOR_CENTER);
        card.emplace_back(flip);
    }
}

void DoushenTempleRoleBtn::setBackRank(int index, int32_t rank) {
    // The index counts from 1, like ArenaCard::num; one outside the row is ignored.
    if (index < 1 || index > static_cast<int>(backRanks.size())) return;
    if (auto& number = backRanks[static_cast<size_t>(index - 1)]) number->setNumber(std::to_string(rank));
}

void DoushenTempleRoleBtn::setCardsTouchable(bool touchable) {
    for (Handle<ArenaCard>& item : items) {
        if (item) item->setEnableTouch(touchable);
    }
}

}  // namespace velmoran
