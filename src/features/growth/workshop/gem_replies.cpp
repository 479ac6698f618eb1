#include <fmt/format.h>

#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/gem_synthesis.h"
#include "features/growth/workshop/inlay_panel.h"
#include "features/growth/workshop/workshop_pieces.h"
#include "features/growth/workshop/workshop_replies.h"
#include "model/attribute_names.h"
#include "model/badges.h"
#include "model/signals.h"
#include "protocol/gem.h"
#include "shell/replies.h"
#include "shell/requests.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

/// Puts the piece that a reply carries in place of the piece of the same instance, wherever that is by now.
void putInPlace(const ItemRecord& fresh) {
    // The server has changed the piece whether or not the workshop is still open, and so does the model, lest the
    // piece show its old sockets until the next login.
    if (const std::optional<LocatedPiece> found = locatePiece(fresh.id)) player().updateGameItem(fresh, found->wearer);
}

void refreshPiece(const ItemRecord& fresh) {
    putInPlace(fresh);
    InlayPanel* panel = Enhance::inst ? Enhance::inst->panelOf<InlayPanel>() : nullptr;
    // A panel shown for another piece by now would compare the sockets of two pieces and tell of changes neither had.
    if (panel && panel->pieceId() == fresh.id) panel->updateGem();
}

template <class Request, class Response>
void onPieceReply(Replies& replies) {
    replies.answer<Request, Response>([](const Response& reply) {
        Dialog::close();
        refreshPiece(reply.piece);
    });
}

void takeRaisedGem(const GEM_SyntheticEquimentResponse& reply, const Sent<GEM_SyntheticEquimentRequest>& asked) {
    Dialog::close();
    // Only the request says which socket was raised; an answer that nothing asked for says nothing of it.
    if (const auto found = asked ? locatePiece(asked->request.pieceId) : std::nullopt) {
        const auto index = static_cast<size_t>(asked->request.socket - 1);
        if (index < found->piece->sockets.size()) {
            const GemSocket& socket = found->piece->sockets[index];
            Dialog::openMessage(fmt::format("成功合成{}级{}宝石", socket.stoneLevel + 1, gemName(socket.stonekind)));
        }
    }
    refreshPiece(reply.piece);
}

void takeSyntheses(const GEM_OpenSyntheticGemstonesResponse& reply) {
    badges().gemComposeState = !reply.rows.empty() && reply.rows.front().gemState == SynthesisState::Ready;
    signals().badges.emit();
    if (QMVGemSynthesize* window = QMVGemSynthesize::inst.get()) window->gemItemRefresh(reply.rows);
    Dialog::close();
}

void takeUnlockPrice(const GEM_UnlockNewResponse& reply) {
    Dialog::close();
    QMVGemSynthesize* window = QMVGemSynthesize::inst.get();
    if (reply.cost == 0 || !window) return;
    Dialog::openConfirm(fmt::format("花费{}天币，解锁此符文页？", reply.cost), [] {
        if (QMVGemSynthesize* open = QMVGemSynthesize::inst.get())
            open->GemComposeRequest3(GEM_UnlockNewRequest::Unlock);
    });
}

}  // namespace

void addGemReplies(Replies& replies) {
    onPieceReply<GEM_OpeningsRequest, GEM_OpeningsResponse>(replies);
    onPieceReply<GEM_GemstoneInlaidRequest, GEM_GemstoneInlaidResponse>(replies);
    onPieceReply<GEM_RemoveRequest, GEM_RemoveResponse>(replies);
    replies.answer<GEM_SyntheticEquimentRequest, GEM_SyntheticEquimentResponse>(takeRaisedGem);
    replies.answer<GEM_OpenSyntheticGemstonesRequest, GEM_OpenSyntheticGemstonesResponse>(takeSyntheses);
    replies.answer<GEM_UnlockNewRequest, GEM_UnlockNewResponse>(takeUnlockPrice);
    replies.answer<GEM_SyntheticGemstonesRequest, GEM_SyntheticGemstonesResponse>(
        [](const GEM_SyntheticGemstonesResponse& reply) {
            if (reply.piece) putInPlace(*reply.piece);
            Dialog::close();
        });
    replies.answer<GEM_TotalSyntheticGemstonesRequest, GEM_TotalSyntheticGemstonesResponse>(
        [](const GEM_TotalSyntheticGemstonesResponse&) { Dialog::close(); });
}

}  // namespace velmoran
