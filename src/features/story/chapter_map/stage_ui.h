#pragma once

#include <optional>
#include <vector>

#include "engine/grid_node.h"
#include "model/player_stage_info.h"
#include "protocol/stage.h"
#include "ui/layer.h"

namespace velmoran {

class MaterialBoxes;
class QButton;
class QHomeIcon;
class QGuide;
class QProgressBar;
class StageIconNode;
class StageInstUI;

/// One chapter's page: its picture, the path and the stage icons. A page turn bends it.
class StagePage : public QWidget, public GridNode {};

/// The chapter map of one stage type: a page for each open chapter, turned by a swipe or the arrows, on which a tap
/// opens a stage's window.
class StageUI : public QLayer {
public:
    static inline Handle<StageUI> inst;

    enum Direction : int8_t { prestageDir = -1, nowstageDir = 0, nextstageDir = 1 };

    /// Opens on `openStage` where one is given, else on the stage that a quest asked for or that the map before it
    /// kept; `isComeFromXiaJie` (the hub opened it) shows the page of the fight last started there.
    StageUI(StageType type, std::optional<PackedProgress> openStage, bool isComeFromXiaJie, bool needShow);

    /// The stage that the next map opens on, and that the stage windows of the map that is up weigh their fights
    /// against, until a map leaves.
    static void setOpenStage(PackedProgress stage);
    /// This map's exit keeps the stage that it opened on for the next map, as the one after a fight.
    void keepOpenStage() { needSetInstToNil_ = false; }

    StageType type() const { return type_; }
    /// The page shown, from 1.
    int nowstageid() const { return shownChapter_; }
    const velmoran::Stage* nowstage() const;
    /// The stage last tapped, and the fight that was asked about.
    const StageItems* passItem() const;
    PackedProgress passid() const { return passid_; }

    /// Draws a chapter's page to turn to, or nothing while a turn runs or for a chapter that is not open.
    StagePage* drawStage(int index, Direction direction);
    void turnPage(Direction direction, std::optional<int> target = {});
    /// Greys the arrows that lead nowhere.
    void refresh();
    void refreshExp();
    /// Points the arrow at the stage that a quest leads to.
    void showGuide();
    /// The workshop's boxes, when it sent the player here for a material.
    void showComInfomation();
    /// The material's count after a sweep.
    void refreshMaterial();
    void clearMaterial();

    void tapStage(const StageItems& stage);
    void tapLockedStage(const StageItems& stage);
    void processDungeons(const BATTLE_OpenInstanceUIResponse& reply);
    void processEliteDungeons(const BATTLE_OpenEliteInstUIResponse& reply);

    /// The map's own highlight: the stage that a quest or jump asked for, until it is tapped.
    PackedProgress openStage() const { return openStage_; }
    bool isHighlighted(const StageItems& stage) const;

    /// The icon of a stage on the page shown, if it is there.
    StageIconNode* iconOf(int itemId) const;
    /// Set by the quest window before `showGuide`.
    Handle<StageIconNode> guideNode;

protected:
    bool onTouchBegan(const Touch& touch) override;
    /// A swipe is judged when the finger lifts.
    void onTouchMoved(const Touch& /*touch*/) override {}
    void onTouchEnded(const Touch& touch) override;

private:
    int entryChapter() const;
    void drawButton();
    /// The task button's badge follows the quest news.
    void refreshTaskBadge();
    void drawPath(StagePage& page, Point from, Point to);
    void finishTurn(Direction direction, std::optional<int> target);
    void leave();
    /// The guide arrow follows the player into the window of the stage that it pointed at, onto its fight button.
    void pointIntoWindow(QWidget& window, const QWidget& fightButton, std::string_view words);

    StageType type_;
    PlayerStageInfo& stageInfo_;
    PackedProgress openStage_ = kNoProgress;
    bool needSetInstToNil_ = true;
    int shownChapter_ = 1;
    int stageId_ = 0;  // of the page last drawn
    bool canScrollpre_ = false;
    bool canScrollnext_ = false;
    bool turning_ = false;
    int passItemId_ = 0;
    int passChapterId_ = 0;
    PackedProgress passid_ = kNoProgress;

    Handle<QWidget> scrollLayer_;
    Handle<StagePage> currentPage_;
    Handle<StagePage> previousPage_;
    std::vector<Handle<StageIconNode>> nodeItems_;
    Handle<QButton> backArrowL_;
    Handle<QButton> backArrowR_;
    Handle<QHomeIcon> taskBtn_;
    Handle<QProgressBar> expBar_;
    Handle<MaterialBoxes> materialBoxes_;
    std::optional<Point> swipeStart_;
    /// The guide arrow over a stage, and the stage that it points at.
    Handle<QGuide> guideArrow_;
    Handle<QGuide> windowArrow_;
    int guidedItemId_ = 0;
    bool guidedTap_ = false;
};

}  // namespace velmoran
