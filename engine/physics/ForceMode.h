#pragma once

namespace engine {

// How a force given to a body is applied.
enum class ForceMode {
  Force = 0,           // continuous, mass-dependent (N)
  Acceleration = 5,    // continuous, mass-independent
  Impulse = 1,         // instant, mass-dependent (N·s)
  VelocityChange = 2,  // instant, mass-independent
};

}  // namespace engine
