#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lookup.h"
#include "protocol/attributes.h"
#include "protocol/message.h"

namespace velmoran {

/// A companion as a prize, a good or the target of a link.
struct CompanionData {
    struct Attribute {
        AttrId id{};
        int32_t value = 0;

        void fields(auto& io) { io(as<int32_t>(id), value); }
    };

    std::string compName;
    int32_t compID = 0;      // also its head picture
    int8_t compQuality = 0;  // counts from 0
    std::string skill;
    std::string desc;
    std::vector<Attribute> attributes;

    int32_t getAttribute(AttrId id) const {
        const auto* found = findBy(attributes, id, &Attribute::id);
        return found ? found->value : 0;
    }

    void fields(auto& io) { io(utf(compName), compID, compQuality, utf(skill), utf(desc), list<int8_t>(attributes)); }
};

/// The bits of `RecruitableCompanion::recruitFlag`.
enum RecruitFlag : int32_t {
    RECURIT_FLAG_OPEN = 1,
    RECURIT_FLAG_RECRUITABLE = 2,
    RECURIT_FLAG_RECOMMEND = 4,
    RECURIT_FLAG_RECRUITED = 8,
    RECURIT_FLAG_LEAVED = 16,
};

enum class JadeColor : int8_t { Green, Blue, Purple, Orange };

/// A companion that the recruitment hall offers.
struct RecruitableCompanion {
    int32_t id = 0;
    std::string name;
    int32_t portrait = 0;
    int32_t image = 0;
    std::string jobTitle;
    std::string skill;
    std::string desc;
    int32_t level = 0;
    int32_t powerValue = 0;
    int32_t skillValue = 0;
    int32_t magicValue = 0;
    int32_t hp = 0;
    int32_t needCredit = 0;
    int32_t needCreditLevel = 0;
    int32_t recruitFlag = 0;
    int32_t needMoney = 0;
    int8_t quality = 0;  // counts from 0
    std::string legend;
    JadeColor resType{};
    int32_t resCount = 0;  // jade tokens needed
    int8_t lock = 0;
    int32_t companionLevel = 0;  // player level needed
    int32_t visibleLevel = 0;

    void fields(auto& io) {
        io(id, utf(name), portrait, image, utf(jobTitle), utf(skill), utf(desc), level, powerValue, skillValue,
           magicValue, hp, needCredit, needCreditLevel, recruitFlag, needMoney, quality, utf(legend), resType, resCount,
           lock, companionLevel, visibleLevel);
    }
};

/// Asks for the companions that the recruitment hall offers.
struct USER_CompanionListRequest {
    static constexpr MessageId id = Protocol::USER_CompanionListRequest;
};

struct USER_CompanionListResponse {
    static constexpr MessageId id = Protocol::USER_CompanionListResponse;
    std::vector<RecruitableCompanion> companions;

    void fields(auto& io) { io(presentBlobs<int16_t>(companions)); }
};

/// Recruits a companion of the hall's list, or calls back one who left. The answer is the new member's push.
struct USER_CompanionRecuritRequest {
    static constexpr MessageId id = Protocol::USER_CompanionRecuritRequest;
    int32_t companionId = 0;

    void fields(auto& io) { io(companionId); }
};

}  // namespace velmoran
