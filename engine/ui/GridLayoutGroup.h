#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size. From `startCorner`, cells fill along `startAxis` (rows for
// Horizontal, columns for Vertical), as many to a line as `constraint` says: Flexible fits as
// many as the group's width (or height) holds, at least one; FixedColumnCount and
// FixedRowCount take `constraintCount` (at least one) columns or rows. The block of cells is
// placed by childAlignment.
class GridLayoutGroup : public LayoutGroup {
  GM_OBJECT(GridLayoutGroup, LayoutGroup)
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100.f, 100.f};
  Vector2 spacing{0.f, 0.f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

 protected:
  Vector3 Input(int axis) const override;
  void Arrange(std::vector<Placement>& out) const override;
  std::uint64_t SettingsHash() const override;

 private:
  // Cells that fit the group's rect along an axis (0 x, 1 y), at least one.
  int CellsThatFit(int axis) const;
  // Columns and rows the children take, for `n` children.
  Vector2Int Cells(int n) const;
};

}  // namespace engine
