/*
 * Sells new names in two steps: a quote, which changes nothing, and the rename itself. Both test
 * the name by the same rules and price it from a stored count of past renames. That count rises
 * only after payment, so a refused rename does not make the next one dearer.
 */
#include "core/utf8.h"
#include "protocol/team.h"
#include "server/role/gains.h"
#include "server/role/roster.h"

// A rename card and premium currency buy a new name. The first rename costs the card alone.
namespace velmoran::server {
namespace {

constexpr int32_t kRenameCard = 412;
constexpr int64_t kPremiumPerRename = 50;

struct Renames {
    static constexpr auto section = "renames";
    int32_t count = 0;
    SAVED_FIELDS(count)
};

int64_t priceOf(int32_t renamesBefore) {
    // The price grows by 50 with each rename done: 0 for the first, 50 for the second, 150 for the
    // fourth.
    return kPremiumPerRename * renamesBefore;
}

/// Why a name will not do; nothing when it will.
std::optional<std::string> nameProblem(Call& call, const std::string& name) {
    // Length is counted in characters, not bytes: a name of three Chinese characters takes nine
    // bytes in UTF-8 but counts as 3.
    const size_t characters = decodeUtf8(name).size();
    if (characters < 2 || characters > 5) return "名字需为2到5个字";
    if (auto forbidden = forbiddenInName(name)) return forbidden;
    if (findRoleNamed(call.server, name)) return "这个名字已经有人用了";
    return std::nullopt;
}

void price(Call& call, const USER_ChangePlayerNameRequest& request) {
    if (auto problem = nameProblem(call, request.name)) return call.refuse(std::move(*problem));
    const int32_t before = call.state<Renames>().count;
    call.reply(USER_ChangePlayerNameResponse{
        .accepted = USER_ChangePlayerNameResponse::kPriced, .count = before + 1, .cost = priceOf(before)});
}

void rename(Call& call, const USER_ShowPlayerChangeNameRequest& request) {
    const Item* card = findBy(roleOf(call).bag, request.itemId, &Item::id);
    if (!card || card->itemId != kRenameCard) return call.refuse("没有改名卡");
    // The name is tested again because someone else may have taken it since the quote.
    if (nameProblem(call, request.name)) return call.reply(USER_ShowPlayerChangeNameResponse{});
    int32_t& renames = call.state<Renames>().count;
    if (!payOrRefuse(call, {.premium = priceOf(renames), .items = {{kRenameCard, 1}}})) return;
    ++renames;
    roleOf(call).name = request.name;
    call.reply(USER_ShowPlayerChangeNameResponse{.result = USER_ShowPlayerChangeNameResponse::Renamed});
}

}  // namespace

void addRename(Server& server) {
    server.on<USER_ChangePlayerNameRequest>(price);
    server.on<USER_ShowPlayerChangeNameRequest>(rename);
}

}  // namespace velmoran::server
