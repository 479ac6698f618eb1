#pragma once

#include <map>
#include <vector>

#include "features/modes/adventure/adventure_data.h"
#include "ui/layer.h"

namespace velmoran {

class QCheckBox;
class QDialog;
class QLabel;
class QList;
class QIconLabel;
class QWindow;

/// The adventure gates: a row of desks along a scrolling sky, each with its guardian or its prize box, a panel with the
/// result so far and the reset, and the ranking by level band. A gate's desk opens its stage dialog, where the player
/// picks who fights.
class Adventure : public QLayer {
public:
    static inline Handle<Adventure> inst;

    Adventure();

    // The main view.
    void init();
    bool isFirstIn() const { return isFirstIn_; }
    /// The row again, with the counts of the main view.
    void refreshMainInterface();
    /// The cost gate, then the restart.
    void sendReset();

    // The stage dialog.
    void createStageInfo(const std::string& title);
    /// The heroes with their ticks, from the formation as it is now; nothing once the dialog has closed.
    void loadHead();
    /// The tick rules; false when the change was refused and undone.
    bool changeSelect(bool state, int hero);

    // The ranking.
    void showFightList();
    void createRightListData();

    int clickId = -1;
    const std::string& clickStageName() const { return clickStageName_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onExit() override;

private:
    struct Hero {
        int32_t id = 0;
        bool ticked = false;
        Handle<QCheckBox> check;
    };

    void request();
    void buildPanel();
    void buildResetArea(QWidget& panel);
    void showHelp();
    /// Builds the desk at a place of the row, from 1.
    void createOneDesk(int place);
    void tapDesk(int place);
    void scrollTo(float offset);
    /// Makes the desks near the window and lets go of the others.
    void showDesksInView();
    float deskX(int place) const;
    float leastOffset() const;
    void fight();
    void openFormation();
    void setListVisible(int band);

    bool isFirstIn_ = true;
    int restartCount_ = 0;
    int vipForReset_ = 0;
    std::string clickStageName_;
    int clickIndex_ = 0;

    Handle<QWidget> backStrip_;
    Handle<QWidget> deskStrip_;
    struct Desk {
        AdventureDeskState state;
        /// While it is near the window.
        Handle<QWidget> made;
        bool boxOpened = false;
        bool handTapped = false;
    };
    std::vector<Desk> desks_;
    /// The places of the desks that may be made.
    int madeFrom_ = 1;
    int madeTo_ = 0;
    float offset_ = 0;
    Handle<QLabel> result_;
    Handle<QLabel> resetCount_;
    Handle<QIconLabel> resetCost_;
    std::optional<Point> touchStart_;

    Handle<QDialog> stageDialog_;
    Handle<QWidget> heroRow_;
    std::vector<Hero> heroes_;
    bool ticking_ = false;

    Handle<QWindow> ranking_;
    Handle<QList> bandTabs_;
    std::map<int, Handle<QList>> listTab_;
    Point listPlace_;
    Size listSize_;
    std::vector<float> listPosX_;
};

}  // namespace velmoran
