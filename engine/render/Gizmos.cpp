/*
 * Holds one process-wide colour and command list that the draw calls append to and Recorded
 * exposes. A command copies the colour current at its call, so SetColor changes later shapes only.
 * The list is emptied only by Clear, so a reader takes its commands before that.
 */
#include "engine/render/Gizmos.h"

namespace engine {

namespace {
struct GizmoState {
  Color color = Color::white();
  std::vector<GizmoCommand> commands;
};
// Built on first use, so a call made from another static initializer still finds it ready.
GizmoState& State() {
  static GizmoState s;
  return s;
}
// Without GRAVELMARCH_TOOLS nothing calls this, and the attribute keeps the compiler from warning
// about it.
[[maybe_unused]] void Record(GizmoKind kind, Vector3 a, Vector3 b, float radius) {
  auto& s = State();
  if (s.commands.size() >= Gizmos::kMaxRecorded) return;
  s.commands.push_back({kind, a, b, radius, s.color});
}
}  // namespace

Color Gizmos::color() { return State().color; }
void Gizmos::SetColor(Color c) { State().color = c; }
const std::vector<GizmoCommand>& Gizmos::Recorded() { return State().commands; }

void Gizmos::Clear() {
  State().commands.clear();
  State().color = Color::white();
}

#ifdef GRAVELMARCH_TOOLS
void Gizmos::DrawLine(Vector3 from, Vector3 to) { Record(GizmoKind::Line, from, to, 0.f); }
void Gizmos::DrawWireSphere(Vector3 center, float radius) { Record(GizmoKind::WireSphere, center, {}, radius); }
void Gizmos::DrawSphere(Vector3 center, float radius) { Record(GizmoKind::Sphere, center, {}, radius); }
void Gizmos::DrawCube(Vector3 center, Vector3 size) { Record(GizmoKind::Cube, center, size, 0.f); }
void Gizmos::DrawWireCube(Vector3 center, Vector3 size) { Record(GizmoKind::WireCube, center, size, 0.f); }
#else
void Gizmos::DrawLine(Vector3, Vector3) {}
void Gizmos::DrawWireSphere(Vector3, float) {}
void Gizmos::DrawSphere(Vector3, float) {}
void Gizmos::DrawCube(Vector3, Vector3) {}
void Gizmos::DrawWireCube(Vector3, Vector3) {}
#endif

}  // namespace engine
