#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

struct Box {
  Vector2 min, max;      // positions
  Vector2 uvMin, uvMax;  // texture coordinates
};

UiQuad QuadOf(Vector2 p0, Vector2 p1, Vector2 t0, Vector2 t1) {
  return {{{{{p0.x, p0.y}, {t0.x, t0.y}}, {{p0.x, p1.y}, {t0.x, t1.y}}, {{p1.x, p1.y}, {t1.x, t1.y}},
            {{p1.x, p0.y}, {t1.x, t0.y}}}}};
}

Box SpriteBox(const Image& image, const Rect& rect, Vector2 pivot, bool fitAspect = true) {
  Box b{rect.min(), rect.max(), {0.f, 0.f}, {1.f, 1.f}};
  const Sprite* s = image.sprite.get();
  if (!s) return b;
  const Vector4 uv = s->uv();
  b.uvMin = {uv.x, uv.y};
  b.uvMax = {uv.z, uv.w};
  if (fitAspect && image.preserveAspect && s->rect.z > 0.f && s->rect.w > 0.f && rect.width > 0.f && rect.height > 0.f) {
    const float spriteRatio = s->rect.z / s->rect.w;
    const float rectRatio = rect.width / rect.height;
    Vector2 size = rect.size();
    if (spriteRatio > rectRatio) size.y = rect.width / spriteRatio;
    else size.x = rect.height * spriteRatio;
    b.min = rect.min() + (rect.size() - size) * pivot;
    b.max = b.min + size;
  }
  return b;
}

