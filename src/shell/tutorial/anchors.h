#pragma once

#include <functional>
#include <map>

#include "shell/tutorial/widget_ids.h"
#include "ui/widget.h"

namespace velmoran {

/// What an anchor answers: a control as a reference, pointer or handle, of which an empty one is a miss; or `notYet()`.
/// A guide is given up after about two seconds of misses, but waits half a minute for a control that is on its way.
struct Sighting {
    Sighting() = default;
    Sighting(QWidget* found) : control(found) {}
    Sighting(QWidget& found) : control(&found) {}
    template <class T>
    Sighting(const Handle<T>& found) : control(found.get()) {}

    bool isMiss() const { return !control && !isComing; }

    QWidget* control = nullptr;
    bool isComing = false;
};

inline Sighting miss() {
    return {};
}

/// The control if there is one, and otherwise a wait that does not count as a miss.
inline Sighting orNotYet(Sighting sighting) {
    sighting.isComing = !sighting.control;
    return sighting;
}

inline Sighting notYet() {
    return orNotYet(miss());
}

/// The controls that guides can point at. Each feature registers its own at start-up, and is asked at every lookup:
///
///     shell.anchors.add(WIDGET_ID_74, RoleInfo::inst, &RoleInfo::shopButton);
///     shell.anchors.add(WIDGET_ID_49, Arena::inst, [](Arena& arena) { return arena.hasShow ? arena.rankBtn : nullptr;
///     }); shell.anchors.add(kRecruitCardIds, [](int32_t place) { return orNotYet(cardAt(place)); });
class Anchors {
public:
    /// Of several anchors with one id the highest rank is asked first, and the first that does not miss answers.
    void add(WidgetId id, std::function<Sighting()> resolve, int rank = 0);

    /// A control of a screen: a member, or a function of the screen. A miss while the screen is not up.
    template <class Screen, std::invocable<Screen&> Control>
    void add(WidgetId id, const Handle<Screen>& inst, Control control, int rank = 0) {
        const auto resolve = [&inst, control] { return inst ? Sighting(std::invoke(control, *inst)) : miss(); };
        add(id, resolve, rank);
    }

    /// A family of ids; `resolve` is given the value of the one that is looked up.
    template <class T, size_t N>
    void add(const WidgetIdWith<T> (&family)[N], auto resolve) {
        for (const WidgetIdWith<T>& member : family) {
            add(member.id, [resolve, value = member.value] { return Sighting(resolve(value)); });
        }
    }

    /// An id that nobody registered is a miss.
    Sighting resolve(WidgetId id) const;
    bool has(WidgetId id) const { return anchors_.contains(id); }

private:
    using ByRank = std::multimap<int, std::function<Sighting()>, std::greater<>>;

    std::map<std::string, ByRank, std::less<>> anchors_;
};

}  // namespace velmoran
