#pragma once

#include <memory>

#include "ui/layer.h"

namespace velmoran {

class QArmature;

/// The comic strip before the prologue's battle: a soldier brings word, the emperor sends out the star generals, and
/// at the player's tap the picture breaks into the battle. Laid out for a frame of 854 by 480.
class Cartoon : public QLayer {
public:
    /// Its break and lights stand on `field`, the battle layer, since they outlast the strip.
    explicit Cartoon(QLayer& field);

    void play();
    /// The breaking scene has begun: the next film may start.
    Callback<> onFinished;

private:
    void soldier();
    void emperor();
    void generals();
    void leave();
    void breakUp();
    void showTalk(QWidget& text);
    void scaleUpDown(QWidget& text, Seconds time);
    void randomMove(QWidget& node);
    void showMark(Callback<> then);

    /// What outlives the strip: the break and the lights, which tidy themselves away.
    struct Breaking {
        Handle<QArmature> broken;
        Handle<QLayer> brokenMask;
        std::vector<Handle<QArmature>> lights;
        bool impact = false;
        bool gone = false;
    };

    QLayer& field_;
    float scaleX_;
    std::shared_ptr<Breaking> breaking_ = std::make_shared<Breaking>();
    Handle<QArmature> soldier_;
    Handle<QArmature> emperor_;
    Handle<QArmature> leftPet_;
    Handle<QArmature> rightPet_;
};

}  // namespace velmoran
