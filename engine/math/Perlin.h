#pragma once

namespace engine {

// Gradient noise over the plane on a fixed lattice permutation, so the same point gives the
// same value on every machine and every run. Perlin() is remapped to roughly 0..1 (0.5 on
// lattice points); PerlinSigned() is the raw value in about -1..1.
float Perlin(float x, float y);
float PerlinSigned(float x, float y);

}  // namespace engine
