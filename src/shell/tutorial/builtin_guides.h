#pragma once

#include "model/guide.h"

// The guides that the client carries itself. The first two lead the player to what a server guide takes for granted.
namespace velmoran {

/// Puts on a piece of equipment, ahead of a guide to the workshop.
struct Guide1 {
    static Guide create();
};

/// Recruits a first companion, ahead of a guide to the character window's shop.
struct Guide2 {
    static Guide create();
};

struct Guide6 {
    static Guide create();
};

struct Guide67 {
    static Guide create();
};

struct Guide8 {
    static Guide create();
};

/// Queues the built-in guide of an id, 6, 8 or 67, and shows it; any other id does nothing.
struct GuideLauncher {
    static void launch(int id);
};

}  // namespace velmoran
