#pragma once

#include <string>

#include "ui/animation.h"
#include "ui/text.h"

namespace velmoran {

class QLayer;
class QScene;

/// Bare scenes, each trying one widget or effect of the toolkit on its own. Each replaces the running scene, on a
/// full-screen layer that hears taps on empty space.
class QDemo {
public:
    /// A flip counter that can be dragged, and two flip cards; a tap turns them all.
    static void test0();
    /// Skill effects and arena armatures over a battle's backdrop, a button each.
    static void testarm();
    /// The three reactions of a unit to a heavy hit, and a choice of units.
    static void testCrit();
    /// The channel bridge's start, whose demonstration bridges write their outcome here.
    static void sdkDemo();
    /// Portraits cut to a frame, one more at every tap.
    static void ctnDemo();
    /// A covering layer that passes its touches to the one button it is bound to.
    static void touchDemo();

    /// The unit that the hit demo shows.
    static inline Handle<QAnimation> obj;
    /// The text box of the channel demo, and what it shows.
    static inline Handle<QText> l;
    static inline std::string restStr;

private:
    /// Runs a new scene on a touchable layer of that colour, and gives the layer.
    static QLayer& bareScene(Color background = kWhite);
    static void showUnit(QLayer& back, int animationId);
};

}  // namespace velmoran
