/*
 * Edits a polyline's point list and counts each accepted edit in version_, the number a consumer
 * compares to tell whether its mesh is stale. Replacing the list or appending to it counts every
 * time; a per-point setter counts only when its index names an existing point. Values are not
 * compared, so storing the same position again still counts.
 */
#include "engine/render/Polyline.h"

namespace engine {

GM_REGISTER(PolylinePoint, "PolylinePoint") {
  t.Field("point", &PolylinePoint::point);
  t.Field("color", &PolylinePoint::color);
  t.Field("thickness", &PolylinePoint::thickness);
}

GM_REGISTER(Polyline, "Polyline") {
  t.Field("geometry", &Polyline::geometry);
  t.Field("closed", &Polyline::closed);
  t.Field("color", &Polyline::color);
  t.Field("thickness", &Polyline::thickness);
  t.Field("points", &Polyline::points);
}

void Polyline::SetPoints(const std::vector<Vector2>& pts) {
  ++version_;
  // Resets every element to its defaults, so colours and thicknesses set earlier are lost even
  // when the number of points stays the same.
  points.assign(pts.size(), PolylinePoint{});
  for (std::size_t i = 0; i < pts.size(); ++i) points[i].point = Vector3(pts[i].x, pts[i].y, 0.f);
}

void Polyline::SetPoints(const std::vector<Vector3>& pts) {
  ++version_;
  points.assign(pts.size(), PolylinePoint{});
  for (std::size_t i = 0; i < pts.size(); ++i) points[i].point = pts[i];
}

void Polyline::SetPointPosition(int index, Vector3 position) {
  if (index < 0 || index >= Count()) return;
  ++version_;
  points[static_cast<std::size_t>(index)].point = position;
}

void Polyline::SetPointColor(int index, Color c) {
  if (index < 0 || index >= Count()) return;
  ++version_;
  points[static_cast<std::size_t>(index)].color = c;
}

void Polyline::SetPointThickness(int index, float t) {
  if (index < 0 || index >= Count()) return;
  ++version_;
  points[static_cast<std::size_t>(index)].thickness = t;
}

void Polyline::AddPoint(Vector3 position, Color c, float t) {
  ++version_;
  PolylinePoint p;
  p.point = position;
  p.color = c;
  p.thickness = t;
  points.push_back(p);
}

}  // namespace engine
