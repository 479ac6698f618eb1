/*
 * Declares the messages for fetching a random role name and creating a role, with the limits that
 * a new role must keep. Each message lists its members once in fields(), and the order of that
 * list is the order on the wire.
 */
#pragma once

#include <cstdint>
#include <string>

#include "protocol/message.h"

namespace velmoran {

/// The longest role name, as a display width: four Chinese characters.
inline constexpr int kMaxRoleNameWidth = 8;
// A creation request therefore carries job 0, 1 or 2, which code that counts from 1 knows as 1, 2
// or 3.
inline constexpr int kJobCount = 3;

inline constexpr int8_t SEX_FEMALE = 0;
inline constexpr int8_t SEX_MALE = 1;

struct USER_RandomNameRequest {
    static constexpr MessageId id = Protocol::USER_RandomNameRequest;
    int8_t sex = SEX_MALE;

    void fields(auto& io) { io(sex); }
};

struct USER_RandomNameResponse {
    static constexpr MessageId id = Protocol::USER_RandomNameResponse;
    std::string name;

    void fields(auto& io) { io(name); }
};

struct USER_CreateActorRequest {
    static constexpr MessageId id = Protocol::USER_CreateActorRequest;
    std::string name;
    int8_t sex = SEX_MALE;
    int8_t job = 0;  // counted from 0 here, and from 1 everywhere else

    void fields(auto& io) { io(name, sex, job); }
};

struct USER_CreateActorResponse {
    static constexpr MessageId id = Protocol::USER_CreateActorResponse;
    int32_t roleId = 0;
    std::string name;

    void fields(auto& io) { io(roleId, name); }
};

}  // namespace velmoran
