#pragma once

#include <string>
#include <vector>

#include "model/prize.h"
#include "ui/layer.h"

namespace velmoran {

/// The gift of the first top-up: its picture, its last five gifts with the first of them large, and, while the
/// server says that it can be claimed, the claim.
class FirstFlush : public QLayer {
public:
    static inline Handle<FirstFlush> inst;
    static constexpr int kSlots = 5;

    FirstFlush();

    /// `claimable` is the open reply's state 1.
    void init(std::vector<Prize> gifts, bool claimable, std::string_view picture);

protected:
    void onEnter() override;

private:
    void requestFristInit();
    void requestFristAward();
};

}  // namespace velmoran
