#pragma once

#include "ui/layer.h"

namespace velmoran {

/// The celebration of a new VIP level: its words and a dancer spring up before a turning light, for 2.1 s, during
/// which no touch gets through. It ends by itself.
class VipGoUp : public QLayer {
public:
    static constexpr Seconds kLife = 2.1;

    VipGoUp();
};

}  // namespace velmoran
