#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ParticleMesher.h"
#include "engine/render/ShapeMesher.h"
#include "engine/ui/UiQuad.h"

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
class Canvas;
class Graphic;
struct UiDrawItem;
struct UiDrawOrder;

// Builds the frame's draw list from the loaded scenes: per camera of each stack (base
// cameras by depth, each followed by its overlays), the items its culling mask lets
// through, opaque meshes front to back, then meshes with alpha and vector shapes back to
// front. Keeps its scratch buffers between frames so a steady scene allocates nothing.
class DrawListBuilder {
 public:
  void Build(Engine& engine, DrawList& out);
  // One camera alone, full frame, as seen on a target of `width` x `height` pixels (no UI).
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
  // UI: overlay canvases in a last pass of their own over every camera, camera canvases at
  // the end of their camera's pass, world canvases in every camera that sees them.
  void AddCanvases(DrawList& out);
  void AddCanvas(Canvas& canvas, DrawPass kind, float depth, CameraPass& pass, DrawList& out);
  void AddGraphic(const UiDrawOrder& order, const UiDrawItem& item, const UiDrawItem& shape, DrawPass kind,
                  float depth, CameraPass& pass, DrawList& out);
  int TextureIndex(const std::string& file, DrawList& out);
  // Glyph quads of a text graphic, rasterised into the atlas on first use; false when the
  // graphic is no text.
  bool MeshText(Graphic& g, const UiDrawItem& shape, Color tint, std::vector<DrawVertex>& out);

  std::vector<Found<MeshRenderer>> meshes_;
  std::vector<Found<LineRenderer>> lines_;
  std::vector<Found<Polyline>> polylines_;
  std::vector<Found<Polygon>> polygons_;
  std::vector<Found<Disc>> discs_;
  std::vector<Found<ParticleSystem>> particles_;
  std::vector<LinePoint> points_;
  ParticleMesher particleMesher_;
  std::set<std::string, std::less<>> unknownMeshes_;  // told once each
  std::vector<std::pair<std::string, int>> textureIndex_;  // this frame's textures
  GlyphAtlas atlas_;
  std::vector<UiQuad> quads_;
  std::vector<std::pair<const void*, std::uint64_t>> fontIndex_;  // fonts seen, for atlas keys
};

}  // namespace engine
