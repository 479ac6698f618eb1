#pragma once

#include "ui/popups/popup.h"

namespace velmoran {

/// A gain that rises quickly from below the middle of the screen.
class FlyString : public Popup, public Transient {
public:
    struct Content {
        std::string message;
        Color color = COLOR_WHITE;
        /// A picture after the words; the count and the quality show only with one.
        std::string icon;
        int count = 0;
        /// 0 to 5 puts the icon in a frame of that quality; -1, as none, leaves it bare.
        std::optional<int> quality;
        /// Rises twice as fast, for the many gains of a battle or a sweep.
        bool fast = false;
    };

    explicit FlyString(const Content& content);

    /// Where a gain holds still between its two rises, on the screen: the middle of its words, and how far the tallest
    /// of its pictures, a quality's frame, reaches above and below that.
    static Point restingPlace();
    static float restingReach();

private:
    void addIcon(const Content& content, Point place);
};

}  // namespace velmoran
