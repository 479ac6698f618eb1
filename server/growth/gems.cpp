/*
 * Handles the four things a player can do to a piece's sockets: open one, fill one, empty one, or
 * raise the gem in it. Each handler checks its request, works out the cost and the new socket
 * value, and hands both to one shared routine that takes payment, applies the change and answers.
 * A socket holds a locked mark, an empty mark or the item id of its gem. Opening and filling take
 * the first fitting socket, while emptying and raising act on the one the client names.
 */
#include <fmt/format.h>

#include "protocol/gem.h"
#include "server/role/gains.h"
#include "server/role/ledger.h"
#include "server/role/records.h"

// The gem sockets of a piece: opened in order with chisels, or premium currency where they are short; a gem inlaid
// from the gem bag, taken out for copper, or raised a level in place with gems of the bag.
namespace velmoran::server {
namespace {

constexpr int32_t kPremiumPerChisel = 100;

/// The piece by its instance, worn or in the bag; null for none.
Item* pieceOf(Role& role, int32_t instanceId) {
    Item* piece = role.findItem(instanceId);
    return piece && piece->row().type() == ITEM_TYPE_EQUIP ? piece : nullptr;
}

/// Changes the piece's sockets and whatever it costs in one change, then answers with the piece as it is.
template <class Response>
void changePiece(Call& call, int32_t pieceId, const Cost& cost, const Prize& prize,
                 const std::function<void(Item&)>& change) {
    // Nothing is given or changed unless the payment went through; a refusal has already been
    // answered by then.
    if (!payOrRefuse(call, cost)) return;
    changeRole(call, [&](Role& role) {
        receive(role, prize);
        // The piece is found again by its id rather than passed in, so callers need not keep a
        // pointer alive across the payment. They must have made sure that it exists, since the
        // result is dereferenced unchecked.
        change(*pieceOf(role, pieceId));
    });
    call.reply(Response{.piece = recordOf(*pieceOf(roleOf(call), pieceId))});
}

void open(Call& call, const GEM_OpeningsRequest& request) {
    Item* piece = pieceOf(roleOf(call), request.pieceId);
    if (!piece) return call.refuse("没有这件装备");
    const auto locked = std::ranges::find(piece->sockets, kSocketLocked);
    if (locked == piece->sockets.end()) return call.refuse("宝石孔已全部开启");
    const auto socket = static_cast<size_t>(locked - piece->sockets.begin());
    // The index counts from 0 but the chisel rule counts from 1: with the first two sockets open,
    // index 2 is priced as socket 3.
    const int32_t chisels = chiselsToOpen(static_cast<int>(socket) + 1);
    const bool held = roleOf(call).countOf(kChisel) >= chisels;
    // Payment is all chisels or all premium, never a mix: a role with 2 chisels where 3 are needed
    // pays 300 premium and keeps its 2.
    const Cost cost = held ? Cost{.items = {{kChisel, chisels}}} : Cost{.premium = chisels * kPremiumPerChisel};
    changePiece<GEM_OpeningsResponse>(call, request.pieceId, cost, {},
                                      [socket](Item& changed) { changed.sockets.at(socket) = kSocketEmpty; });
}

void inlay(Call& call, const GEM_GemstoneInlaidRequest& request) {
    Role& role = roleOf(call);
    Item* piece = pieceOf(role, request.pieceId);
    const ItemRow* gem = gameData().items.find(request.gemItemId);
    if (!piece) return call.refuse("没有这件装备");
    if (!gem || gem->type() != ITEM_TYPE_STONE || role.countOf(gem->id) < 1) return call.refuse("没有这种宝石");
    const auto empty = std::ranges::find(piece->sockets, kSocketEmpty);
    if (empty == piece->sockets.end()) return call.refuse("没有空的宝石孔，请先开启");
    const auto socket = static_cast<size_t>(empty - piece->sockets.begin());
    // The lambda captures the index and the gem's id by value, which is all it needs to write the
    // socket.
    changePiece<GEM_GemstoneInlaidResponse>(call, request.pieceId, {.items = {{gem->id, 1}}}, {},
                                            [socket, id = gem->id](Item& changed) { changed.sockets.at(socket) = id; });
}

void remove(Call& call, const GEM_RemoveRequest& request) {
    Item* piece = pieceOf(roleOf(call), request.pieceId);
    // Sockets are numbered from 1 in requests. A number of 0 wraps round to a huge index, which
    // the size check below turns away.
    const auto socket = static_cast<size_t>(request.socket - 1);
    if (!piece || socket >= piece->sockets.size() || piece->sockets.at(socket) <= kSocketEmpty) {
        return call.refuse("这个宝石孔里没有宝石");
    }
    const ItemRow& gem = gameData().items.get(piece->sockets.at(socket));
    changePiece<GEM_RemoveResponse>(call, request.pieceId, {.copper = copperToRemoveGem(gem.level)},
                                    {.items = {{gem.id, 1}}},
                                    [socket](Item& changed) { changed.sockets.at(socket) = kSocketEmpty; });
}

void raise(Call& call, const GEM_SyntheticEquimentRequest& request) {
    Role& role = roleOf(call);
    Item* piece = pieceOf(role, request.pieceId);
    const auto socket = static_cast<size_t>(request.socket - 1);
    // The gem named in the request must be the one in the socket, so a client showing an outdated
    // piece cannot raise a different gem.
    if (!piece || socket >= piece->sockets.size() || piece->sockets.at(socket) <= kSocketEmpty ||
        piece->sockets.at(socket) != request.gem) {
        return call.refuse("这个宝石孔里没有宝石");
    }
    const ItemRow& gem = gameData().items.get(request.gem);
    const ItemRow* next = gameData().findGem(gem.gem, gem.level + 1);
    if (!next) return call.refuse("宝石已是最高等级");
    // The gem in the socket counts as one of those used up, so the bag has to supply one fewer
    // than a normal synthesis. No copper is charged here.
    const int32_t needed = kGemsPerSynthesis - 1;
    if (role.countOf(gem.id) < needed) return call.refuse(fmt::format("需要{}颗{}", needed, gem.name));
    changePiece<GEM_SyntheticEquimentResponse>(
        call, request.pieceId, {.items = {{gem.id, needed}}}, {},
        [socket, id = next->id](Item& changed) { changed.sockets.at(socket) = id; });
}

}  // namespace

void addGems(Server& server) {
    server.on<GEM_OpeningsRequest>(open);
    server.on<GEM_GemstoneInlaidRequest>(inlay);
    server.on<GEM_RemoveRequest>(remove);
    server.on<GEM_SyntheticEquimentRequest>(raise);
}

}  // namespace velmoran::server