void Sliced(const Image& image, const Box& box, float referencePpu, std::vector<UiQuad>& out) {
  const Sprite* s = image.sprite.get();
  if (!s || s->border == Vector4(0.f)) {
    out.push_back(QuadOf(box.min, box.max, box.uvMin, box.uvMax));
    return;
  }
  const float ppu = s->pixelsPerUnit > 0.f ? s->pixelsPerUnit : 100.f;
  const float toUnits = referencePpu / ppu;
  Vector4 b = s->border * toUnits;  // left, bottom, right, top in rect units
  const Vector2 size = box.max - box.min;
  // Borders wider than the rect shrink together, keeping their ratio.
  if (b.x + b.z > size.x && b.x + b.z > 0.f) {
    const float k = size.x / (b.x + b.z);
    b.x *= k;
    b.z *= k;
  }
  if (b.y + b.w > size.y && b.y + b.w > 0.f) {
    const float k = size.y / (b.y + b.w);
    b.y *= k;
    b.w *= k;
  }
  const Vector2 tex = s->textureSize();
  const Vector4 ub = tex.x > 0.f && tex.y > 0.f
                         ? Vector4(s->border.x / tex.x, s->border.y / tex.y, s->border.z / tex.x, s->border.w / tex.y)
                         : Vector4(0.f);
  const float xs[4] = {box.min.x, box.min.x + b.x, box.max.x - b.z, box.max.x};
  const float ys[4] = {box.min.y, box.min.y + b.y, box.max.y - b.w, box.max.y};
  const float us[4] = {box.uvMin.x, box.uvMin.x + ub.x, box.uvMax.x - ub.z, box.uvMax.x};
  const float vs[4] = {box.uvMin.y, box.uvMin.y + ub.y, box.uvMax.y - ub.w, box.uvMax.y};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
        out.push_back(QuadOf({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
}

void Linear(const Image& image, const Box& box, int axis, std::vector<UiQuad>& out) {
  const float f = image.fillAmount();
  if (f <= 0.f) return;
  Box b = box;
  if (image.fillOrigin == 1) {  // from the right or the top
    b.min[axis] = Mathf::Lerp(box.max[axis], box.min[axis], f);
    b.uvMin[axis] = Mathf::Lerp(box.uvMax[axis], box.uvMin[axis], f);
  } else {
    b.max[axis] = Mathf::Lerp(box.min[axis], box.max[axis], f);
    b.uvMax[axis] = Mathf::Lerp(box.uvMin[axis], box.uvMax[axis], f);
  }
  out.push_back(QuadOf(b.min, b.max, b.uvMin, b.uvMax));
}

// Radial fills sweep around a centre through quarters. Each quarter is a unit square in the
// box's normalised space: (0,0) at the centre, `s` along its first edge and `t` along its last,
// both axis directions scaled by `extent`; the cut in a quarter is at the angle the quarter's
// share of fillAmount gives in that unit square, as the texture sees it.
struct RadialSweep {
  Vector2 centre;  // normalised (0..1 over the box)
  Vector2 extent;  // normalised length of a quarter's edges along x and y
  int start;       // index into kDirections of the first quarter's first edge
  int step;        // +1 clockwise, +3 counter-clockwise
  int quarters;
};

// Up, right, down, left: clockwise on screen.
constexpr Vector2 kDirections[4] = {{0.f, 1.f}, {1.f, 0.f}, {0.f, -1.f}, {-1.f, 0.f}};

void Radial(const Image& image, const Box& box, const RadialSweep& sweep, std::vector<UiQuad>& out) {
  const float f = image.fillAmount();
  if (f <= 0.f) return;
  const Vector2 size = box.max - box.min, uvSize = box.uvMax - box.uvMin;
  for (int q = 0; q < sweep.quarters; ++q) {
    const float part = std::clamp(f * static_cast<float>(sweep.quarters) - static_cast<float>(q), 0.f, 1.f);
    if (part <= 0.f) break;
    const Vector2 s = kDirections[(sweep.start + q * sweep.step) % 4];
    const Vector2 t = kDirections[(sweep.start + (q + 1) * sweep.step) % 4];
    Vector2 unit[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    const float angle = part * Mathf::PI * 0.5f;
    if (part < 1.f) {
      if (angle <= Mathf::PI * 0.25f) {
        unit[2] = {1.f, std::tan(angle)};
        unit[3] = unit[2];
      } else {
        unit[3] = {1.f / std::tan(angle), 1.f};
      }
    }
    UiQuad quad;
    for (int i = 0; i < 4; ++i) {
      const Vector2 n = sweep.centre + (s * unit[i].x + t * unit[i].y) * sweep.extent;
      quad.v[i] = {box.min + n * size, box.uvMin + n * uvSize};
    }
    out.push_back(quad);
  }
}

// Origin bottom, right, top, left; the full turn starts pointing at the origin.
RadialSweep Sweep360(const Image& image) {
  static constexpr int kStartOf[4] = {2, 1, 0, 3};
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, kStartOf[std::clamp(image.fillOrigin, 0, 3)], image.fillClockwise ? 1 : 3, 4};
}

// Origin the bottom, left, top or right edge: a half turn around that edge's middle, from
// one end of the edge to the other.
RadialSweep Sweep180(const Image& image) {
  static constexpr Vector2 kCentreOf[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
  const int origin = std::clamp(image.fillOrigin, 0, 3);
  const Vector2 extent = origin % 2 == 0 ? Vector2(0.5f, 1.f) : Vector2(1.f, 0.5f);
  return image.fillClockwise ? RadialSweep{kCentreOf[origin], extent, (origin + 3) % 4, 1, 2}
                             : RadialSweep{kCentreOf[origin], extent, (origin + 1) % 4, 3, 2};
}

// Origin the bottom-left, top-left, top-right or bottom-right corner: a quarter turn
// around it, over the whole box.
RadialSweep Sweep90(const Image& image) {
  static constexpr Vector2 kCornerOf[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
  const int origin = std::clamp(image.fillOrigin, 0, 3);
  return image.fillClockwise ? RadialSweep{kCornerOf[origin], {1.f, 1.f}, origin, 1, 1}
                             : RadialSweep{kCornerOf[origin], {1.f, 1.f}, (origin + 1) % 4, 3, 1};
}

// One row or column of tiles: the cut positions from `from` to `to` in steps of `tile`, the
// last tile cropped.
void TileCuts(float from, float to, float tile, std::vector<float>& cuts) {
  cuts.clear();
  cuts.push_back(from);
  if (to <= from) return;
  const float count = std::ceil((to - from) / tile);
  for (int i = 1; i < static_cast<int>(count); ++i) cuts.push_back(from + tile * static_cast<float>(i));
  cuts.push_back(to);
}

// The sprite repeated at its size in canvas units from the lower left, tiles at the top and
// right edges cropped (texture coordinates too). A sprite with borders keeps its borders as
// in Sliced and repeats its centre. Tiny tiles are grown so no image draws more than
// kMaxTiles tiles.
void Tiled(const Image& image, const Box& box, float referencePpu, std::vector<UiQuad>& out) {
  const Sprite* s = image.sprite.get();
  if (!s || s->rect.z <= 0.f || s->rect.w <= 0.f) {
    out.push_back(QuadOf(box.min, box.max, box.uvMin, box.uvMax));
    return;
  }
  const float ppu = s->pixelsPerUnit > 0.f ? s->pixelsPerUnit : 100.f;
  const float toUnits = referencePpu / ppu;
  const Vector2 tex = s->textureSize();
  const Vector4 border = s->border;
  Vector4 b = border * toUnits;
  const Vector2 size = box.max - box.min;
  if (b.x + b.z > size.x && b.x + b.z > 0.f) b.x = b.z = 0.f;  // no room: tile the whole sprite
  if (b.y + b.w > size.y && b.y + b.w > 0.f) b.y = b.w = 0.f;
  const Vector4 ub = tex.x > 0.f && tex.y > 0.f && b != Vector4(0.f)
                         ? Vector4(border.x / tex.x, border.y / tex.y, border.z / tex.x, border.w / tex.y)
                         : Vector4(0.f);
  const Vector2 innerMin = box.min + Vector2(b.x, b.y), innerMax = box.max - Vector2(b.z, b.w);
  const Vector2 uvInnerMin = box.uvMin + Vector2(ub.x, ub.y), uvInnerMax = box.uvMax - Vector2(ub.z, ub.w);
  Vector2 tile = (Vector2(s->rect.z, s->rect.w) - Vector2(border.x + border.z, border.y + border.w)) * toUnits;
  if (b == Vector4(0.f)) tile = Vector2(s->rect.z, s->rect.w) * toUnits;
  const Vector2 inner = innerMax - innerMin;
  if (tile.x <= 0.f || tile.y <= 0.f || inner.x <= 0.f || inner.y <= 0.f) {
    if (inner.x > 0.f && inner.y > 0.f) out.push_back(QuadOf(innerMin, innerMax, uvInnerMin, uvInnerMax));
  } else {
    constexpr float kMaxTiles = 16384.f;
    const float tiles = std::ceil(inner.x / tile.x) * std::ceil(inner.y / tile.y);
    if (!(tiles <= kMaxTiles)) tile *= std::sqrt(tiles / kMaxTiles) * 1.01f;
    std::vector<float> xs, ys;
    TileCuts(innerMin.x, innerMax.x, tile.x, xs);
    TileCuts(innerMin.y, innerMax.y, tile.y, ys);
    const Vector2 uvTile = uvInnerMax - uvInnerMin;
    for (std::size_t y = 0; y + 1 < ys.size(); ++y)
      for (std::size_t x = 0; x + 1 < xs.size(); ++x) {
        const Vector2 p0(xs[x], ys[y]), p1(xs[x + 1], ys[y + 1]);
        const Vector2 t1 = uvInnerMin + uvTile * ((p1 - p0) / tile);
        out.push_back(QuadOf(p0, p1, uvInnerMin, t1));
      }
  }
  if (b == Vector4(0.f)) return;
  // The frame around the tiled centre: corners at their size, edges stretched along.
  const float xsF[4] = {box.min.x, innerMin.x, innerMax.x, box.max.x};
  const float ysF[4] = {box.min.y, innerMin.y, innerMax.y, box.max.y};
  const float us[4] = {box.uvMin.x, uvInnerMin.x, uvInnerMax.x, box.uvMax.x};
  const float vs[4] = {box.uvMin.y, uvInnerMin.y, uvInnerMax.y, box.uvMax.y};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if ((x != 1 || y != 1) && xsF[x + 1] > xsF[x] && ysF[y + 1] > ysF[y])
        out.push_back(QuadOf({xsF[x], ysF[y]}, {xsF[x + 1], ysF[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
}

}  // namespace

void BuildImageQuads(const Image& image, const Rect& rect, Vector2 pivot, float referencePixelsPerUnit,
                     std::vector<UiQuad>& out) {
  switch (image.type) {
    case Image::Type::Sliced:
      Sliced(image, SpriteBox(image, rect, pivot, false), referencePixelsPerUnit, out);
      return;
    case Image::Type::Filled: {
      const Box box = SpriteBox(image, rect, pivot);
      if (image.fillMethod == Image::FillMethod::Horizontal) Linear(image, box, 0, out);
      else if (image.fillMethod == Image::FillMethod::Vertical) Linear(image, box, 1, out);
      else if (image.fillMethod == Image::FillMethod::Radial90) Radial(image, box, Sweep90(image), out);
      else if (image.fillMethod == Image::FillMethod::Radial180) Radial(image, box, Sweep180(image), out);
      else Radial(image, box, Sweep360(image), out);
      return;
    }
    case Image::Type::Tiled:
      Tiled(image, SpriteBox(image, rect, pivot, false), referencePixelsPerUnit, out);
      return;
    case Image::Type::Simple:
    default: {
      const Box box = SpriteBox(image, rect, pivot);
      out.push_back(QuadOf(box.min, box.max, box.uvMin, box.uvMax));
    }
  }
}

}  // namespace engine
