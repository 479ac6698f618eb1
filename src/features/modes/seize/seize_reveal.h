#pragma once

#include "ui/layer.h"

namespace velmoran {

class SeizeTreasure;

/// Above the window: the prize reveal and the card game.
inline constexpr int kRevealZ = 99999;
inline constexpr int kEffectTag = 31;

/// The last prize of a won fight, springing out of its frame under a turning light; 3 s or a tap end it, and the
/// card game follows.
class SeizeReveal : public QLayer {
public:
    explicit SeizeReveal(SeizeTreasure& window);

private:
    void finishAnimateCallBack();
    void close();

    SeizeTreasure& window_;
    bool closed_ = false;
};

}  // namespace velmoran
