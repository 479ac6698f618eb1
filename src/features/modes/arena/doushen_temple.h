#pragma once

#include <vector>

#include "features/modes/arena/arena_cards.h"
#include "ui/layer.h"

namespace velmoran {

class QAnimation;
class QButton;
class QDialog;
class QLabel;
class QList;

/// The arena: the five opponents above the player as cards, the player's own figures along the bottom with the
/// present rank's reward, and the holder of first place on a throne. It asks for the list as it opens and is built by
/// the answer. Coming back from a won challenge with a better rank, it plays the rank-up first.
class DoushenTemple : public QLayer {
public:
    static inline Handle<DoushenTemple> inst;

    DoushenTemple();

    /// Builds the screen from the list; once.
    void init();
    bool isBuilt() const { return built_; }
    /// The cool-down's label, as the countdown ticks.
    void showCoolDown(int32_t seconds);
    /// The top list, from its reply.
    void showDoushenList(const BATTLE_RankListTopTenResponse& list);
    /// The opponent whose challenge waits for the cool-down to be cleared.
    int32_t selectRoleId() const { return selectRoleId_; }
    /// Takes the screen away; the challenge goes on without it.
    void onClose();

    Handle<DoushenTempleRoleBtn> btns;
    Handle<QButton> rankBtn;
    Handle<QWidget> guideItem;
    Handle<QButton> guideBtn;
    Handle<QDialog> dialog;
    /// The first row of the top list.
    QWidget* firstListRow() const;
    bool hasShow() const { return shown_; }

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    void request();
    void load();
    Owned<DoushenTempleRoleBtn> makeRow(const std::vector<ArenaOpponent>& opponents);
    QWidget& createRoleInfo();
    QWidget& createPrize(QWidget& parent);
    void setRoleInfo();
    void buildThrone();
    void tapCard(int index, int32_t playerId);
    void challenge(int index, int32_t playerId);
    void copyData();
    void replaceTargetRole();
    void flashRank(int32_t rank);
    void createRule();
    Owned<QDialog> createListDialog(const BATTLE_RankListTopTenResponse& list);

    bool built_ = false;
    bool shown_ = false;
    bool PKExit_ = false;
    int32_t selectRoleId_ = 0;
    int32_t payCost_ = 0;
    Point rowPlace_;
    Point firstPlayerPos_;
    Point ctnPosition_;
    Handle<QWidget> infoPanel_;
    Handle<QWidget> infoAnimate_;
    Handle<QLabel> timesUnit_;
    Handle<QLabel> infoPaiming_;
    Handle<QLabel> rank_;
    Handle<QLabel> roleName_;
    Handle<QLabel> level_;
    Handle<QLabel> force_;
    Handle<QLabel> victorRatio_;
    Handle<QLabel> restCount_;
    Handle<QLabel> coolDownLabel_;
    Handle<QAnimation> playerFigure_;
    Handle<QWidget> throne_;
    Handle<QList> topList_;
};

}  // namespace velmoran
