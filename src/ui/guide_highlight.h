#pragma once

#include "content/guide_content.h"
#include "ui/popups/popup.h"

namespace velmoran {

/// Points the player at one control, with brackets, a tapping hand and a tip. It neither takes nor blocks touches.
class QGuide : public Popup, public Transient {
public:
    /// Whether the rest of the screen darkens.
    enum class Mask { On, Off };

    /// The latest highlight.
    static inline Handle<QGuide> inst;

    /// An earlier highlight stays on screen, though it is `inst` no longer.
    static QGuide& show(const Node& control, GuideContent::ArrowDir arrow, std::string_view tip, Mask mask = Mask::On);
    static void close();

    /// `target` is in screen coordinates.
    QGuide(const Rect& target, GuideContent::ArrowDir arrow, std::string_view tip, Mask mask);

    /// For whoever leads the touches to the control, to call once it has been clicked.
    Callback<> onFinished;

private:
    void darkenAround(const Rect& target);
    void addTip(const Rect& target, GuideContent::ArrowDir arrow, std::string_view tip);
};

}  // namespace velmoran
