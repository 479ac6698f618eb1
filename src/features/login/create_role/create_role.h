#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/layer.h"

namespace velmoran {

class DiceButton;
class JobFigure;
class QButton;
class QEditBox;
class QLayer;

/// Where a new player chooses a job on a turning carousel, a sex and a name, and creates the role. Its two replies
/// reach it through a message handler of its own, while it is up.
class CreateRole : public QLayer {
public:
    static inline Handle<CreateRole> inst;

    enum Direction { DIR_CCW = 1, DIR_CW = 2 };

    /// Without a name, the one that the server suggested last.
    explicit CreateRole(std::string startingName = {});

    void moveToNextSlot(Direction direction);
    void setButtonEnabled(bool enabled);
    void requestName();
    void requestCreateActor();

    int8_t getSex() const;
    bool controlsEnabled() const { return state_; }
    int getJob() const { return currJob_; }
    std::string getRoleName() const;

private:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

    void buildFigures();
    void buildControls();
    void chooseSex(int8_t sex);
    void onRandomName(const std::string& name);
    /// The die stops at the end of its hop, with or without a name.
    void stopRolling();

    Handle<QWidget> container_;
    std::array<Handle<JobFigure>, 3> units_;
    Handle<QEditBox> nameEditor_;
    Handle<DiceButton> shaizi_;
    std::array<Handle<QButton>, 2> sexButtons_;
    Handle<QLayer> touchMask_;
    std::string defaultName_;
    int currJob_ = 0;
    int8_t sex_;
    bool state_ = true;
    bool dragTurned_ = false;
    Timer namePatience_;
};

}  // namespace velmoran
