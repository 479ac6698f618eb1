#pragma once

#include "engine/label.h"

namespace velmoran {

/// Writes a label's text out, a character every `delay`: `label.runAction(QTypeWriterAction(label, 0.1))`.
struct QTypeWriterAction : Action {
    /// Empties the label at once, and pins its top left corner.
    QTypeWriterAction(Label& label, Seconds delay);
};

}  // namespace velmoran
