#pragma once

#include "protocol/progress_id.h"
#include "server/archive.h"

namespace velmoran::server {

/// A chapter opening that the role has not yet been shown: the first fight of a chapter that its last win opened.
struct StoryIntro {
    static constexpr auto section = "story_intro";
    PackedProgress due = 0;

    SAVED_FIELDS(due)
};

}  // namespace velmoran::server
