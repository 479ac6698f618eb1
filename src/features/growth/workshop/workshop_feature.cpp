#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/gem_synthesis.h"
#include "protocol/gem.h"
#include "shell/requests.h"
#include "features/growth/workshop/workshop_replies.h"
#include "shell/shell.h"

// The equipment workshop and the gem synthesis.
namespace velmoran {
namespace {

void addRoutes(Routes& routes) {
    // The window is built behind the hub's first loading screen, which is when the hub wants to know whether a gem
    // can be synthesised.
    routes.addPooled<route::Enhance>(
        [] {
            send(GEM_OpenSyntheticGemstonesRequest{});
            return make<Enhance>();
        },
                                     [](Enhance& window, const route::Enhance& route) {
                                         Enhance::inst = window;
                                         window.setFocus(route);
                                     });
    routes.add<route::GemSynthesis>(
        [](const route::GemSynthesis& route) { return make<QMVGemSynthesize>(route.kind, route.level); });
}

void addAnchors(Anchors& anchors) {
    anchors.add(WIDGET_ID_40, Enhance::inst,
                [](Enhance& window) { return window.hadOnEnter ? window.enhanceBtn.get() : nullptr; });
    anchors.add(WIDGET_ID_59, Enhance::inst, &Enhance::backButton);
}

}  // namespace

void addWorkshop(Shell& shell) {
    addRoutes(shell.routes);
    addAnchors(shell.anchors);
    addEquipmentReplies(shell.replies);
    addCompoundReplies(shell.replies);
    addGemReplies(shell.replies);
}

}  // namespace velmoran
