/*
 * Compares the title with two titles from the string table; one that matches neither gets
 * RES_TIANSHIX, so there is no failing case.
 */
#include "features/companions/recruit/job_badge.h"

#include "content/resource.h"
#include "content/strings.h"

namespace velmoran {

std::string_view jobBadge(std::string_view jobTitle) {
    if (jobTitle == std::string_view{strings::fengshen_douhuang}) return Resource::RES_DOUHUANGX;
    if (jobTitle == std::string_view{strings::fengshen_wushen}) return Resource::RES_WUSHENX;
    return Resource::RES_TIANSHIX;
}

}  // namespace velmoran
