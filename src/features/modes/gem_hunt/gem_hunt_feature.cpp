/*
 * Connects the hunt window to the shell: one route makes the window, and the reply handlers feed
 * it. A handler with something to keep stores it in `gemSeekData()` first, then closes the waiting
 * dialog, and only then looks for a window through `GemSeek::inst`. The data therefore stays
 * current when the window is already gone.
 */
#include "features/modes/gem_hunt/gem_doubling.h"
#include "features/modes/gem_hunt/gem_seek.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

// The gem hunt of the sky activities hub: its finds, the doubling of a find and the uses that tokens buy.
namespace velmoran {
namespace {

// The end state is set before `init()`; until then `takeFind` stores a find but does not show it.
void takeOpening(const GEM_GamingOpenResponse& reply) {
    apply(reply);
    Dialog::close();
    if (GemSeek* hunt = GemSeek::inst.get()) {
        hunt->setInitEndState(true);
        hunt->init();
    }
}

void takeFind(const GEM_RevealerResponse& reply) {
    gemSeekData().revealer = reply;
    Dialog::close();
    if (GemSeek* hunt = GemSeek::inst.get(); hunt && hunt->getInitEndState()) hunt->seekResponse();
}

// On success the panel takes the new values before the outcome plays; on failure only the outcome
// plays. `isFirstMulUI()` is also true while the window has no panel, so `doubling()` below always
// has one.
void takeDouble(const GEM_DoubleResponse& reply) {
    gemSeekData().multiple = reply;
    Dialog::close();
    GemSeek* hunt = GemSeek::inst.get();
    // The values of a find's first showing come before it, and play nothing.
    if (!hunt || hunt->isFirstMulUI()) return;
    if (reply.result == GEM_DoubleResponse::kSucceeded) {
        hunt->doubling().refreshMultipleUI();
        hunt->refreshResData();
    }
    hunt->doubling().showMulFontAni(reply.result);
}

void takeGems(const GEM_GainStoneResponse& /*reply*/) {
    Dialog::close();
    if (GemSeek* hunt = GemSeek::inst.get()) {
        hunt->refreshMainUI();
        hunt->doubling().resetMulUI();
        hunt->refreshUseTimes();
    }
}

void takeUses(const GEM_GainTokenResponse& reply) {
    gemSeekData().gemSeekTimes = reply.uses;
    Dialog::close();
    if (GemSeek* hunt = GemSeek::inst.get()) hunt->refreshUseTimes();
}

}  // namespace

void addGemHunt(Shell& shell) {
    shell.routes.add<route::GemHunt>([] { return make<GemSeek>(); });
    shell.replies.answer<GEM_GamingOpenRequest, GEM_GamingOpenResponse>(takeOpening);
    shell.replies.answer<GEM_RevealerRequest, GEM_RevealerResponse>(takeFind);
    shell.replies.answer<GEM_DoubleRequest, GEM_DoubleResponse>(takeDouble);
    shell.replies.answer<GEM_GainStoneRequest, GEM_GainStoneResponse>(takeGems);
    shell.replies.answer<GEM_GainTokenRequest, GEM_GainTokenResponse>(takeUses);
    shell.replies.on<GEM_GainCornucopiaResponse>([](const GEM_GainCornucopiaResponse&) {});
}

}  // namespace velmoran
