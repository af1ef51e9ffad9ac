#pragma once
#include "engine/math/Types.h"

namespace engine {

// An axis-aligned rectangle in 2D: position is the minimum corner (lower left on screen).
struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return Rect(xmin, ymin, xmax - xmin, ymax - ymin);
  }

  // With a negative width or height the minimum is on the far side.
  constexpr float xMin() const { return width < 0.f ? x + width : x; }
  constexpr float xMax() const { return width < 0.f ? x : x + width; }
  constexpr float yMin() const { return height < 0.f ? y + height : y; }
  constexpr float yMax() const { return height < 0.f ? y : y + height; }

  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Minimum edges inclusive, maximum edges exclusive, so tiled rects never share a point.
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
