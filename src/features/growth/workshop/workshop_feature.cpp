#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/workshop_replies.h"
#include "shell/shell.h"

// The equipment workshop and the gem synthesis.
namespace velmoran {
namespace {

void addRoutes(Routes& routes) {
    routes.addPooled<route::Enhance>([] { return make<Enhance>(); },
                                     [](Enhance& window, const route::Enhance& route) {
                                         Enhance::inst = window;
                                         window.setFocus(route);
                                     });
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
}

}  // namespace velmoran
