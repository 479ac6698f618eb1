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
}

void addAnchors(Anchors& anchors) {
    anchors.add(WIDGET_ID_40, Enhance::inst,
                [](Enhance& window) { return window.hadOnEnter ? window.enhanceBtn.get() : nullptr; });
    anchors.add(WIDGET_ID_59, Enhance::inst, &Enhance::backButton);
}

}  // namespace

void addWorkshop(Shell& shell) {
    shell.startup.addEntrance("gem_inlay", Startup::Needs::Login, [] { open(route::GemInlayScene{}); });
    addRoutes(shell.routes);
    addAnchors(shell.anchors);
    addEquipmentReplies(shell.replies);
    addCompoundReplies(shell.replies);
    addGemReplies(shell.replies);
}

}  // namespace velmoran
