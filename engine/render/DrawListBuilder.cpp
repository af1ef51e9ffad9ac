/*
 * Turns the live scenes into a draw list, either for the whole screen or for one camera's picture.
 * Collect walks the scene trees once and sorts enabled components into lists by kind; AddCamera
 * then filters those lists by the camera's layers, emits items and sorts them for drawing. Shapes
 * append world-space vertices to an array shared by all passes, and their items refer to ranges in
 * it. An optional overlay step, made by a registered factory, runs after the cameras.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/math/Matrix.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/CameraList.h"
#include "engine/render/Disc.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Polygon.h"
#include "engine/render/Polyline.h"
#include "engine/render/PreRenderHandler.h"
#include "engine/render/ShapeMesher.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Screen.h"

namespace engine {
namespace {

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Mask 5 (binary 101) sees layers 0 and 2 but not 1. The unsigned cast makes the shift bring in
// zeros even for the mask -1; layers must lie in 0..31.
bool Sees(int mask, int layer) { return (static_cast<unsigned>(mask) >> layer) & 1u; }

float DepthOf(const Matrix4x4& view, Vector3 world) { return Matrix::MultiplyPoint3x4(view, world).z; }

// The address comparison settles an exact type at once; IsA is asked only for the rest, so derived
// types match too.
template <class T>
bool Is(const TypeInfo& t) {
  return &t == &T::StaticType() || t.IsA(T::StaticType());
}

// A static inside the function, shared by all builders and starting out null.
DrawListBuilder::StepFactory& OverlayFactory() {
  static DrawListBuilder::StepFactory make = nullptr;
  return make;
}

}  // namespace

// Affects builders that have not made their step yet; one that has keeps it.
void DrawListBuilder::SetOverlayStep(StepFactory make) { OverlayFactory() = make; }

// Without a material the default look is returned. Order matters: the alpha property multiplies
// the colour's alpha, so 0.5 and 0.5 give 0.25, and blending is decided from that product. A
// shader name can ask for blending even at full alpha.
DrawListBuilder::Look DrawListBuilder::LookOf(const Material* m) {
  Look look;
  if (!m) return look;
  if (m->HasProperty("_Color")) look.color = m->GetColor("_Color");
  if (m->HasProperty("_Alpha")) look.color.a *= m->GetFloat("_Alpha");
  if (m->HasProperty("_Glossiness")) look.gloss = std::clamp(m->GetFloat("_Glossiness"), 0.f, 1.f);
  look.lit = !Contains(m->shader, "Unlit");
  look.blend = look.color.a < 0.999f || Contains(m->shader, "Transparent") || Contains(m->shader, "Fade");
  return look;
}

void DrawListBuilder::Build(Engine& engine, DrawList& out) {
  out.Clear();
  out.width = Screen::width();
  out.height = Screen::height();
  out.lightDirection = glm::normalize(Vector3(0.35f, -1.f, 0.55f));
  // Gathered once, before any camera is added, since every pass below draws from the same lists.
  Collect(engine);

  std::vector<Camera*> bases;
  if (CameraList* list = engine.GetModule<CameraList>())
    for (Camera* c : list->cameras())
      if (c->isActiveAndEnabled() && c->renderType == CameraRenderType::Base) bases.push_back(c);
  // Lower depth draws first; the stable sort keeps cameras of equal depth in the order they were
  // enabled.
  std::stable_sort(bases.begin(), bases.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* base : bases) {
    RunPreRenderHandlers(*base);
    AddCamera(*base, out);
    // Overlays follow their base directly, in stack order and regardless of their own depth. Each
    // is checked again here because it may have been destroyed, disabled or given another render
    // type since it was stacked.
    for (const Ref<Camera>& r : base->stack)
      if (Camera* overlay = r.get();
          overlay && overlay->isActiveAndEnabled() && overlay->renderType == CameraRenderType::Overlay) {
        RunPreRenderHandlers(*overlay);
        AddCamera(*overlay, out);
      }
  }
  // Comes last so that the screen overlay lands on top of every camera.
  AddOverlay(out, true);
}

// The step is made on first use and then reused. While no factory is set this adds nothing, and
// the next call tries again.
void DrawListBuilder::AddOverlay(DrawList& out, bool screenOverlay) {
  if (!overlay_)
    if (StepFactory make = OverlayFactory()) overlay_ = make();
  if (overlay_) overlay_->Add(out, screenOverlay);
}

// Draws the given camera even if it is disabled, and leaves out the cameras in its stack.
void DrawListBuilder::BuildCamera(Engine& engine, Camera& camera, int width, int height, DrawList& out) {
  out.Clear();
  out.width = width;
  out.height = height;
  out.lightDirection = glm::normalize(Vector3(0.35f, -1.f, 0.55f));
  Collect(engine);
  RunPreRenderHandlers(camera);
  // Must precede AddCamera, which reads the projection: a 256 by 128 picture needs aspect 2,
  // whatever the screen's shape. A projection override ignores it.
  camera.SetAspect(static_cast<float>(width) / static_cast<float>(std::max(1, height)));
  AddCamera(camera, out);
  camera.ResetAspect();
  CameraPass& pass = out.passes.back();
  // The camera's own rectangle is a part of the screen; here the picture is filled whole.
  pass.viewport = Rect(0.f, 0.f, 1.f, 1.f);
  // The picture is this camera's alone: it starts from its background, never from the screen.
  if (pass.clear != CameraClearFlags::Skybox) pass.clear = CameraClearFlags::SolidColor;
  // Canvases in the world and on this camera are part of what it films; overlay canvases
  // belong to the screen, not to any camera.
  AddOverlay(out, false);
}

// Every list is emptied first, so nothing collected for an earlier build is drawn again.
void DrawListBuilder::Collect(Engine& engine) {
  meshes_.clear();
  lines_.clear();
  polylines_.clear();
  polygons_.clear();
  discs_.clear();
  particles_.clear();
  engine.scenes().ForEachLiveScene([&](Scene& scene) {
    for (Transform* root : scene.roots()) Visit(*root);
  });
}

// Goes depth first, parents before children. An inactive object ends the walk for its whole
// subtree, while a disabled component is skipped alone.
void DrawListBuilder::Visit(Transform& t) {
  GameObject* go = t.gameObject();
  if (!go || !go->activeInHierarchy()) return;
  const int layer = go->layer();
  for (const auto& c : go->components()) {
    const TypeInfo& type = c->GetType();
    // Checked before the cast below, which does no check of its own.
    if (!type.IsA(Behaviour::StaticType())) continue;
    auto* b = static_cast<Behaviour*>(c.get());
    if (!b->enabled()) continue;
    // The first matching kind wins, so a component enters at most one list.
    if (Is<MeshRenderer>(type)) meshes_.push_back({static_cast<MeshRenderer*>(b), layer});
    else if (Is<LineRenderer>(type)) lines_.push_back({static_cast<LineRenderer*>(b), layer});
    else if (Is<Polyline>(type)) polylines_.push_back({static_cast<Polyline*>(b), layer});
    else if (Is<Polygon>(type)) polygons_.push_back({static_cast<Polygon*>(b), layer});
    else if (Is<Disc>(type)) discs_.push_back({static_cast<Disc*>(b), layer});
    else if (Is<ParticleSystem>(type)) particles_.push_back({static_cast<ParticleSystem*>(b), layer});
  }
  for (Transform* child : t.children()) Visit(*child);
}

void DrawListBuilder::AddCamera(Camera& camera, DrawList& out) {
  CameraPass& pass = out.passes.emplace_back();
  pass.camera = camera.id();
  pass.cullingMask = camera.cullingMask;
  pass.view = camera.worldToCameraMatrix();
  pass.projection = camera.projectionMatrix();
  // The camera sits at the origin of its own space, so mapping zero to world space gives the eye,
  // also under a view override.
  pass.eye = Matrix::MultiplyPoint3x4(camera.cameraToWorldMatrix(), Vector3(0.f));
  // An overlay never wipes the colour of the camera it is stacked on.
  pass.clear = camera.renderType == CameraRenderType::Overlay && camera.clearFlags != CameraClearFlags::Nothing
                   ? CameraClearFlags::Depth
                   : camera.clearFlags;
  pass.background = camera.backgroundColor;
  // The cleared background is opaque even though a camera's default colour has alpha 0.
  pass.background.a = 1.f;
  pass.viewport = camera.rect;
  AddMeshes(pass, camera.cullingMask);
  AddShapes(pass, camera.cullingMask, out, camera);
  // Splits opaque items from the rest, keeping the order within each part, so the two can be
  // sorted in opposite directions.
  const auto blended = std::stable_partition(pass.items.begin(), pass.items.end(),
                                             [](const DrawItem& i) { return i.pass == DrawPass::Opaque; });
  // Near to far, so depths 5, 2, 8 become 2, 5, 8 and nearer surfaces can hide farther ones before
  // they are shaded.
  std::stable_sort(pass.items.begin(), blended, [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
  // Grouped by pass, then far to near, so 5, 2, 8 become 8, 5, 2: blending needs what lies behind
  // to be drawn already.
  std::stable_sort(blended, pass.items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    return a.depth > b.depth;
  });
}

void DrawListBuilder::AddMeshes(CameraPass& pass, int mask) {
  for (const auto& [r, layer] : meshes_) {
    if (!Sees(mask, layer)) continue;
    const PrimitiveType mesh = PrimitiveMesh::FromName(r->mesh);
    if (mesh == PrimitiveType::None) {
      // The insert succeeds only for a new name, so each unknown mesh is reported once and not
      // every frame. An empty name is skipped silently.
      if (!r->mesh.empty() && unknownMeshes_.insert(r->mesh).second)
        Debug::LogWarning("mesh \"" + r->mesh + "\" of " + r->gameObject()->name() +
                          " is not a built-in mesh (Cube, Sphere, Capsule, Cylinder, Plane, Quad); not drawn");
      continue;
    }
    const Look look = LookOf(r->sharedMaterial());
    // Fully transparent meshes add no item.
    if (look.color.a <= 0.f) continue;
    DrawItem& item = pass.items.emplace_back();
    item.pass = look.blend ? DrawPass::Transparent : DrawPass::Opaque;
    item.kind = DrawKind::Mesh;
    item.mesh = mesh;
    item.lit = look.lit;
    item.blend = look.blend;
    item.model = r->transform()->localToWorldMatrix();
    item.color = look.color;
    item.gloss = look.gloss;
    // Sorted by the object's origin, not by its nearest surface.
    item.depth = DepthOf(pass.view, Matrix::GetPosition(item.model));
    item.source = r->id();
  }
}

void DrawListBuilder::AddShapes(CameraPass& pass, int mask, DrawList& out, const Camera& camera) {
  auto& v = out.vertices;
  // Wraps the vertices appended since `first` in one item: with `first` at 12 and 18 vertices now,
  // the count is 6, or two triangles. A shape that produced none gets no item. Offsets are stored
  // because the array may move as it grows.
  auto add = [&](const Component& c, std::size_t first, Vector3 at) {
    if (v.size() == first) return;
    DrawItem& item = pass.items.emplace_back();
    item.pass = DrawPass::Transparent;
    item.kind = DrawKind::Triangles;
    item.lit = false;
    item.blend = true;
    item.first = static_cast<std::uint32_t>(first);
    item.count = static_cast<std::uint32_t>(v.size() - first);
    item.depth = DepthOf(pass.view, at);
    item.source = c.id();
  };
  const Matrix4x4 toWorld = camera.cameraToWorldMatrix();
  // The first three columns are the camera's right, up and forward axes in world space, normalised
  // because an overridden view may carry scale.
  const Vector3 right = glm::normalize(Vector3(toWorld[0])), up = glm::normalize(Vector3(toWorld[1]));
  const Vector3 forward = glm::normalize(Vector3(toWorld[2]));

  for (const auto& [line, layer] : lines_) {
    if (!Sees(mask, layer)) continue;
    const auto& pos = line->positions();
    const std::size_t n = pos.size(), first = v.size();
    const Matrix4x4 model = line->useWorldSpace ? Matrix4x4(1.f) : line->transform()->localToWorldMatrix();
    points_.clear();
    for (std::size_t i = 0; i < n; ++i) {
      // Five points give 0, 0.25, 0.5, 0.75 and 1. A single point takes the start values, avoiding
      // a division by zero.
      const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
      points_.push_back({Matrix::MultiplyPoint3x4(model, pos[i]), Color::Lerp(line->startColor, line->endColor, t),
                         line->startWidth + (line->endWidth - line->startWidth) * t});
    }
    // Ribbons depend on the eye and view direction, so each camera gets its own vertices.
    ShapeMesher::Ribbon(v, points_, line->loop, pass.eye, forward, camera.orthographic);
    // Depth comes from the middle point, index 2 of 5, since world-space positions need not be
    // near the object. An empty line must not index `points_`.
    add(*line, first, n ? points_[n / 2].position : Vector3(0.f));
  }
  for (const auto& [poly, layer] : polylines_) {
    if (!Sees(mask, layer)) continue;
    const Matrix4x4 model = poly->transform()->localToWorldMatrix();
    const bool flat = poly->geometry == PolylineGeometry::Flat2D;
    const std::size_t first = v.size();
    points_.clear();
    // Flat points stay local, as FlatStrip receives the matrix itself; ribbon points are moved to
    // world space here. Point and line thickness multiply, so 0.5 and 2 give 1.
    for (const PolylinePoint& p : poly->points)
      points_.push_back({flat ? p.point : Matrix::MultiplyPoint3x4(model, p.point), p.color * poly->color,
                         p.thickness * poly->thickness});
    if (flat) ShapeMesher::FlatStrip(v, points_, poly->closed, model);
    else ShapeMesher::Ribbon(v, points_, poly->closed, pass.eye, forward, camera.orthographic);
    add(*poly, first, poly->transform()->position());
  }
  for (const auto& [shape, layer] : polygons_) {
    if (!Sees(mask, layer)) continue;
    const std::size_t first = v.size();
    ShapeMesher::Polygon(v, shape->points, shape->color, shape->transform()->localToWorldMatrix());
    add(*shape, first, shape->transform()->position());
  }
  for (const auto& [disc, layer] : discs_) {
    if (!Sees(mask, layer)) continue;
    const std::size_t first = v.size();
    ShapeMesher::DiscShape(v, *disc, disc->transform()->localToWorldMatrix());
    add(*disc, first, disc->transform()->position());
  }
  for (const auto& [ps, layer] : particles_) {
    if (!Sees(mask, layer)) continue;
    const std::size_t first = v.size();
    particleMesher_.Billboards(v, *ps, right, up, forward);
    add(*ps, first, ps->transform()->position());
    // Only when vertices were added is the last item this particle system's; otherwise it would
    // belong to another shape or not exist.
    if (v.size() != first) {
      pass.items.back().texture = DrawList::kSoftSpot;
      pass.items.back().additive = ps->blendMode == ParticleBlendMode::Additive;
    }
  }
}

}  // namespace engine
