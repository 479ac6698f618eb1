#pragma once

#include "protocol/fortune.h"
#include "ui/window.h"

namespace velmoran {

/// The sign just drawn: its title, its good and bad lines and the prestige won, with a button that publishes it and
/// one that smashes the teller's stall.
class FortuneResult : public QDialog {
public:
    FortuneResult(const FORTUNE_SignResponse& sign, int stickType);

    Handle<QButtonGreen> releaseBtn;
    Handle<QButtonGreen> zaBtn;

private:
    void buildText(const FORTUNE_SignResponse& sign, int stickType);
    void publish();
    void smash();
    void close();

    bool published_ = false;
};

}  // namespace velmoran
