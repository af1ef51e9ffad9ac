#pragma once
#include <vector>

namespace engine {

// A module's list of the transforms it watches that changed since it last took the list: a
// watched transform adds its key once, on its first change after that. Lets the physics world
// visit only what moved.
struct TransformWatch {
  std::vector<int> changed;
};

}  // namespace engine
