#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

enum class GizmoKind { Line = 0, WireSphere = 1, Sphere = 2, Cube = 3, WireCube = 4 };

// One recorded scene-view drawing: a line from `a` to `b`, or a shape centred on `a` with
// size `b` (cubes) or `radius` (spheres).
struct GizmoCommand {
  GizmoKind kind = GizmoKind::Line;
  Vector3 a{0.f};
  Vector3 b{0.f};
  float radius = 0.f;
  Color color;
};

// Editor scene-view drawing. Tool builds record the calls so tools and tests can read them
// back; a build without tools (no GRAVELMARCH_TOOLS) compiles every call to nothing.
class Gizmos {
 public:
  static constexpr std::size_t kMaxRecorded = 1u << 16;  // further calls are dropped until Clear

  static Color color();
  static void SetColor(Color c);
  static void DrawLine(Vector3 from, Vector3 to);
  static void DrawWireSphere(Vector3 center, float radius);
  static void DrawSphere(Vector3 center, float radius);
  static void DrawCube(Vector3 center, Vector3 size);
  static void DrawWireCube(Vector3 center, Vector3 size);

  static const std::vector<GizmoCommand>& Recorded();
  // Also resets the colour to white.
  static void Clear();
  static constexpr bool Enabled() {
#ifdef GRAVELMARCH_TOOLS
    return true;
#else
    return false;
#endif
  }
};

}  // namespace engine
