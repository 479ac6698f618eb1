#pragma once

#include "protocol/progress_id.h"
#include "ui/layer.h"

namespace velmoran {

/// A new chapter's opening, on black and without a way to skip it: its title zooms in, its picture spins in and its
/// story is typed out, then the chapter map opens on the fight.
class OpenChapter : public QLayer {
public:
    explicit OpenChapter(PackedProgress fight);
};

}  // namespace velmoran
