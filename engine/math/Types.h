#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Left-handed, Y up, Z forward. glm's component layout is used as is; only the
// conventions built on top (Euler order, look rotation) are the engine's own.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

inline Quaternion QuaternionIdentity() { return Quaternion(1.f, 0.f, 0.f, 0.f); }

}  // namespace engine
