#pragma once

#include "shell/tips/tip_floater.h"
#include "shell/tips/tip_subjects.h"

/// The tip of an item, a fate, a prize, a player, a companion or a convoy, beside the finger:
///
///     ItemTips::showTips(goods, *this, {SHOP_SCENE}, [this](TipAction action) {
///         if (action == TipAction::Buy) buy();
///     });
namespace velmoran::ItemTips {

/// The tip whose buttons the tutorial may point at. `Dialog::close` clears it, and leaves the tip on screen; it also
/// reads as empty once the tip is gone, so that no guide points at a button that has left.
inline Handle<TipFloater> inst;

/// `answer` is called once, unless the tip goes with its parent.
void createFloater(const Tip& tip, Node& parent, Callback<TipAction> answer = {});

template <class Subject>
    requires requires(Subject subject, TipContext context) { tipOf(subject, context); }
void showTips(const Subject& subject, Node& parent, const TipContext& context = {}, Callback<TipAction> answer = {}) {
    createFloater(tipOf(subject, context), parent, std::move(answer));
}

/// The same for a pointer, of which null shows nothing.
template <class Pointer>
    requires requires(Pointer subject, TipContext context) { tipOf(*subject, context); }
void showTips(const Pointer& subject, Node& parent, const TipContext& context = {}, Callback<TipAction> answer = {}) {
    if (subject) showTips(*subject, parent, context, std::move(answer));
}

void showTips(const TotalPlayerInfo& convoy, Node& parent, const TipContext& context, Callback<TipAction> answer);

/// At start-up: lets the links of rich text fetch their details and open their tips.
void connectToolkit();

}  // namespace velmoran::ItemTips
