#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Renderer.h"

namespace engine {

// A strip through its positions, in world space or in its object's local space.
class LineRenderer : public Renderer {
  GM_OBJECT(LineRenderer, Renderer)
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.f;
  float endWidth = 1.f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with zero positions or drops the tail.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);  // ignores a bad index
  const std::vector<Vector3>& positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
