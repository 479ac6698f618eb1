#pragma once

#include "model/stage.h"
#include "ui/animation.h"
#include "ui/widget.h"

namespace velmoran {

class QLight;
class StageUI;

/// A stage on its chapter's page: its animation while it is open, a lock while it is not, its title and its fights.
class StageIconNode : public QWidget {
public:
    static constexpr Size kBox{100, 100};

    StageIconNode(StageUI& map, const StageItems& stage, float pageScale);

    int itemId() const { return itemId_; }
    /// The turning light of the stage to play next.
    void startOpenAnimation();
    void stopOpenAnimation();

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addLock(StageUI& map, const StageItems& stage);
    /// Gives the foot of the row.
    float drawProgress(const StageItems& stage, Point top);

    int itemId_ = 0;
    Handle<QAnimation> icon_;
    Handle<QLight> openani_;
};

}  // namespace velmoran
