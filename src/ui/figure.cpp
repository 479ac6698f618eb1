/*
 * Names the picture file for a person from the player role if one is held, else from the id.
 */
#include "ui/figure.h"

#include "content/res_names.h"
#include "engine/texture_cache.h"
#include "ui/toolkit.h"

namespace velmoran {

Figure::Figure(int id) : id_(id) {
    if (id < 0) role_ = toolkit().playerRole();
}

std::string Figure::head() const {
    return file(getHeadResName, getHeadResName);
}

std::string Figure::portrait() const {
    return file(getPortraitResName, getPortraitResName);
}

std::string Figure::animation() const {
    return file(getCtnResName, getCtnResName);
}

std::string Figure::file(std::string (*byId)(int), std::string (*byRole)(int, int)) const {
    const std::string own = role_ ? byRole(role_->job, role_->sex) : byId(id_);
    return TextureCache::exists(own) ? own : byId(kStandIn);
}

}  // namespace velmoran
