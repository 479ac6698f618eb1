#pragma once

#include <array>
#include <vector>

#include "features/modes/peach_garden/farm_field.h"
#include "protocol/finca.h"
#include "ui/window.h"

namespace velmoran {

class QLabel;

/// The seed of a tree: five grade cards with the yield of each, the grade that the server drew lit among them, a
/// paid redraw of one grade up or down, the refresh straight to the best grade where the VIP level allows it, and the
/// planting.
class PanTaoPlant : public QDialog {
public:
    using PlantType = PeachGardenState::PlantType;

    static inline Handle<PanTaoPlant> inst;

    /// `grade` 1 to 5; `yields` of each grade, lowest first.
    PanTaoPlant(PlantType type, int grade, std::vector<int32_t> yields);

    /// A refresh's answer: the new grade lit, its yield, and what it says.
    void applyRefresh(const FINCA_RefreshQualityResponse& reply);

    int qualitySeed() const { return qualitySeed_; }
    bool isRefreshFull() const { return isRefreshFull_; }

    Handle<QButtonGreen> shuXinBtn;
    Handle<QButtonGreen> plantBtn;
    Handle<QWidget> guideArrow;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    void keepClearOfTheWayBack();
    struct Card {
        Handle<QWidget> frame;
        Handle<QWidget> veil;
    };

    void buildCards();
    void buildLowerPanel();
    void addBestHint();
    void light(int grade);
    void wordColors(int grade);
    /// What a yield is counted in: experience or copper.
    std::string_view unit() const;
    void refurbishCost();
    int32_t refreshPrice() const;
    /// The day's plantings used up, said when money trees are allowed; nothing else is then done.
    bool plantsUsedUp() const;
    void refresh();
    void refreshToBest();
    void plantTree();

    PlantType type_;
    int qualitySeed_;
    std::vector<int32_t> values_;
    bool isRefreshFull_ = false;
    std::array<Card, kSeedGrades> cards_;
    Handle<QWidget> guideNode_;
    Handle<QLabel> shuXinCost_;
    Handle<QLabel> typeTree_;
    Handle<QLabel> huode_;
};

}  // namespace velmoran
