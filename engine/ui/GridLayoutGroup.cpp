#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

GM_REGISTER(GridLayoutGroup, "GridLayoutGroup") {
  t.Field("cellSize", &GridLayoutGroup::cellSize);
  t.Field("spacing", &GridLayoutGroup::spacing);
}

std::uint64_t GridLayoutGroup::SettingsHash() const {
  std::uint64_t h = 0;
  for (float f : {cellSize.x, cellSize.y, spacing.x, spacing.y}) h = HashMix(h, f);
  return h;
}

int GridLayoutGroup::ColumnsThatFit() const {
  const float width = rectTransform()->rect().width;
  const float step = cellSize.x + spacing.x;
  if (step <= 0.f) return 1;
  // A little slack so a width made for exactly n cells holds n.
  const float n = std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) / step);
  return std::max(1, static_cast<int>(n));
}

Vector3 GridLayoutGroup::Input(int axis) const {
  const int n = static_cast<int>(LayoutChildren().size());
  if (axis == 0) {
    const int preferredColumns = n > 0 ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))) : 0;
    const auto width = [&](int cols) {
      return static_cast<float>(padding.horizontal()) + cellSize.x * cols + spacing.x * std::max(0, cols - 1);
    };
    return {width(n > 0 ? 1 : 0), width(preferredColumns), 0.f};
  }
  const int cols = ColumnsThatFit();
  const int rows = n > 0 ? (n + cols - 1) / cols : 0;
  const float h = static_cast<float>(padding.vertical()) + cellSize.y * rows + spacing.y * std::max(0, rows - 1);
  return {h, h, 0.f};
}

void GridLayoutGroup::Arrange(std::vector<Placement>& out) const {
  const int n = static_cast<int>(LayoutChildren().size());
  out.assign(static_cast<std::size_t>(n), {});
  if (n == 0) return;
  const int cols = std::min(ColumnsThatFit(), n);
  const int rows = (n + cols - 1) / cols;
  const Vector2 required(cellSize.x * cols + spacing.x * (cols - 1), cellSize.y * rows + spacing.y * (rows - 1));
  const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    const int col = i % cols, row = i / cols;
    out[static_cast<std::size_t>(i)].position = start + Vector2(col, row) * (cellSize + spacing);
    out[static_cast<std::size_t>(i)].size = cellSize;
  }
}

}  // namespace engine
