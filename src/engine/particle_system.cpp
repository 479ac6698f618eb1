/*
 * Runs an emitter in steps: each update bears the particles that are due, moves all of them and
 * erases those whose life is over. A particle's own random numbers are rolled once, at birth,
 * while the mode, the gravity and the centre of the radius mode are read from the configuration at
 * every step. Drawing only interpolates between start and end values by the share of life that has
 * passed.
 */
#include "engine/particle_system.h"

#include "core/log.h"
#include "core/runtime.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/texture_cache.h"

namespace velmoran {
namespace {

// Limits the living particles, however many the configuration asks for.
constexpr float kMostParticles = 5000;
/// As an end size or an end radius.
constexpr float kSameAsStart = -1;

// A value of 10 with a variance of 2 gives something from 8 to 12.
float roll(ParticleConfig::Varied varied) {
    return varied.value + varied.variance * float(runtime().random.real(-1, 1));
}

Point heading(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : file_(file) {
    const auto parsed = ParticleConfig::parse(runtime().files.read(file).value_or(""));
    if (!parsed) {
        log::fault("missing or broken particle file: {}", file);
        // Without the scheduled update no particle is born, so drawing never reaches the texture
        // that was not loaded.
        return;
    }
    config = *parsed;
    // The picture's name is relative to the particle file's folder.
    texture_ = engine().textures.get((Path(file).parent_path() / config.textureFileName).lexically_normal().string());
    scheduleUpdate([this](Seconds elapsed) { update(float(elapsed)); });
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    emitting_ = true;
    emittedFor_ = owed_ = 0;
}

void ParticleSystem::update(float elapsed) {
    if (emitting_) {
        const float most = std::min(config.maxParticles, kMostParticles);
        owed_ += config.emissionRate * elapsed;
        // Fractions carry over: 90 a second at 60 steps a second owes 1.5, so one is born now and
        // two in the next step.
        for (; owed_ >= 1 && particleCount() < most; --owed_) particles_.push_back(born());
        // While the system is full the debt would grow without end and burst out as soon as there
        // was room.
        owed_ = std::min(owed_, 1.0f);
        emittedFor_ += elapsed;
        // A duration of 0 still emits in the first step, because the test comes after the births.
        emitting_ = config.duration < 0 || emittedFor_ < config.duration;
    }
    for (Particle& particle : particles_) move(particle, elapsed);
    // Must come before drawing: every particle left has an age below its life, so the life is
    // above 0 and can be divided by.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

ParticleSystem::Particle ParticleSystem::born() const {
    // Negative rolls become 0. With the marker as end value, the end copies the start already
    // rolled, so the particle keeps its size exactly.
    const auto extent = [](ParticleConfig::Varied start, ParticleConfig::Varied end) {
        const float from = std::max(roll(start), 0.0f);
        return Span{from, end.value == kSameAsStart ? from : std::max(roll(end), 0.0f)};
    };
    Particle particle{
        .birthplace = pos(), .position = {roll(config.sourceX), roll(config.sourceY)}, .life = roll(config.life)};
    particle.size = extent(config.startSize, config.endSize);
    particle.spin = {roll(config.startSpin), roll(config.endSpin)};
    for (size_t channel = 0; channel < particle.color.size(); ++channel) {
        particle.color[channel] = {std::clamp(roll(config.startColor[channel]), 0.0f, 1.0f),
                                   std::clamp(roll(config.endColor[channel]), 0.0f, 1.0f)};
    }
    particle.angle = roll(config.angle);
    particle.velocity = heading(particle.angle) * roll(config.speed);
    particle.radialAccel = roll(config.radialAccel);
    particle.tangentialAccel = roll(config.tangentialAccel);
    particle.radius = extent(config.startRadius, config.endRadius);
    particle.turnRate = roll(config.rotatePerSecond);
    // Angles and spins turn opposite ways, hence the minus. The picture keeps its heading from
    // birth, even if the path bends later.
    if (config.rotationIsDir) particle.spin = {-particle.angle, -particle.angle};
    return particle;
}

void ParticleSystem::move(Particle& particle, float elapsed) const {
    particle.age += elapsed;
    // Also keeps a life rolled at 0 or less from reaching the division below.
    if (particle.age >= particle.life) return;
    if (config.mode == ParticleConfig::Mode::Radius) {
        particle.angle += particle.turnRate * elapsed;
        particle.position = Point{config.sourceX.value, config.sourceY.value} +
                            heading(particle.angle) * particle.radius.at(particle.age / particle.life);
        return;
    }
    const float distance = particle.position.length();
    // At the very centre no direction leads outwards, so only gravity pulls there.
    const Point outwards = distance > 0 ? particle.position / distance : Point{};
    const Point pull = Point{config.gravityX, config.gravityY} + outwards * particle.radialAccel +
                       Point{-outwards.y, outwards.x} * particle.tangentialAccel;
    particle.velocity += pull * elapsed;
    particle.position += particle.velocity * elapsed;
}

void ParticleSystem::draw(Canvas& canvas, const Brush& brush) {
    constexpr Rect kUnitSquare{{-0.5, -0.5}, {1, 1}};
    // Brings the way the emitter has moved since a birth from its parent's space into its own.
    // After a move from x 100 to 130, unrotated and at scale 1, an older particle is drawn 30 to
    // the left and so stays put.
    const Transform fromParent = Transform::placement({}, rotation(), {scaleX(), scaleY()}).inverse();
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const auto channel = [&](int index) { return static_cast<uint8_t>(255 * particle.color[index].at(t)); };
        const float side = particle.size.at(t);
        const Point place = particle.position + fromParent * (particle.birthplace - pos());
        canvas.drawQuad({brush.transform * Transform::placement(place, particle.spin.at(t), {side, side}),
                         brush.color * Color{channel(0), channel(1), channel(2), channel(3)}, config.additive},
                        *texture_, kUnitSquare);
    }
}

}  // namespace velmoran
