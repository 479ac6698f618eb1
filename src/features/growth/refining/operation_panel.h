#pragma once

#include <array>

#include "model/abstract_unit.h"
#include "ui/armature.h"
#include "ui/bag/bag_cell.h"
#include "ui/buttons.h"
#include "ui/icon_label.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layer.h"
#include "ui/particle.h"

namespace velmoran {

/// The refining items that a reroll takes with that many lines locked.
int32_t refineItemCost(int lockCount);

/// The colour of a refined attribute line of that quality: purple for 2, orange for 3, else green.
Color refiningLineColor(int32_t quality);

/// The upper part of the operation panel: the node's stars, and what its next star takes.
class UpStarPanel : public QWidget {
public:
    UpStarPanel();

    void show(const RefiningData& node);

    Handle<QButtonGreen> upStar;
    /// Where a new star lands, by star from 1.
    std::array<Handle<QImage>, 4> stars;

private:
    Handle<QArmature> node_;
    Handle<QBagCell> material_;
    Handle<QLabel> materialName_;
    Handle<QLabel> materialCount_;
    Handle<QLabel> guildPrice_;
    Handle<QImage> guildIcon_;
    /// The material as its tip names it, whatever the node's stars.
    ItemRecord materialItem_{.itemId = -1};
};

/// The lower part: four attribute lines with their locks, the reroll and its price.
class AttributeLinesPanel : public QWidget {
public:
    struct Row {
        Handle<QLabel> text;
        Handle<QButton> button;
        Handle<QParticle> rolling;
        Handle<QParticle> finish;
        PropertyData* dataSource = nullptr;
    };

    AttributeLinesPanel();

    /// Redraws the lines of a node, and gives how many are locked.
    int show(RefiningData& node);
    enum Ending { Bursting, Quietly };

    /// The reroll's sparks start on every line, or stop, bursting when the reroll is done.
    void startRolling();
    void stopRolling(Ending ending = Bursting);

    /// A line's activate button, with the line from 1 and its price.
    Callback<int, int32_t> onActivate;
    /// A line's lock was pressed, with the line from 1.
    Callback<int> onLock;

    std::array<Row, 4> attLines;
    Handle<QButtonGreen> refine;

private:
    void showPrice(const RefiningData& node, int lockCount);
    void showVipHint();

    Handle<QLabel> title_;
    Handle<QWidget> separator_;
    Handle<QLabel> itemLine_;
    Handle<QLabel> itemTip_;
    Handle<QIconLabel> price_;
    Handle<QLabel> hint_;
    Handle<QLabel> levelZeroTip_;
    Handle<QLayer> cover_;
};

}  // namespace velmoran
