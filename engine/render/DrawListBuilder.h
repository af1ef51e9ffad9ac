#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawListStep.h"
#include "engine/render/ParticleMesher.h"
#include "engine/render/ShapeMesher.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class MeshRenderer;
class LineRenderer;
class Polyline;
class Polygon;
class Disc;
class ParticleSystem;
class Material;

// Builds the frame's draw list from the loaded scenes: per camera of each stack (base
// cameras by depth, each followed by its overlays), the items its culling mask lets
// through, opaque meshes front to back, then meshes with alpha and vector shapes back to
// front; then the overlay step (the UI's canvases) over them. Keeps its scratch buffers
// between frames so a steady scene allocates nothing.
class DrawListBuilder {
 public:
  using StepFactory = std::unique_ptr<DrawListStep> (*)();
  // What draws over every camera's scene; the UI sets it from a static initializer, and each
  // builder makes its own step on its first full build.
  static void SetOverlayStep(StepFactory make);

  void Build(Engine& engine, DrawList& out);
  // One camera alone, full frame, as seen on a target of `width` x `height` pixels: its scene,
  // the world-space canvases it sees and the camera-space canvases on it, not the screen's
  // overlay canvases.
  void BuildCamera(Engine& engine, Camera& camera, int width, int height, DrawList& out);

  // How a material draws: its "_Color" (white when it has none) times its "_Alpha", its
  // "_Glossiness", whether it is lit and whether it blends.
  struct Look {
    Color color = Color::white();
    float gloss = 0.3f;
    bool lit = true;
    bool blend = false;
  };
  static Look LookOf(const Material* material);

 private:
  template <class T>
  struct Found {
    T* component;
    int layer;
  };
  void Collect(Engine& engine);
  void Visit(Transform& t);
  void AddCamera(Camera& camera, DrawList& out);
  void AddMeshes(CameraPass& pass, int mask);
  void AddShapes(CameraPass& pass, int mask, DrawList& out, const Camera& camera);
  void AddOverlay(DrawList& out, bool screenOverlay);

  std::vector<Found<MeshRenderer>> meshes_;
  std::vector<Found<LineRenderer>> lines_;
  std::vector<Found<Polyline>> polylines_;
  std::vector<Found<Polygon>> polygons_;
  std::vector<Found<Disc>> discs_;
  std::vector<Found<ParticleSystem>> particles_;
  std::vector<LinePoint> points_;
  ParticleMesher particleMesher_;
  std::set<std::string, std::less<>> unknownMeshes_;  // told once each
  std::unique_ptr<DrawListStep> overlay_;
};

}  // namespace engine
