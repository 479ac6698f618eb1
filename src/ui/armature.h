#pragma once

#include "engine/armature.h"
#include "ui/widget.h"

namespace velmoran {

/// An animated effect or ornament, around its position: `add<QArmature>(file).at(x, y).play()`.
/// With touch on, it clicks when the finger lifts on it, however far the finger went in between.
class QArmature : public QWidget, public Armature {
public:
    explicit QArmature(std::string_view file);

    /// Plays the first movement through once, then removes the effect and calls `done`.
    void playAndRemove(Callback<> done = {});

    /// Makes the next armature of that file read it anew. Those that exist keep what they play.
    static void removeCache(std::string_view file);

    void onTouchMoved(const Touch& /*touch*/) override {}
    void onTouchEnded(const Touch& touch) override;
};

}  // namespace velmoran
