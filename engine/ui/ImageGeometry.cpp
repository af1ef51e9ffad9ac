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

void Radial360(const Image& image, const Box& box, std::vector<UiQuad>& out) {
  const float f = image.fillAmount();
  if (f <= 0.f) return;
  // Half extents pointing up, right, down, left: clockwise on screen.
  const Vector2 half = (box.max - box.min) * 0.5f, uvHalf = (box.uvMax - box.uvMin) * 0.5f;
  const Vector2 dirs[4] = {{0.f, 1.f}, {1.f, 0.f}, {0.f, -1.f}, {-1.f, 0.f}};
  static constexpr int kStartOf[4] = {2, 1, 0, 3};  // origin bottom, right, top, left
  const int start = kStartOf[std::clamp(image.fillOrigin, 0, 3)];
  const int step = image.fillClockwise ? 1 : 3;
  const Vector2 centre = (box.min + box.max) * 0.5f, uvCentre = (box.uvMin + box.uvMax) * 0.5f;
  for (int q = 0; q < 4; ++q) {
    const float part = std::clamp(f * 4.f - static_cast<float>(q), 0.f, 1.f);
    if (part <= 0.f) break;
    const Vector2 s = dirs[(start + q * step) % 4], t = dirs[(start + (q + 1) * step) % 4];
    // The quarter as a unit square: (0,0) the centre, s along its first edge, t its last.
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
      const Vector2 d = s * unit[i].x + t * unit[i].y;
      quad.v[i] = {centre + d * half, uvCentre + d * uvHalf};
    }
    out.push_back(quad);
  }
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
      else if (image.fillMethod == Image::FillMethod::Radial360) Radial360(image, box, out);
      else out.push_back(QuadOf(box.min, box.max, box.uvMin, box.uvMax));
      return;
    }
    case Image::Type::Simple:
    case Image::Type::Tiled:
    default: {
      const Box box = SpriteBox(image, rect, pivot);
      out.push_back(QuadOf(box.min, box.max, box.uvMin, box.uvMax));
    }
  }
}

}  // namespace engine
