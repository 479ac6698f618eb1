#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particle_config.h"
#include "ui/window.h"

namespace velmoran {

class QEditBox;
class QList;
class QParticle;

/// A developer's window for tuning a running particle effect: every parameter in a box, applied to the effect at
/// once, and saved as a particle file under the data folder, from where it is copied over the packaged one by hand.
class QParticleEditor : public QWindow {
public:
    using Mode = ParticleConfig::Mode;
    static constexpr Mode ModeGravity = Mode::Gravity;
    static constexpr Mode ModeRadius = Mode::Radius;

    explicit QParticleEditor(QParticle& particle);

    /// The editor's mode; while it is unset, the effect's own.
    Mode getMode() const;
    void setMode(Mode mode);
    /// Switches the effect to the other emitter mode and builds the boxes anew.
    void changeMode();
    /// Sets the effect from every box, keeping the old value wherever a box holds no value of its kind, and
    /// restarts it.
    void apply();
    /// Writes the effect's file with the boxes' values. Gives the path written, or nothing.
    std::optional<Path> save();

    /// The box of a parameter by its panel's name (and the channel's, for a colour: "StartR"). Null when the mode
    /// offers no such parameter.
    QEditBox* box(std::string_view name) const;

    /// A scene with this fire and a button that opens another editor on it at every tap.
    static constexpr std::string_view kTestEffect = "ui_effects/yuanshen/PE_fire.plist";
    static void test();

    /// It follows the finger that drags it.
    void onTouchMoved(const Touch& touch) override;

private:
    struct Field;
    struct Panel;

    void buildPanels();
    void buildButtons();
    /// Where an edited file goes: the data folder, in the package's layout.
    Path savePath() const;

    Handle<QParticle> particle_;
    std::optional<Mode> mode_;
    Handle<QList> list_;
    Handle<QList> colours_;
    std::vector<Panel> panels_;
};

}  // namespace velmoran
