#include "model/pet.h"

#include <algorithm>

namespace velmoran {

Pet::Pet(const PetRecord& record) : AbstractUnit(Type::Pet), baseMonsterId(record.baseMonsterId) {
    // A player figure's template is its sex; an ATTR_SEX among the attributes comes later and overrides it.
    UnitRecord unit = record.unit;
    if (unit.profile.iconId == kPlayerFigure) unit.profile.sex = static_cast<int8_t>(baseMonsterId);
    load(unit);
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
