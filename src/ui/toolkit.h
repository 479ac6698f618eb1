#pragma once

#include <functional>
#include <memory>

#include "core/current.h"
#include "engine/node.h"
#include "ui/audio_manager.h"
#include "ui/figure.h"
#include "ui/markup.h"
#include "ui/screen_stack.h"

namespace velmoran {

class QButton;
class Texture;
struct DialogState;

/// All that the widgets share during one run. Made after the engine; it ends every scene when it goes.
class Toolkit : public Current<Toolkit>, public QObject {
public:
    Toolkit();
    ~Toolkit() override;

    // What the toolkit needs of the game, filled in from above.

    /// The player's own job and sex, for figures with a negative id.
    std::function<Figure::Role()> playerRole = [] { return Figure::Role{}; };
    /// A link was laid out in rich text; its detail should be at hand by the time it is tapped.
    Callback<TextLink> fetchLink;
    Callback<TextLink> openLink;
    Callback<> backToHub;
    Callback<> openVipIntro;

    AudioManager audioManager;
    /// Where the latest touch began; tips open there.
    Point worldPosition;
    /// The button of each kind that a finger is holding.
    Handle<QButton> heldPlainButton;
    Handle<QButton> heldGreenButton;

private:
    ScreenStack screens_;
    std::unique_ptr<DialogState> dialogs_;
    /// Nearly every screen shows it, so `gc` never drops it.
    std::shared_ptr<const Texture> greenButtonFace_;
};

inline Toolkit& toolkit() {
    return Toolkit::current();
}

}  // namespace velmoran
