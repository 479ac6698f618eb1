#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

/// The peach garden's nine fields, numbered 0 to 8 from the top corner of its diamond.
inline constexpr int kFarmFields = 9;
/// Seed grades travel as 0 to 4; the screens count them 1 to 5.
inline constexpr int kSeedGrades = 5;
/// A companion's id in the seed and plant requests of a money tree.
inline constexpr int32_t kNoCompanion = -1;

/// What grows on a field, as the field record says.
enum class FarmPlant : int8_t { None = -1, MoneyTree = 0, PeachTree = 1 };

/// Whether a field is the player's: 3 is owned as well, and is treated as 2.
enum class FarmFieldState : int8_t {
    STATE_CANNOTBUY = 0,
    STATE_CANBUYBUTNOBUY = 1,
    STATE_HADBUY = 2,
    STATE_HADBUY_ADV = 3
};

/// One field of the garden.
struct FarmField {
    int8_t id = 0;
    FarmPlant type = FarmPlant::None;
    FarmFieldState state = FarmFieldState::STATE_CANNOTBUY;
    /// Seconds until what grows is ripe.
    int32_t cdtime = 0;
    int8_t quality = 0;  // 0 to 4

    void fields(auto& io) { io(id, type, state, cdtime, unused<int32_t>(), quality); }
};

/// The premium price of making a tree ripe at once: a share of `pricePerHundredMinutes` for each whole minute left,
/// the second under way aside, and 1 more.
constexpr int32_t speedUpPrice(int32_t secondsLeft, int32_t pricePerHundredMinutes) {
    const int32_t seconds = secondsLeft >= 2 ? secondsLeft - 1 : secondsLeft;
    return seconds / 60 * pricePerHundredMinutes / 100 + 1;
}

struct FINCA_InitRequest {
    static constexpr MessageId id = Protocol::FINCA_InitRequest;
};

/// The garden as it stands.
struct FINCA_InitResponse {
    static constexpr MessageId id = Protocol::FINCA_InitResponse;
    int32_t plantsLeft = 0;  // today
    std::vector<FarmField> farmFields;
    /// 1 lets an empty field choose between a peach tree and a money tree.
    int8_t moneyTreeAllowed = 0;

    void fields(auto& io) { io(plantsLeft, blob(list<int8_t>(farmFields)), moneyTreeAllowed); }
};

/// Buys a field that is for sale.
struct FINCA_ExtendRequest {
    static constexpr MessageId id = Protocol::FINCA_ExtendRequest;
    int8_t fieldId = 0;

    void fields(auto& io) { io(fieldId); }
};

struct FINCA_ExtendResponse {
    static constexpr MessageId id = Protocol::FINCA_ExtendResponse;
    int8_t fieldId = 0;
    bool done = false;

    void fields(auto& io) { io(fieldId, done); }
};

/// Makes a growing tree ripe for premium currency.
struct FINCA_SpeedUpRequest {
    static constexpr MessageId id = Protocol::FINCA_SpeedUpRequest;
    int8_t fieldId = 0;

    void fields(auto& io) { io(fieldId); }
};

struct FINCA_SpeedUpResponse {
    static constexpr MessageId id = Protocol::FINCA_SpeedUpResponse;
    int8_t fieldId = 0;
    bool done = false;

    void fields(auto& io) { io(fieldId, done); }
};

struct FINCA_ReapRequest {
    static constexpr MessageId id = Protocol::FINCA_ReapRequest;
    int8_t fieldId = 0;

    void fields(auto& io) { io(fieldId); }
};

enum class HarvestKind : int8_t { Copper = 0, Experience = 1 };

/// What a ripe tree gave: copper to the player, or experience to the companion named.
struct FINCA_ReapResponse {
    static constexpr MessageId id = Protocol::FINCA_ReapResponse;
    int8_t fieldId = 0;
    bool done = false;
    HarvestKind kind = HarvestKind::Copper;
    int32_t amount = 0;
    std::string companionName;

    void fields(auto& io) { io(fieldId, done, kind, amount, companionName); }
};

/// Draws the grade of a seed for a field: for a companion's peach tree, or for a money tree (`kNoCompanion`).
/// The field id comes last here, and first in the plant request.
struct FINCA_GetSeedQualityRequest {
    static constexpr MessageId id = Protocol::FINCA_GetSeedQualityRequest;
    int32_t companionId = kNoCompanion;
    int8_t fieldId = 0;

    void fields(auto& io) { io(companionId, fieldId); }
};

struct FINCA_GetSeedQualityResponse {
    static constexpr MessageId id = Protocol::FINCA_GetSeedQualityResponse;
    int8_t grade = 0;  // 0 to 4
    /// 1 when the grade was a free random pick, of which `freePicksLeft` remain today.
    int8_t freePick = 0;
    int8_t freePicksLeft = 0;
    /// Of each grade, lowest first: experience for a peach tree, copper for a money tree.
    std::vector<int32_t> yields;

    void fields(auto& io) { io(grade, freePick, freePicksLeft, yields); }
};

/// Draws the seed's grade again, one up or one down, or raises it to the best.
struct FINCA_RefreshQualityRequest {
    static constexpr MessageId id = Protocol::FINCA_RefreshQualityRequest;
    int32_t companionId = kNoCompanion;
    bool toBest = false;
    int8_t fieldId = 0;

    void fields(auto& io) { io(companionId, toBest, fieldId); }
};

struct FINCA_RefreshQualityResponse {
    static constexpr MessageId id = Protocol::FINCA_RefreshQualityResponse;
    int8_t grade = 0;
    int32_t yield = 0;  // of that grade
    int8_t rose = 0;    // 1 when the grade went up

    void fields(auto& io) { io(grade, yield, rose); }
};

/// Plants the seed last drawn for the field.
struct FINCA_PlantRequest {
    static constexpr MessageId id = Protocol::FINCA_PlantRequest;
    int8_t fieldId = 0;
    int32_t companionId = kNoCompanion;

    void fields(auto& io) { io(fieldId, companionId); }
};

struct FINCA_PlantResponse {
    static constexpr MessageId id = Protocol::FINCA_PlantResponse;
    bool done = false;

    void fields(auto& io) { io(done); }
};

/// Of no use to the garden; read so that it passes.
struct FINCA_UpdateResponse {
    static constexpr MessageId id = Protocol::FINCA_UpdateResponse;
    int8_t unknown = 0;
    bool flag = false;

    void fields(auto& io) { io(unknown, flag); }
};

}  // namespace velmoran
