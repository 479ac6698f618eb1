#pragma once

#include <vector>

#include "features/modes/arena/arena_data.h"
#include "ui/flip_card.h"
#include "ui/panel.h"

namespace velmoran {

class QButton;
class QImageNumber;

/// One opponent's card: the name, the figure, the challenge button and a strip with the rank and the level.
class ArenaCard : public QPanelText {
public:
    static constexpr Size kSize{146, 300};

    ArenaCard(const ArenaOpponent& opponent, int num);

    /// Shows or hides the gold frame of the chosen card.
    void setfocus(bool on);

    int num;
    int32_t jobId;
    int8_t sex;
    Handle<QButton> btn;
    /// The figure's area, which a tap on the card means.
    Handle<QWidget> clickRole;
    Handle<QPanelGoldMask> onfocus;

    /// The challenge button or the strip.
    Callback<> onChallenge;
    /// Anywhere else on the card.
    Callback<> onLook;
};

/// The row of opponents' cards, side by side, each a flip card with the opponent's rank on its back.
class DoushenTempleRoleBtn : public QWidget {
public:
    explicit DoushenTempleRoleBtn(const std::vector<ArenaOpponent>& opponents);

    /// Across the row's centre, from the first card's left edge.
    static float widthFor(size_t cards) { return static_cast<float>(cards) * ArenaCard::kSize.width; }

    void setBackRank(int index, int32_t rank);
    /// Takes touches, or lets none reach a card.
    void setCardsTouchable(bool touchable);

    std::vector<Handle<ArenaCard>> items;
    std::vector<Handle<QFlipCard>> card;
    std::vector<Handle<QImageNumber>> backRanks;
    int lastSelectedIndex = 1;
};

}  // namespace velmoran
