/*
 * Runs a card game on top of the treasure window: the prizes are shown face up, turned down,
 * shuffled for show and then opened by taps. start() leads through CardFlipAni to CardClick, which
 * is what makes the cards tappable. A tap blocks the window and sends a peek or a flip, and the
 * matching response method turns the card up. refreshVIP decides between peeking and flipping from
 * the counts in seizeData() and the VIP tables, and must run after each use so that the next tap
 * takes the right way.
 */
#include "features/modes/seize/seize_cards.h"

#include "content/amount.h"
#include "features/modes/seize/seize_data.h"
#include "features/modes/seize/seize_reveal.h"
#include "features/modes/seize/seize_treasure.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/shortage.h"
#include "ui/background.h"
#include "ui/flip_card.h"
#include "ui/image_number.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr uint8_t kShade = 200;
// This is the length of one card turn, and cardPeek also waits this long before it swaps what the
// card shows.
constexpr Seconds kTurn = 0.5;
constexpr Seconds kMove = 0.3;
constexpr Seconds kHold = 0.5;
constexpr Seconds kPeekShown = 3;
constexpr int kLightFrames = 10;
constexpr float kIconScale = 1.2f;
constexpr int kPeekZ = 100001;
constexpr Size kArtwork{854, 480};

/// The four characters of a hint, one a label.
std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        // The byte must be unsigned: where char is signed, a lead byte such as 0xE7 would be
        // negative and count as a single-byte character.
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte of a UTF-8 character tells its length, tested from the longest down. The
        // character 点 is E7 82 B9: 0xE7 is below 0xF0 but not below 0xE0, so three bytes are
        // taken.
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

/// The row of the card privilege at the player's VIP level shuts the game unless it pays 1.
bool mayPlay() {
    const VIPLevelInfo* row = vipTables().getNowVipInfo(VIP_ID_SEIZE_TREASESURE_OPEN_CARD);
    // Without a row for the privilege the game stays open.
    return !row || row->payCount == 1;
}

// Zero stands for no higher level, and callers leave out the VIP advice then.
int nextLevel(VipId privilege) {
    const VIPLevelInfo* next = vipTables().getNextVipInfo(privilege);
    return next ? next->vipLevel : 0;
}

// Either kind of use is enough. With 1 of 1 peeks and 2 of 3 flips used, the flip still counts; a
// count equal to its maximum is used up.
bool usesLeft() {
    const SeizeTreasureData& data = seizeData();
    return getUseCardMaxTimesPeek() > data.cardPeekTimes || getUseCardMaxTimes() > data.cardFlipTimes;
}

}  // namespace

// One privilege row carries both limits: its free count is the peeks and its pay count the flips.
int getUseCardMaxTimesPeek() {
    return vipTables().countersOf(VIP_ID_SEIZE_TREASESURE_CARD).freeCount;
}

int getUseCardMaxTimes() {
    return vipTables().countersOf(VIP_ID_SEIZE_TREASESURE_CARD).payCount;
}

SeizeCardGame::SeizeCardGame(SeizeTreasure& window) : QLayer(kBlack.withAlpha(kShade)), window_(window) {
    setEnableTouch(true, true);
    // The cards are built at once but stay hidden until the gift's animation has played, so the
    // handles exist from the start.
    CardFront();
    panel_->setVisible(false);
    auto& gift = add<QArmature>(Resource::RES_SEIZE_GIFT).z(1).at(screenCenter());
    gift.setScale(QBackground::getBackgroundScale(kArtwork));
    // The callback keeps its own handle, since the local reference is gone by the time the
    // animation reports.
    gift.onMovementEvent = [this, gift = Handle<QArmature>(gift)](MovementEvent event) {
        if (event == MovementEvent::Start) return;
        if (!gift) return;
        gift->stop();
        panel_->setVisible(true);
    };
    gift.play();
    auto& backButton = add<QButtonBackArrow>(strings::jianbao_back).z(5).get();
    backButton.onClicked = [this] { back(); };
    // A refused peek or flip must not leave the window blocked.
    whenUnanswered<SEIZE_TREASURE_LOOK_REQUEST>(*this, [this] { unblock(); });
    whenUnanswered<SEIZE_TREASURE_CARD_REQUEST>(*this, [this] { unblock(); });
}

