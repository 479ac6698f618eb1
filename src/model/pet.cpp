#include "model/pet.h"

#include <algorithm>

namespace velmoran {

Pet::Pet(const PetRecord& record) : AbstractUnit(Type::Pet), baseMonsterId(record.baseMonsterId) {
    load(record.unit);
    if (iconId == kPlayerFigure) sex = static_cast<int8_t>(baseMonsterId);
}

void Pet::changeAttr(AttrId attribute, int32_t delta) {
    int64_t value = int64_t{getAttribute(attribute)} + delta;
    if (attribute == ATTR_HP) value = std::max<int64_t>(0, std::min<int64_t>(value, getAttribute(ATTR_HPMAX)));
    setAttribute(attribute, static_cast<int32_t>(value));
}

void Pet::setDie() {
    showDie = true;
    showHp = false;
    setAttribute(ATTR_HP, 0);
}

}  // namespace velmoran
