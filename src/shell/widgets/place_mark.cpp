/*
 * Draws a place's number and, for places 1 to 3, a mark at the same point with z -1, which keeps
 * it behind the digits; other places get digits alone.
 */
#include "shell/widgets/place_mark.h"

#include "content/resource.h"
#include "ui/armature.h"
#include "ui/image.h"
#include "ui/image_number.h"

namespace velmoran {

void addPlaceMark(QWidget& row, int place, Point at) {
    row.add<QImageNumberBigYellow>(std::to_string(place)).at(at);
    if (place == 1) row.add<QArmature>(Resource::RES_SKYLIST_NO1).z(-1).at(at).play(0);
    if (place == 2) row.add<QImage>(Resource::RES_SKYLIST_NO2).z(-1).at(at);
    if (place == 3) row.add<QImage>(Resource::RES_SKYLIST_NO3).z(-1).at(at);
}

}  // namespace velmoran
