#pragma once
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/DrawList.h"

namespace engine {

class Disc;
enum class DiscType;

// A point of a drawn line: where, what colour, how wide (world units).
struct LinePoint {
  Vector3 position;
  Color color;
  float width;
};

// Turns lines and flat shapes into triangles (three vertices each) appended to `out`.
namespace ShapeMesher {

// A ribbon through world points, turned to face the viewer at `eye` (perspective) or across
// `viewForward` (orthographic: `eye` unused).
void Ribbon(std::vector<DrawVertex>& out, std::span<const LinePoint> points, bool loop, Vector3 eye,
            Vector3 viewForward, bool orthographic);
// A ribbon in the local XY plane of `model`.
void FlatStrip(std::vector<DrawVertex>& out, std::span<const LinePoint> points, bool loop, const Matrix4x4& model);
// A disc, ring or arc placed by `model`, from the disc's kept geometry.
void DiscShape(std::vector<DrawVertex>& out, const Disc& disc, const Matrix4x4& model);
// The triangles of a disc shape in its local XY plane (angles in radians).
void DiscOutline(std::vector<DrawVertex>& out, DiscType type, float radius, float thickness, float angStart,
                 float angEnd, Color32 color);
// A simple polygon (either winding, convex or not) in the local XY plane.
void Polygon(std::vector<DrawVertex>& out, std::span<const Vector2> points, Color color, const Matrix4x4& model);

}  // namespace ShapeMesher
}  // namespace engine
