/*
 * Moves a screen ray into the rect's local space, where the rect's plane is z = 0, and returns the
 * x and y of the crossing.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/math/Matrix.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  // Overlay canvases use screen pixels as world units: the ray runs straight along z.
  Vector3 origin(screenPoint, -1.f), direction(0.f, 0.f, 1.f);
  if (camera) {
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.f});
    origin = ray.origin;
    direction = ray.direction;
  }
  const Matrix4x4 toLocal = rect.worldToLocalMatrix();
  const Vector3 o = Matrix::MultiplyPoint3x4(toLocal, origin);
  const Vector3 d = Matrix::MultiplyVector(toLocal, direction);
  // A ray parallel to the plane gives no usable crossing, and the division below needs a non-zero
  // d.z.
  if (std::abs(d.z) < 1e-8f) return false;
  const float t = -o.z / d.z;
  // Without a camera a negative t counts: an unrotated rect at z = -5 gives t = -4 from the origin
  // at -1.
  if (camera && t < 0.f) return false;
  const Vector3 hit = o + d * t;
  localPoint = {hit.x, hit.y};
  return true;
}

}  // namespace engine
