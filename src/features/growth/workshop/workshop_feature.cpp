#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/gem_synthesis.h"
#include "features/growth/workshop/workshop_replies.h"
#include "protocol/gem.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "ui/background.h"
#include "ui/layer.h"

// The equipment workshop and the gem synthesis.
namespace velmoran {
namespace {

void addRoutes(Routes& routes, QUIPool& pool) {
    routes.addPooled<route::Enhance>([] { return make<Enhance>(); },
                                     [](Enhance& window, const route::Enhance& route) {
                                         Enhance::inst = window;
                                         window.setFocus(route);
                                     });
    // The inlay panel as a scene of its own, whose close button leads to the hub.
    routes.add<route::GemInlayScene>([&routes]() -> Owned<Node> {
        auto scene = make<QLayer>();
        scene->add<QBackground>(Resource::RES_LOADING_BG_ALL);
        Owned<Node> window = routes.create(route::Enhance{.panel = route::Enhance::PANEL_ENBED});
        if (auto* workshop = dynamic_cast<Enhance*>(window.get())) {
            workshop->onClosed = [] { switchToSceneById(SCENE_ID_HOME); };
        }
        if (window) scene->add(std::move(window));
        return scene;
    });
    routes.add<route::GemSynthesis>(
        [](const route::GemSynthesis& route) { return make<QMVGemSynthesize>(route.kind, route.level); });
    // A synthesis window is built behind the hub's first loading screen only for the request it sends, so that the
    // hub knows from then on whether a gem can be made; each opening builds a window of its own.
    pool.add([] { return make<QMVGemSynthesize>(); });
}

void addAnchors(Anchors& anchors) {
    anchors.add(WIDGET_ID_40, Enhance::inst,
                [](Enhance& window) { return window.hadOnEnter ? window.enhanceBtn.get() : nullptr; });
    anchors.add(WIDGET_ID_59, Enhance::inst, &Enhance::backButton);
}

}  // namespace

void addWorkshop(Shell& shell) {
    shell.startup.addEntrance("gem_inlay", Startup::Needs::Login, [] { open(route::GemInlayScene{}); });
    addRoutes(shell.routes, shell.pool);
    addAnchors(shell.anchors);
    addEquipmentReplies(shell.replies);
    addCompoundReplies(shell.replies);
    addGemReplies(shell.replies);
}

}  // namespace velmoran
