#pragma once

#include "engine/node.h"
#include "engine/particle_config.h"

namespace velmoran {

class Texture;

/// Emits the particles of a file around its origin, from the moment it is on stage. When it moves they stay behind.
class ParticleSystem : public virtual Node {
public:
    /// A missing or broken file logs a fault and emits nothing.
    explicit ParticleSystem(std::string_view file);

    /// Emits no more; the living particles play out.
    void stopSystem() { emitting_ = false; }
    /// Starts again with no particles.
    void resetSystem();
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    std::string_view picture() const override { return file_; }

    /// Changes reach the particles born from then on; the picture stays.
    ParticleConfig config;

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    struct Span {
        float from = 0;
        float to = 0;
        float at(float t) const { return mix(from, to, t); }
    };

    struct Particle {
        /// Where the emitter was at the birth, in its parent's space.
        Point birthplace;
        Point position;
        float life = 0;
        float age = 0;
        Span size, spin;
        std::array<Span, 4> color;

        Point velocity;
        float radialAccel = 0;
        float tangentialAccel = 0;

        Span radius;
        float angle = 0;
        float turnRate = 0;
    };

    void update(float elapsed);
    Particle born() const;
    void move(Particle& particle, float elapsed) const;

    std::string file_;
    std::shared_ptr<const Texture> texture_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    float emittedFor_ = 0;
    float owed_ = 0;
};

}  // namespace velmoran
