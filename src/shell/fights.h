#pragma once

#include <functional>

#include "model/battle_context.h"
#include "protocol/battle.h"
#include "shell/requests.h"
#include "shell/routes.h"

namespace velmoran {

/// Takes the player into a fight, and back out when the server refuses it or never answers.
class Fights : public Current<Fights>, QObject {
public:
    explicit Fights(SceneManager& scenes);

    /// False, after saying so, when there is no battle scene to go to. `uses` are reported when the fight starts.
    /// A fight that is refused or never answered leads to `back`, or else where it was asked.
    bool begin(BattleContext context, MessageId request, CurrencyUses uses = {}, std::optional<SceneTarget> back = {});
    /// The server has started the fight that was asked.
    void started();

    /// Whether the loading screen is waiting for the answer to this request.
    bool awaits(MessageId request) const { return request_ == request; }

    /// Goes to a scene after a while with a fresh battle context, unless the player has gone elsewhere by then.
    /// Without one, to where the fight was asked. `first` runs just before it goes, and not at all when it does not.
    void leaveAfter(Seconds delay, std::optional<SceneId> scene = {}, std::function<void()> first = {});

private:
    void giveUp();

    SceneManager& scenes_;
    SceneTarget origin_;
    std::optional<MessageId> request_;
    CurrencyUses uses_;
    Timer wayOut_;
};

/// The one way to start a fight: sets the whole battle context, switches to the battle scene and sends the request.
template <WireMessage M>
void startFight(const BattleContext& context, const M& request, const CurrencyUses& uses = {}) {
    if (Fights::current().begin(context, M::id, uses)) sendRequest(request);
}

/// The same, for a fight that leads to `back` when it is refused or never answered.
template <WireMessage M, SceneRoute R>
void startFight(const BattleContext& context, const M& request, const R& back) {
    if (Fights::current().begin(context, M::id, {}, Routes::current().targetOf(back))) sendRequest(request);
}

/// A stage fight, by its type: an elite, an activity or a common one.
void requestBattle(PackedProgress fight, FunctionId returnTo, StageType type);

}  // namespace velmoran
