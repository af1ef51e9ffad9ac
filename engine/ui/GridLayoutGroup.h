#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, row by row from the upper left, as many columns as fit
// the group's width (at least one); the block of cells is placed by childAlignment.
class GridLayoutGroup : public LayoutGroup {
  GM_OBJECT(GridLayoutGroup, LayoutGroup)
 public:
  Vector2 cellSize{100.f, 100.f};
  Vector2 spacing{0.f, 0.f};

 protected:
  Vector3 Input(int axis) const override;
  void Arrange(std::vector<Placement>& out) const override;
  std::uint64_t SettingsHash() const override;

 private:
  int ColumnsThatFit() const;
};

}  // namespace engine
