#pragma once

#include <vector>

#include "ui/window.h"

namespace velmoran {

class QAnimation;
class QBagGrid;
class QButton;
class QLabel;
class QLayer;
class QList;
class QStars;
class SeizeCardGame;
class SeizeTreasureListItem;

/// Seize treasure: the ladder of bosses on the left and, for the chosen one, its figure, its stars, its win prizes
/// and what its card game offers, the day's challenges and the challenge button. After a won fight the hub opens it
/// again on the boss just fought, and it reveals the prize and deals the cards.
class SeizeTreasure : public QWindow {
public:
    static inline Handle<SeizeTreasure> inst;

    SeizeTreasure();

    /// Builds the window from the record; a pending reveal or card game follows.
    void init();
    bool isBuilt() const { return built_; }
    void refreshMonsterInfo(int position);
    /// False blocks every touch of the window, true lifts the block.
    void setEnable(bool enabled);
    /// The card game that is up, or null.
    SeizeCardGame* cardGame() const;

    /// The prize reveal, then the card game.
    void startAni();
    void playGiftBox();
    /// The card game has ended: the boss again, and the stars' pulse while stars are left to win.
    void endCardGame();

    int selectIndex() const { return selectIndex_; }
    Handle<QButton> pkBtn;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    struct Grid {
        Handle<QBagGrid> grid;
        int totalCount = 0;
    };

    void buildDetail(const Rect& area);
    void buildPrizes(const Rect& area);
    void buildList(const Rect& area);
    void select(int position);
    void refreshWinItemPrize(int which);
    void tapPrize(int which, int index);
    void requestPKBattle();
    void upStarAni();

    bool built_ = false;
    int selectIndex_ = 1;
    Handle<QList> list_;
    Handle<QLabel> nameInfo_;
    Handle<QWidget> ditu_;
    Handle<QAnimation> portrait_;
    Handle<QStars> starts_;
    Grid winPrizes_;
    Grid otherPrizes_;
    Handle<QLabel> otherPrizesTitle_;
    Handle<QLabel> pkTimes_;
    Handle<QLayer> touchMask_;
    Handle<SeizeCardGame> giftbg_;
};

}  // namespace velmoran
