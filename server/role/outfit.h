#pragma once

#include "server/role/role.h"

namespace velmoran::server {

/// The role that a sketch outlines, with its team placed and dressed.
Role makeRole(const RoleSketch& sketch);

/// The grade of equipment that a job wears on a part; level 10 is the starter gear. Throws when there is none.
const ItemRow& equipmentFor(int32_t job, int part, int32_t gradeLevel);

/// Puts a companion into the first free, open slot of the formation, if it has room for one more.
void placeInFormation(Role& role, int32_t companion);

}  // namespace velmoran::server