bool SeizeCardGame::shown() const {
    return panel_ && panel_->isVisible();
}

// Positions count from 1, and one out of range gives null. The pointer leads into cardFlip_, so it
// must not be kept across a call of CardFront, which refills the vector.
SeizeCardGame::Card* SeizeCardGame::card(int position) {
    return position >= 1 && position <= std::ssize(cardFlip_) ? &cardFlip_[size_t(position - 1)] : nullptr;
}

void SeizeCardGame::CardFront() {
    auto& panel = add<QWidget>(winSize()).z(2).at({}, ANCHOR_BOTTOMLEFT);
    panel_ = panel;
    const SeizeTreasureData& data = seizeData();
    cardFlip_.clear();
    const int count = int(data.cardData.size());
    const Point centre = screenCenter();
    // The row is centred: with five cards the first stands two spacings left of the centre, and
    // the third on it.
    const float firstX = centre.x - kSpacing * float(count - 1) / 2;
    const std::vector<std::string> hint = charactersOf(strings::seizeTreasure_clickFlip);
    for (int position = 1; position <= count; ++position) {
        Card slot;
        // The front is filled before it is moved into the flip card below; the slot keeps handles
        // to its parts, as the local pointer is empty after the move.
        auto front = make<QImage>(Resource::RES_SEIZE_CARD_FRONT);
        const Point face = front->middle();
        slot.itemName = front->add<QLabel>("", plain(20, COLOR_YELLOW).shadowed()).z(2).at(face.x, front->h() - 28);
        auto& icon = front->add<QImage>().z(2).scale(kIconScale).at(face.x, face.y + 4);
        icon.setEnableTouch(true, true);
        // The prize is looked up on each click, so the tip shows what the data holds then, not
        // what it held when the card was built.
        icon.onClicked = [position] {
            if (const ItemRecord* prize = seizeData().getCardItemInfo(position))
                ItemTips::showTips(*prize, findGuideParent(), {NONE_SCENE});
        };
        slot.itemicon = icon;
        auto& light = front->add<QFrameAnimate>(Resource::RES_SEIZE_CARD_LIGHT, 1, kLightFrames).z(1).at(face);
        // cardMaxType may be shorter than the cards; a position beyond its end gets no light.
        light.setVisible(size_t(position) <= data.cardMaxType.size() && data.cardMaxType[size_t(position - 1)]);
        slot.frameAni = light;
        auto back = make<QImage>(Resource::RES_SEIZE_CARD_BACK);
        const float lineHeight = 28;
        for (size_t line = 0; line < hint.size(); ++line) {
            // The characters run downwards around the middle of the back: four of them stand at
            // +42, +14, -14 and -42.
            auto& label =
                back->add<QLabel>(hint[line], plain(22, kBlack))
                    .at(back->w() / 2, back->h() / 2 + lineHeight * (float(hint.size()) / 2 - float(line) - 0.5f));
            label.setVisible(false);
            slot.text.emplace_back(label);
        }
        auto& flip = panel.add<QFlipCard>(std::move(front), std::move(back), kTurn)
                         .at(firstX + kSpacing * float(position - 1), centre.y + 40);
        slot.flip = flip;
        cardFlip_.push_back(std::move(slot));
        // The prize goes to the stored slot, because the local one has been moved from.
        showPrize(cardFlip_.back(), position);
    }
    const float below = centre.y - 110;
    vipTip_ = panel.add<QLabel>(strings::seizeTreasure_viptip, plain(28, COLOR_YELLOW).shadowed()).at(centre.x, below);
    auto& startButton = panel.add<QButton>(Resource::RES_SEIZE_STARTBTN).at(centre.x, below - 60);
    startButton.onClicked = [this] { start(); };
    startBtn_ = startButton;
    priceCaption_ = panel.add<QLabel>(strings::seizeTreasure_expendTip, plain(24).shadowed())
                        .at(centre.x - 10, below - 50, ANCHOR_RIGHTCENTER);
    priceIcon_ = panel.add<QTianbiLabel>(Words{"0"}).at(centre.x, below - 50, ANCHOR_LEFTCENTER);
    const std::string flips = strings::seizeTreasure_flip_times(data.cardFlipTimes, getUseCardMaxTimes());
    flipTimes_ = panel.add<QLabel>(flips, plain(20, COLOR_GREEN).shadowed()).at(centre.x, below - 90);
    // Price and count say nothing until the cards can be tapped, so CardClick brings them out.
    for (QWidget* hidden : {static_cast<QWidget*>(priceCaption_.get()), static_cast<QWidget*>(priceIcon_.get()),
                            static_cast<QWidget*>(flipTimes_.get())}) {
        hidden->setVisible(false);
    }
    if (!mayPlay()) {
        vipTip_->setString(strings::seizeTreasure_novip(nextLevel(VIP_ID_SEIZE_TREASESURE_OPEN_CARD)));
        startButton.setClickEnabled(false);
        startButton.setImageButtonGray();
    }
}

