#pragma once

#include "engine/particle_system.h"
#include "ui/widget.h"

namespace velmoran {

/// A particle effect, emitting around its position.
class QParticle : public QWidget, public ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;
};

}  // namespace velmoran
