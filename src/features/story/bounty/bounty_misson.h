#pragma once

#include <span>

#include "features/story/bounty/bounty_data.h"
#include "ui/layer.h"

namespace velmoran {

class QArmature;
class QButton;
class QImage;
class QLabel;
class QProgressBar;

/// The bounty board: the king who hands out the day's missions, the missions with their buttons, and the prize tiers
/// along a bar of the points gathered. It asks for the board as it opens, and is laid out by the first answer.
class BountyMisson : public QLayer {
public:
    static inline Handle<BountyMisson> inst;
    /// The hub places the board this far right; the king, his words, the cloud and the waiting dialogs stay put.
    static constexpr float OFFSET = 30;
    /// What a new set of missions costs, whatever the label says.
    static constexpr int64_t kRefreshPrice = 20;

    BountyMisson();

    /// The first answer.
    void init();
    bool isRequest() const { return isRequest_; }
    /// Rebuilds the mission rows, and the labels once laid out.
    void refreshMisson();
    /// Rebuilds the prize rows and the bar.
    void refreshPrize();
    void refreshScore();
    /// A mission has been taken on: the refresh button gives it up.
    void requestSuccessed();
    void setAccepted(bool accepted) { isAccept_ = accepted; }
    bool isAccept() const { return isAccept_; }
    /// The king's face and words, by the number of what he says.
    void refreshTalk(int talk);

private:
    void requestInit();
    void createMissions();
    void createPrize();
    void createMissionRow(const BountyMission& mission, float top);
    void touchMission(const BountyMission& mission);
    /// One row of a tier, below `top`; gives the row's foot.
    float createOnePrize(const BountyTierCount& tier, std::span<const BountyPrize> prizes, float top);
    void touchRefresh();
    void showCounts();

    bool isAccept_ = false;
    bool isRequest_ = false;
    Handle<QImage> panel_;
    Handle<QButton> refreshBtn_;
    Handle<QLabel> refreshCost_;
    Handle<QLabel> countTip_;
    Handle<QProgressBar> scoreExp_;
    Handle<QLabel> scoreExpText_;
    Handle<QArmature> king_;
    Handle<QImage> kingTalk_;
    Handle<QLabel> kingTalkText_;
    std::vector<Handle<Node>> missionRows_;
    std::vector<Handle<Node>> prizeTab_;
};

}  // namespace velmoran
