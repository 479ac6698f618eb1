/*
 * Ties four widget ids to buttons of the current item tip. The button is looked up anew each time,
 * so an action that the tip does not offer is a miss.
 */
#include "shell/tips/tip_anchors.h"

#include "shell/tips/item_tips.h"
#include "shell/tutorial/anchors.h"

namespace velmoran {

void addTipAnchors(Anchors& anchors) {
    const auto button = [](TipAction action) { return [action](TipFloater& tip) { return tip.button(action); }; };
    anchors.add(WIDGET_ID_5, ItemTips::inst, button(TipAction::PutOn));
    anchors.add(WIDGET_ID_16, ItemTips::inst, button(TipAction::PutOn));
    anchors.add(WIDGET_ID_13, ItemTips::inst, button(TipAction::Take));
    anchors.add(WIDGET_ID_39, ItemTips::inst, button(TipAction::Buy));
}

}  // namespace velmoran
