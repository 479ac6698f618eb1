#pragma once

#include <cstdint>

#include "model/abstract_unit.h"

namespace velmoran {

/// A member of a team. Each fighter of a replayed battle is one too.
class Pet : public AbstractUnit {
public:
    /// The bits of `battleStatus`.
    enum Status : int32_t {
        STATUS_DIE = 1 << 0,
        STATUS_RUNAWAY = 1 << 1,
        STATUS_CATCHED = 1 << 2,
        STATUS_STEAL_ALL = 1 << 3,
        STATUS_STEAL_PHY = 1 << 4,
        STATUS_STEAL_EARTH = 1 << 5,
        STATUS_STEAL_WATER = 1 << 6,
        STATUS_STEAL_FIRE = 1 << 7,
        STATUS_STEAL_WIND = 1 << 8,
        STATUS_STEAL_LIGHT = 1 << 9,
        STATUS_STEAL_DARK = 1 << 10,
        STATUS_FAINT = 1 << 11,
        STATUS_TEMPT = 1 << 12,
        STATUS_IMMUNITY_PHY = 1 << 13,
        STATUS_IMMUNITY_MAG = 1 << 14,
        STATUS_SLEEP = 1 << 15,
        STATUS_CONFUSE = 1 << 16,
    };

    Pet() : AbstractUnit(Type::Pet) {}
    explicit Pet(const PetRecord& record);

    int32_t baseMonsterId = 0;
    int32_t battleStatus = 0;
    bool showDie = false;
    bool showHp = true;

    /// Adds to an attribute; hit points stay between 0 and their maximum.
    void changeAttr(AttrId attribute, int32_t delta);

    void addStatus(int32_t bits) { battleStatus |= bits; }
    void removeStatus(int32_t bits) { battleStatus &= ~bits; }
    void clearStatus() { battleStatus = 0; }
    bool isDie() const { return (battleStatus & STATUS_DIE) != 0; }
    /// Alive again, but still shown as fallen.
    bool isRelife() const { return !isDie() && showDie; }
    /// Shows the unit as fallen, without hit points.
    void setDie();
};

}  // namespace velmoran
