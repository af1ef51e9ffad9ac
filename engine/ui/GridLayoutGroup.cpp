/*
 * Lays children out in a grid of equal cells. Input reports the size the grid asks for along one
 * axis, and Arrange gives each child a position and size once the rect is known; both count the
 * same LayoutChildren. Under Flexible the height is worked out from the columns that fit the
 * current width, so the width has to be settled before the height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

GM_REGISTER(GridLayoutGroup, "GridLayoutGroup") {
  t.Field("startCorner", &GridLayoutGroup::startCorner);
  t.Field("startAxis", &GridLayoutGroup::startAxis);
  t.Field("cellSize", &GridLayoutGroup::cellSize);
  t.Field("spacing", &GridLayoutGroup::spacing);
  t.Field("constraint", &GridLayoutGroup::constraint);
  t.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. A divisor of zero or less returns
// `a` instead of dividing.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

std::uint64_t GridLayoutGroup::SettingsHash() const {
  std::uint64_t h = 0;
  for (float f : {cellSize.x, cellSize.y, spacing.x, spacing.y}) h = HashMix(h, f);
  for (int v : {static_cast<int>(startCorner), static_cast<int>(startAxis), static_cast<int>(constraint), constraintCount})
    h = HashMix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
  return h;
}

int GridLayoutGroup::CellsThatFit(int axis) const {
  const Rect r = rectTransform()->rect();
  const float size = axis == 0 ? r.width - static_cast<float>(padding.horizontal())
                               : r.height - static_cast<float>(padding.vertical());
  // n cells have only n - 1 gaps, so one extra spacing is added to the size before dividing by
  // this step. Width 320 with cells of 100 spaced 10 gives 330 / 110 = 3.
  const float step = cellSize[axis] + spacing[axis];
  // Written as a negation so that NaN is caught along with zero and negative steps.
  if (!(step > 0.f)) return 1;
  // A little slack so a size made for exactly n cells holds n.
  const float n = std::floor((size + spacing[axis] + 0.001f) / step);
  // The cap comes before the cast because a tiny step can give a quotient too large for int.
  return n >= 1.f ? static_cast<int>(std::min(n, 1e6f)) : 1;
}

Vector2Int GridLayoutGroup::Cells(int n) const {
  if (n <= 0) return {0, 0};
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount: {
      // Capped at n so the block has no more columns than children: 2 children with a count of 5
      // make a 2 by 1 block.
      const int cols = std::min(count, n);
      return {cols, CeilDiv(n, cols)};
    }
    case Constraint::FixedRowCount: {
      const int rows = std::min(count, n);
      return {CeilDiv(n, rows), rows};
    }
    case Constraint::Flexible:
    default:
      if (startAxis == Axis::Vertical) {
        const int rows = std::min(CellsThatFit(1), n);
        return {CeilDiv(n, rows), rows};
      }
      const int cols = std::min(CellsThatFit(0), n);
      return {cols, CeilDiv(n, cols)};
  }
}

Vector3 GridLayoutGroup::Input(int axis) const {
  const int n = static_cast<int>(LayoutChildren().size());
  // Padding, cells and the gaps between them; the max keeps zero cells from subtracting a spacing.
  const auto extent = [&](int ax, int cells) {
    const float pad = static_cast<float>(ax == 0 ? padding.horizontal() : padding.vertical());
    return pad + cellSize[ax] * static_cast<float>(cells) + spacing[ax] * static_cast<float>(std::max(0, cells - 1));
  };
  if (axis == 0) {
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return {extent(0, count), extent(0, count), 0.f};
    if (constraint == Constraint::FixedRowCount) {
      const float w = extent(0, CeilDiv(n, count));
      return {w, w, 0.f};
    }
    // Flexible prefers a nearly square grid: 7 children ask for ceil(2.65) = 3 columns, with one
    // column as the minimum.
    const int preferredColumns = n > 0 ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))) : 0;
    return {extent(0, n > 0 ? 1 : 0), extent(0, preferredColumns), 0.f};
  }
  // The height follows the columns the width gives.
  int rows = 0;
  if (n > 0) {
    if (constraint == Constraint::FixedRowCount) rows = std::max(1, constraintCount);
    else if (constraint == Constraint::FixedColumnCount) rows = CeilDiv(n, std::max(1, constraintCount));
    else rows = CeilDiv(n, std::min(CellsThatFit(0), n));
  }
  const float h = extent(1, rows);
  return {h, h, 0.f};
}

void GridLayoutGroup::Arrange(std::vector<Placement>& out) const {
  const int n = static_cast<int>(LayoutChildren().size());
  out.assign(static_cast<std::size_t>(n), {});
  if (n == 0) return;
  const Vector2Int cells = Cells(n);
  const bool horizontal = startAxis == Axis::Horizontal;
  // At least 1 here because n is above zero, so the divisions in the loop are defined.
  const int perLine = horizontal ? cells.x : cells.y;
  const Vector2 required(cellSize.x * cells.x + spacing.x * (cells.x - 1), cellSize.y * cells.y + spacing.y * (cells.y - 1));
  const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  const int corner = static_cast<int>(startCorner);
  // Relies on the Corner values: odd ones are on the right, 2 and 3 at the bottom.
  const bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;
  for (int i = 0; i < n; ++i) {
    int col = horizontal ? i % perLine : i / perLine;
    int row = horizontal ? i / perLine : i % perLine;
    // Mirrors the index inside the block: of 3 columns, column 0 becomes 2.
    if (fromRight) col = cells.x - 1 - col;
    if (fromBottom) row = cells.y - 1 - row;
    out[static_cast<std::size_t>(i)].position = start + Vector2(col, row) * (cellSize + spacing);
    out[static_cast<std::size_t>(i)].size = cellSize;
  }
}

}  // namespace engine
