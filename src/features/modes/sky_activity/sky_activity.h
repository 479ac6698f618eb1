#pragma once

#include <vector>

#include "protocol/sky_activity.h"
#include "ui/window.h"

namespace velmoran {

class QButtonGreen;
class QImage;
class QLabel;
class QList;
class QListItem;
class QText;

/// The sky activities hub: the day's activities that the server offers, one row each, and for the chosen one its
/// picture, what it is, what opens it and what it gives, with a button that goes there once its stage is passed.
/// It shows the list that it was built or refreshed with; a newer list waits for the next hub.
class SkyActivity : public QWindow {
public:
    static inline Handle<SkyActivity> inst;

    SkyActivity();

    /// Takes the player's list afresh and shows its first entry.
    void refreshActivity();
    /// Shows the entry at that place, from 1.
    void setInfo(int index);
    /// The first row of an activity, while the hub is on stage.
    QListItem* findWidget(SkyActivityId activityId) const;
    /// Between its entry to the stage and its exit.
    bool hasShow() const { return shown_; }

    Handle<QButtonGreen> joinBtn;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    void buildList();
    void buildDetails();
    void join();
    /// Goes where the entry leads; false when it leads nowhere.
    bool enter(const ActivityData& entry, int row);

    std::vector<ActivityData> listdata_;
    bool shown_ = false;
    Handle<QList> list_;
    Handle<QImage> pic_;
    Handle<QText> desc_;
    Handle<QLabel> condition_;
    Handle<QText> infoLabel_;
    Handle<QLabel> reTitle_;
    Handle<QText> rewardLabel_;
};

}  // namespace velmoran