void SeizeCardGame::showPrize(Card& slot, int position) {
    const ItemRecord* prize = seizeData().getCardItemInfo(position);
    // Without a known prize the card keeps what it showed before.
    if (!prize) return;
    slot.itemName->setString(prize->name);
    // The handle must hold a QImage, as CardFront puts there; a widget of another type would make
    // this cast throw.
    auto& icon = dynamic_cast<QImage&>(*slot.itemicon);
    // This runs again whenever a card is turned up, and the amount is a child of the icon: without
    // the clearing, numbers would pile up.
    icon.removeAllChildren();
    icon.setPicture(getItemResName(prize->iconId));
    // A resource counts by the amount that its description names, which its own count would put at 1.
    const int64_t amount = Prize(*prize).count();
    icon.add<QImageNumber>(Resource::RES_BAG, Words{std::to_string(amount)}).z(1).at(icon.w(), 0, ANCHOR_BOTTOMRIGHT);
}

void SeizeCardGame::start() {
    // The lights mark the best cards while they lie open; they come back only through
    // cardFlipMaxTypeAni.
    for (Card& slot : cardFlip_) slot.frameAni->setVisible(false);
    startBtn_->setVisible(false);
    CardFlipAni();
}

void SeizeCardGame::CardFlipAni() {
    const int count = int(cardFlip_.size());
    for (int position = 1; position <= count; ++position) {
        QFlipCard& flip = *cardFlip_[size_t(position - 1)].flip;
        flip.flip();
        // All cards meet on the third place: the first moves two spacings right, the fifth two
        // left, the third not at all.
        const float gather = float(3 - position) * kSpacing;
        // The first two cards swing to the left and the others to the right, and each swing is
        // undone by the move after it.
        const float first = position <= 2 ? -kSpacing : kSpacing;
        std::vector<Action> moves{act::moveBy(kMove, {gather, 0}), act::delay(kHold)};
        for (int shake = 0; shake < 2; ++shake) {
            moves.push_back(act::moveBy(kMove, {first, 0}));
            moves.push_back(act::moveBy(kMove, {-first, 0}));
        }
        // The moves add up to zero, so each card ends where it began and positions still match the
        // data.
        moves.push_back(act::moveBy(kMove, {-gather, 0}));
        // Each sequence lasts the same 0.3 + 0.5 + 4 × 0.3 + 0.3 = 2.3 seconds, so the last card
        // alone reports the end, and CardClick runs once.
        if (position == count) moves.push_back(act::call([this] { CardClick(); }));
        flip.runAction(act::sequence(std::move(moves)));
    }
}

