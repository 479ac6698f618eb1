#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/companion.h"
#include "protocol/fate.h"
#include "protocol/item.h"
#include "protocol/mail.h"
#include "protocol/message.h"

namespace velmoran {

/// The kinds of a daily prize, shared with the prize mails.
using DailyPrizeKind = PlayerPrize::Type;

/// A companion as a sign-in box names it.
struct SignBoxCompanion {
    std::string compName;
    int32_t compHead = 0;
    int8_t compQuality = 0;

    void fields(auto& io) { io(utf(compName), compHead, compQuality); }
};

/// A sign-in box's prize.
struct PrizeSignItem {
    int32_t dayCount = 0;  // the box's day value, sent back by its claim
    int32_t prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_COIN;
    int32_t prizeId = 0;
    int32_t prizeCount = 0;
    /// Copper, premium currency and credit of a bundle.
    std::array<int32_t, 3> resources{};
    std::optional<ItemRecord> item;
    std::optional<SignBoxCompanion> companion;

    void fields(auto& io) {
        io(dayCount, prizeType, prizeId, prizeCount, resources);
        if (prizeType == PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM) io(flagged(item));
        if (prizeType == PlayerPrize::PRIZE_EVERYDAY_TYPE_COMPANION) io(flagged(companion));
    }
};

/// The month's sign-in, pushed at login and after every change.
struct USER_SyncPrizeSignin {
    static constexpr MessageId id = Protocol::USER_SyncPrizeSignin;
    int8_t days = 0;   // of the month
    int8_t today = 0;  // minus the day once it is signed
    int8_t siginCount = 0;
    std::vector<int8_t> signinDays;
    std::vector<PrizeSignItem> prizes;  // one a box
    std::vector<int8_t> prizeGotDays;   // a box's state: 0 not claimable, 1 claimable, 2 claimed
    int8_t buQian = 0;                  // -1 once a day has been made up today
    int8_t buQianConst = 0;             // make-ups left this month
    int32_t buQianCost = 0;             // premium currency

    void fields(auto& io) {
        io(days, today, siginCount, blob(untilEnd(signinDays)), blob(list<int8_t>(prizes)),
           blob(untilEnd(prizeGotDays)), buQian, buQianConst, buQianCost);
    }
};

struct USER_PrizeSigninRequest {
    static constexpr MessageId id = Protocol::USER_PrizeSigninRequest;
};

/// A make-up of the first missed day.
struct USER_PrizeFillSigninRequestIos {
    static constexpr MessageId id = Protocol::USER_PrizeFillSigninRequestIos;
};

/// The answer to a sign-in or a make-up, with its prize.
struct USER_PrizeSigninResponse {
    static constexpr MessageId id = Protocol::USER_PrizeSigninResponse;
    int8_t code = 0;  // 0 success
    std::string message;
    int8_t prizeType = 0;
    int32_t amount = 0;
    std::optional<ItemRecord> item;

    void fields(auto& io) { io(code, message, prizeType, amount, optionalBlob(item)); }
};

struct USER_GetSigninPrizeRequest {
    static constexpr MessageId id = Protocol::USER_GetSigninPrizeRequest;
    int8_t dayCount = 0;

    void fields(auto& io) { io(dayCount); }
};

struct USER_GetSigninPrizeResponse {
    static constexpr MessageId id = Protocol::USER_GetSigninPrizeResponse;
    int8_t code = 0;  // 0 success
    std::string message;

    void fields(auto& io) { io(code, message); }
};

/// The next online gift: what it is and how long until it may be claimed.
struct USER_SyncPrizeEveryday {
    static constexpr MessageId id = Protocol::USER_SyncPrizeEveryday;
    int8_t prizeType = 0;
    int32_t prizeCount = 0;   // 0 or less: no gift
    int32_t remainingMs = 0;  // below 0: none left today
    std::optional<ItemRecord> item;
    std::optional<Fate> fate;
    std::optional<CompanionData> companion;

    void fields(auto& io) {
        io(prizeType, prizeCount, remainingMs);
        switch (prizeType) {
            case PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM: return io(optionalBlob(item));
            case PlayerPrize::PRIZE_EVERYDAY_TYPE_FATE: return io(optionalBlob(fate));
            case PlayerPrize::PRIZE_EVERYDAY_TYPE_COMPANION: return io(optionalBlob(companion));
            default: return io(unused<Bytes>());
        }
    }
};

struct USER_PrizeEverydayGetRequest {
    static constexpr MessageId id = Protocol::USER_PrizeEverydayGetRequest;
};

struct USER_PrizeEverydayGetResponse {
    static constexpr MessageId id = Protocol::USER_PrizeEverydayGetResponse;
};

}  // namespace velmoran
