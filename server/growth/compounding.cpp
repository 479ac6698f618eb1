/*
 * Turns a piece of equipment into the next of its chain, using up a design map and materials. Both
 * the preview and the compounding itself start from planOf, which finds the map and the piece and
 * counts the missing materials, and both price the gap with makeFlagOf, so they agree as long as
 * the role has not changed in between. The result replaces the old piece where it lies, worn or in
 * the bag. A separate request tells which design a piece needs and where it drops.
 */
#include <optional>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "protocol/compound.h"
#include "protocol/equipment.h"
#include "protocol/vip.h"
#include "server/role/gains.h"
#include "server/role/privileges.h"
#include "server/role/records.h"

// Compounding a piece into the next of its chain with its design map and materials, which drop in the stages. From
// the VIP level that allows it, missing materials can be bought with premium currency.
namespace velmoran::server {
namespace {

constexpr int32_t kFillPrice = 10;  // premium, for each missing material

// For a design map, upgrades names the template that it works on. The first match wins; null means
// that the piece has no next step.
const ItemRow* designFor(int32_t pieceTemplate) {
    for (const ItemRow& row : gameData().items) {
        if (row.type() == ITEM_TYPE_PAPER_MAP && row.upgrades == pieceTemplate) return &row;
    }
    return nullptr;
}

/// The first stage of that type that drops the item, as its first fight.
std::optional<PackedProgress> stageDropping(int32_t itemId, StageType type) {
    // Chapters and stages are searched in table order, and nothing is returned when no stage of
    // the type drops the item.
    for (const ChapterRow& chapter : gameData().chapters(type)) {
        for (const StageRow& stage : chapter.stages) {
            if (std::ranges::find(stage.drops, itemId, &Drop::id) != stage.drops.end()) {
                return packProgress(chapter.id, stage.id, 1);
            }
        }
    }
    return std::nullopt;
}

// The pointers lead into the role and the game data, so a plan is good only until the role
// changes. A wearer of kSpareBagRole means that the piece lies in the bag.
struct Plan {
    const Item* map = nullptr;
    const Item* piece = nullptr;
    RoleId wearer = kSpareBagRole;
    const ItemRow* design = nullptr;
    int32_t missing = 0;  // materials short
};

/// What the request names, or a refusal's text.
std::variant<Plan, std::string> planOf(const Role& role, int32_t mapId, int32_t pieceId) {
    Plan plan;
    plan.map = findBy(role.bag, mapId, &Item::id);
    // Worn pieces are searched before the bag, over the whole team.
    for (const Unit& unit : role.team) {
        for (const auto& worn : unit.equipment) {
            if (worn && worn->id == pieceId) plan.piece = &*worn, plan.wearer = unit.id;
        }
    }
    if (!plan.piece) plan.piece = findBy(role.bag, pieceId, &Item::id);
    if (!plan.piece || plan.piece->row().type() != ITEM_TYPE_EQUIP) return std::string("没有这件装备");
    // The map has to fit this very piece, not merely be a design.
    if (!plan.map || plan.map->row().upgrades != plan.piece->itemId) return std::string("没有这件装备的合成图纸");
    plan.design = &plan.map->row();
    // Judged by the level of the result, so a role cannot make what it could not wear.
    if (gameData().items.get(plan.design->makes).level > role.level) return std::string("合成后的装备您将无法穿戴。");
    for (const ItemCount& material : plan.design->materials) {
        // Counted for each material by itself, so a surplus of one does not offset another:
        // needing 5 with 3 held and 2 with 10 held gives 2 missing.
        plan.missing += std::max(0, material.count - role.countOf(material.id));
    }
    return plan;
}

bool mayFill(const Role& role) {
    return vipCounter(role, VIP_ID_MAKEITEM).payCount == 2;
}

// Nothing missing gives 0, otherwise the premium price, so 2 missing cost 20. Without the
// privilege it is kCannotMake, which compound recognises by its being negative.
int32_t makeFlagOf(const Role& role, const Plan& plan) {
    if (plan.missing == 0) return 0;
    return mayFill(role) ? plan.missing * kFillPrice : GAMEITEM_MakeInfoResponse::kCannotMake;
}

void tellCompound(Call& call, const GAMEITEM_MakeInfoRequest& request) {
    const Role& role = roleOf(call);
    auto planned = planOf(role, request.mapId, request.pieceId);
    if (auto* refusal = std::get_if<std::string>(&planned)) return call.refuse(*refusal);
    const Plan& plan = std::get<Plan>(planned);
    // A copy of the present piece under the new template, so the preview keeps its level and gems
    // as the real result does.
    Item made = *plan.piece;
    made.itemId = plan.design->makes;

    GAMEITEM_MakeInfoResponse reply{
        .mapItemId = plan.map->id, .result = recordOf(made), .items = {recordOf(*plan.piece)}};
    // The lists run in parallel, and entry 0 is the piece itself: one needed, one held, no stage
    // to fetch it from. Every material below must add to all of them.
    reply.needCount.push_back(1);
    reply.currCount.push_back(1);
    reply.stageInfo.push_back(kNoProgress);
    reply.stageState.push_back(static_cast<uint8_t>(GAMEITEM_MakeInfoResponse::CommonStage));
    for (const ItemCount& material : plan.design->materials) {
        reply.items.push_back(showItem({material.id, material.count}));
        reply.needCount.push_back(material.count);
        reply.currCount.push_back(role.countOf(material.id));
        const auto common = stageDropping(material.id, StageType::TYPE_COMMON);
        // Elite stages are searched only when no common stage drops the material; if neither does,
        // kNoProgress is sent.
        const auto elite = common ? std::nullopt : stageDropping(material.id, StageType::TYPE_ELITE);
        reply.stageInfo.push_back(common.value_or(elite.value_or(kNoProgress)));
        reply.stageState.push_back(static_cast<uint8_t>(common ? GAMEITEM_MakeInfoResponse::CommonStage
                                                               : GAMEITEM_MakeInfoResponse::EliteStage));
    }
    reply.makeFlag = makeFlagOf(role, plan);
    call.reply(reply);
}

void compound(Call& call, const GAMEITEM_MakeRequest& request) {
    auto planned = planOf(roleOf(call), request.mapItemId, request.pieceId);
    if (auto* refusal = std::get_if<std::string>(&planned)) return call.refuse(*refusal);
    const Plan plan = std::get<Plan>(planned);
    const int32_t fill = makeFlagOf(roleOf(call), plan);
    // A price above 0 needs the player's consent in payFill, so premium is not spent unasked.
    if (fill < 0 || (fill > 0 && !request.payFill)) return call.refuse("材料不足，无法合成");

    Cost cost{.premium = fill, .items = {{plan.map->itemId, 1}}};
    for (const ItemCount& material : plan.design->materials) {
        // Only what is held goes into the cost, as the premium covers the rest: needing 5 with 3
        // held takes 3 and 20 premium. Materials with none held are left out.
        const int32_t held = std::min(material.count, roleOf(call).countOf(material.id));
        if (held > 0) cost.items.push_back({material.id, held});
    }
    // Tested in full before the change, so the spending inside it starts from a cost that the role
    // can meet.
    if (auto reason = shortfall(roleOf(call), cost)) return call.refuse(std::move(*reason));
    // The plan's pointers lead into the role that is about to change, so what is needed later is
    // copied out first.
    const int32_t pieceId = plan.piece->id;
    const RoleId wearer = plan.wearer;
    const int32_t makes = plan.design->makes;
    Item made;
    changeRole(call, [&](Role& role) {
        spend(role, cost);
        made = role.makeItem(makes);
        // The new piece takes the old one's place, with its level and its gems.
        Item& old = wearer == kSpareBagRole
                        ? *std::ranges::find(role.bag, pieceId, &Item::id)
                        : *role.findUnit(wearer)->equipment.at(static_cast<size_t>(made.row().part));
        // A worn piece is looked up by the part of the new one, so every step of a chain must keep
        // the same part. The assignment overwrites the old item in place, so its slot or position
        // in the bag stays.
        made.level = old.level;
        made.sockets = old.sockets;
        old = made;
    });
    // A worn piece needs its slot updated on the client, with the player's own unit sent under a
    // special owner value.
    if (wearer != kSpareBagRole) {
        call.reply(
            EQUIPMENT_UpdateSlotEquip{.owner = wearer == kPlayerRole ? EQUIPMENT_UpdateSlotEquip::kPlayerOwner : wearer,
                                      .part = made.row().part,
                                      .item = recordOf(made)});
    }
    call.reply(GAMEITEM_MakeResponse{.message = fmt::format("成功合成{}", made.row().name), .result = 1});
}

void tellDesign(Call& call, const EQUIPMENT_DesignInfoRequest& request) {
    const ItemRow* design = designFor(request.itemId);
    // The "-1" stands when there is no design, or when no elite stage drops it; in the latter case
    // the design is still shown.
    EQUIPMENT_DesignInfoResponse reply{.globalId = "-1"};
    if (design) {
        reply.design = showItem({design->id});
        if (const auto stage = stageDropping(design->id, StageType::TYPE_ELITE))
            reply.globalId = std::to_string(*stage);
    }
    call.reply(reply);
}

}  // namespace

void addCompounding(Server& server) {
    server.on<GAMEITEM_MakeInfoRequest>(tellCompound);
    server.on<GAMEITEM_MakeRequest>(compound);
    server.on<EQUIPMENT_DesignInfoRequest>(tellDesign);
}

}  // namespace velmoran::server
