#pragma once

#include "features/modes/peach_garden/farm_field.h"
#include "ui/image.h"

namespace velmoran {

class QHourGlass;
class QLabel;

/// One field of the garden, on its diamond of earth or grass: the for-sale sign, the tree with its countdown and
/// speed-up mark, or the basket of a ripe harvest. Only touches inside the diamond reach it.
class Block : public QWidget {
public:
    /// The ground that a block shows, cut from its picture.
    static constexpr Rect kGround{{10, 12}, {155, 93}};

    /// `index` is its position, 1 to 9.
    Block(int index, const Field& field);

    /// Adds or removes only the marks that change; a running countdown goes on.
    void refreshData(const Field& field);
    /// The countdown stops, as when the farm goes.
    void stopTimer();

    int index() const { return index_; }
    const Field& field() const { return field_; }
    /// The seconds that the countdown shows.
    Seconds time() const;
    bool showsHarvest() const { return static_cast<bool>(shouHuo_); }
    bool showsSpeedUp() const { return static_cast<bool>(jiaSu_); }

    /// Whether a point in block coordinates lies inside the diamond through the middles of its sides. The two upper
    /// edges belong to it, the two lower ones do not.
    static bool insideDiamond(Point local, Size size);

    /// The farm's planting flourish, played where a tree appears.
    Callback<> onPlanted;

protected:
    bool isHit(Point world) const override;

private:
    void showLevelTip();
    void addTree();
    void removeTree();

    int index_;
    Field field_;
    Handle<QImage> grass_;
    Handle<QLabel> openLevelTip_;
    Handle<QImage> kekaiken_;
    Handle<QImage> treeImg_;
    Handle<QWidget> timeImg_;
    Handle<QHourGlass> labelTime_;
    Handle<QImage> jiaSu_;
    Handle<QImage> shouHuo_;
};

}  // namespace velmoran