void SeizeCardGame::CardClick() {
    for (int position = 1; position <= std::ssize(cardFlip_); ++position) {
        Card& slot = cardFlip_[size_t(position - 1)];
        for (Handle<QLabel>& label : slot.text) label->setVisible(true);
        // Icon and name are hidden while the card lies face down; refreshSingleCard shows them
        // again as it turns up.
        slot.itemicon->setVisible(false);
        slot.itemName->setVisible(false);
        slot.taps = true;
        slot.flip->setEnableTouch(true, true);
        slot.flip->onClicked = [this, position] { tapCard(position); };
    }
    for (QWidget* shown : {static_cast<QWidget*>(priceCaption_.get()), static_cast<QWidget*>(priceIcon_.get()),
                           static_cast<QWidget*>(flipTimes_.get())}) {
        shown->setVisible(true);
    }
    // This must come before the next check, because it sets isPeek_.
    refreshVIP();
    if (isPeek_.value_or(false)) return;
    // Cards already flipped according to the data are turned up again and no longer take taps, but
    // only once the game is in flip mode.
    for (const int position : seizeData().cardFinishFlipPos) {
        if (card(position)) refreshSingleCard(position);
    }
}

void SeizeCardGame::tapCard(int position) {
    Card* slot = card(position);
    // A card in mid-turn ignores taps, as another turn would start before the first has ended.
    if (!slot || !slot->taps || slot->flip->isTurning()) return;
    if (!usesLeft()) return Dialog::openErrorMessage(strings::seizeTreasure_nofliptimes);
    SeizeTreasureData& data = seizeData();
    const bool peek = isPeek_.value_or(false);
    // Only a flip costs currency; a peek goes through whatever the player holds.
    if (!peek && player().currency < data.cardNeedCoins) return Dialog::showTianbi();
    // The response methods take no position, so the tapped one is kept here for them.
    data.seizeTreasure_openCardId = position;
    // The block keeps a second tap from replacing that position before the answer. It is lifted
    // after a flip's answer, at the end of a peek, or when no answer comes.
    window_.setEnable(false);
    if (peek) return sendRequest(SEIZE_TREASURE_LOOK_REQUEST{int8_t(position)});
    send(SEIZE_TREASURE_CARD_REQUEST{int8_t(position)});
}

void SeizeCardGame::refreshSingleCard(int position) {
    Card* slot = card(position);
    if (!slot) return;
    slot->flip->flip();
    for (Handle<QLabel>& label : slot->text) label->setVisible(false);
    // A flipped card stays closed to taps for good; a peeked one gets them back when it is turned
    // down.
    slot->taps = false;
    slot->itemicon->setVisible(true);
    slot->itemName->setVisible(true);
    showPrize(*slot, position);
}

void SeizeCardGame::cardFlipResponse() {
    unblock();
    refreshSingleCard(seizeData().seizeTreasure_openCardId);
    refreshVIP();
}

void SeizeCardGame::cardFlipMaxTypeAni(int position, int8_t tag) {
    if (Card* slot = card(position)) slot->flipType = tag;
    // The whole row is checked, not just the new card, and lights are only switched on here, never
    // off. A type of -1 is passed over.
    for (Card& slot : cardFlip_) {
        if (slot.flipType != -1 && seizeData().isBest(slot.flipType)) slot.frameAni->setVisible(true);
    }
}

void SeizeCardGame::cardPeekResponse() {
    const int position = seizeData().seizeTreasure_openCardId;
    // The window is not unblocked here: it stays blocked until the peek is over and the card lies
    // face down again.
    refreshSingleCard(position);
    cardPeek(position);
}

