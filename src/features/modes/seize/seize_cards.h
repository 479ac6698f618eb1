#pragma once

#include <optional>
#include <vector>

#include "ui/layer.h"

namespace velmoran {

class QButton;
class QFlipCard;
class QIconLabel;
class QLabel;
class SeizeTreasure;

/// The card game after a win: five prizes face up, shuffled face down at the start, then peeked at for free and
/// flipped for premium currency, as far as the VIP privileges allow. The back button ends it.
class SeizeCardGame : public QLayer {
public:
    static constexpr float kCardWidth = 140;
    static constexpr float kSpacing = kCardWidth + 30;

    explicit SeizeCardGame(SeizeTreasure& window);

    void cardPeekResponse();
    void cardFlipResponse();
    void cardFlipMaxTypeAni(int position, int8_t tag);

    /// True while free peeks remain.
    std::optional<bool> isPeek() const { return isPeek_; }
    bool shown() const;

private:
    struct Card {
        Handle<QFlipCard> flip;
        Handle<QLabel> itemName;
        Handle<QWidget> itemicon;
        Handle<QWidget> frameAni;
        std::vector<Handle<QLabel>> text;
        bool taps = false;
        int8_t flipType = -1;
    };

    void CardFront();
    void start();
    void CardFlipAni();
    void CardClick();
    void tapCard(int position);
    void showPrize(Card& card, int position);
    void refreshSingleCard(int position);
    void cardPeek(int position);
    void refreshVIP();
    void setHints(bool on);
    void back();
    void unblock();
    Card* card(int position);

    SeizeTreasure& window_;
    Handle<QWidget> panel_;
    std::vector<Card> cardFlip_;
    std::optional<bool> isPeek_;
    Handle<QLabel> vipTip_;
    Handle<QButton> startBtn_;
    Handle<QLabel> priceCaption_;
    Handle<QIconLabel> priceIcon_;
    Handle<QLabel> flipTimes_;
};

/// Peeks allowed, and paid flips allowed, by the card privilege.
int getUseCardMaxTimesPeek();
int getUseCardMaxTimes();

}  // namespace velmoran
