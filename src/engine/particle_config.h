#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmoran {

/// What a particle file holds; docs/formats.md describes it. Angles run anticlockwise, spins clockwise, in degrees.
struct ParticleConfig {
    /// Each particle takes the value, more or less up to the variance.
    struct Varied {
        float value = 0;
        float variance = 0;
    };
    /// Red, green, blue and alpha, from 0 to 1.
    using VariedColor = std::array<Varied, 4>;

    enum class Mode { Gravity, Radius };

    Mode mode = Mode::Gravity;
    float maxParticles = 0;
    /// Below 0, for ever.
    float duration = -1;
    /// Particles a second.
    float emissionRate = 0;
    Varied life, angle, startSize, endSize, startSpin, endSpin, sourceX, sourceY;
    VariedColor startColor, endColor;
    bool additive = false;
    std::string textureFileName;

    // Gravity mode.
    Varied speed, radialAccel, tangentialAccel;
    float gravityX = 0;
    float gravityY = 0;
    bool rotationIsDir = false;

    // Radius mode.
    Varied startRadius, endRadius, rotatePerSecond;

    /// Every number under its key in the file.
    std::vector<std::pair<std::string, float*>> numbers();

    /// Empty when the text is no property list of particles.
    static std::optional<ParticleConfig> parse(std::string_view text);
    std::string toPropertyList() const;
};

}  // namespace velmoran