void SeizeCardGame::cardPeek(int position) {
    // On the window, above its input block, so that the tap that ends the peek reaches it.
    auto& cover = window_.add<QLayer>().z(kPeekZ).get();
    cover.setSize(winSize());
    cover.setAnchor(ANCHOR_BOTTOMLEFT);
    // The world origin in window coordinates puts the cover's corner on the screen's corner,
    // wherever the window stands.
    cover.setPos(window_.toLocal({}));
    cover.setEnableTouch(true, true);
    // The tap and the timer each hold a copy of turnBack, so the flag is shared: whichever comes
    // first sets it for both, and the card turns back only once.
    auto ended = std::make_shared<bool>(false);
    Handle<QLayer> held(cover);
    auto turnBack = [this, position, ended, held] {
        if (std::exchange(*ended, true)) return;
        Card* slot = card(position);
        if (!slot) return;
        slot->flip->flip();
        // The texts change only when the turn is over. Until then the cover stays and keeps taps
        // from the cards.
        runCallFunc(
            [this, position, held] {
                if (held) held->removeFromParent();
                Card* shown = card(position);
                if (!shown) return;
                for (Handle<QLabel>& label : shown->text) label->setVisible(true);
                shown->itemicon->setVisible(false);
                shown->itemName->setVisible(false);
                shown->taps = true;
                unblock();
                refreshVIP();
            },
            kTurn);
    };
    cover.onClicked = turnBack;
    // Without a tap the peek ends by itself after three seconds.
    cover.runCallFunc(turnBack, kPeekShown);
}

void SeizeCardGame::refreshVIP() {
    const SeizeTreasureData& data = seizeData();
    const int peeks = getUseCardMaxTimesPeek();
    const int flips = getUseCardMaxTimes();
    // Peeks are spent before flips. With 2 of 2 peeks and 1 of 5 flips used, this test fails and
    // the last branch switches to flipping.
    if (peeks > data.cardPeekTimes) {
        isPeek_ = true;
        vipTip_->setString("");
        priceIcon_->setTitle(Words{"0"}, Glint::None);
        flipTimes_->setString(strings::seizeTreasure_flip_peek_times(data.cardPeekTimes, peeks));
    } else if (flips == data.cardFlipTimes) {
        // Everything is used up here. isPeek_ keeps its last value, which does no harm, as tapCard
        // asks usesLeft() before it looks at the mode.
        if (const int level = nextLevel(VIP_ID_SEIZE_TREASESURE_CARD)) {
            vipTip_->setString(strings::seizeTreasure_fliptip(level));
        }
        flipTimes_->setString(strings::seizeTreasure_flip_times(data.cardFlipTimes, flips));
    } else if (flips > data.cardFlipTimes || peeks == data.cardPeekTimes) {
        isPeek_ = false;
        const int level = nextLevel(VIP_ID_SEIZE_TREASESURE_CARD);
        vipTip_->setString(level ? strings::seizeTreasure_peektip(level) : std::string());
        priceIcon_->setTitle(Words{returnResNum(data.cardNeedCoins)}, Glint::None);
        flipTimes_->setString(strings::seizeTreasure_flip_times(data.cardFlipTimes, flips));
    }
    setHints(isPeek_.value_or(false));
}

void SeizeCardGame::setHints(bool peek) {
    const std::vector<std::string> hint =
        charactersOf(peek ? strings::seizeTreasure_clickPeek : strings::seizeTreasure_clickFlip);
    for (Card& slot : cardFlip_) {
        // CardFront made one label for each character of the flip hint, so a longer peek hint
        // shows only as many characters as there are labels.
        for (size_t line = 0; line < slot.text.size() && line < hint.size(); ++line)
            slot.text[line]->setString(hint[line]);
    }
}

void SeizeCardGame::unblock() {
    window_.setEnable(true);
}

void SeizeCardGame::back() {
    // With nothing left to use the game ends without a question; otherwise the player must confirm
    // giving up the rest.
    if (!usesLeft()) return window_.endCardGame();
    // The callback holds a handle to the window and not this layer, since the answer may come
    // after either has gone.
    Dialog::openConfirm(strings::seizeTreasure_closetip, [window = Handle<SeizeTreasure>(window_)] {
        if (window) window->endCardGame();
    });
}

}  // namespace velmoran
