#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/object/ObjectId.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

// One frame of drawing as plain data: what the scene and the UI look like to each camera,
// in the order a backend draws it. Built headless; backends only consume it.

enum class DrawPass : std::uint8_t { Opaque = 0, Transparent = 1, WorldCanvas = 2, ScreenCanvas = 3 };

enum class DrawKind : std::uint8_t {
  Mesh = 0,       // a primitive mesh placed by `model`
  Triangles = 1,  // `count` vertices from `first` in the list's vertex array, three per triangle
};

// Masks nest through the stencil buffer, which counts the masks a pixel is inside. An item
// draws where the stencil passes `compare` against `ref`; a mask item changes the stencil
// where it draws (`op`), and with `colorWrite` off touches only the stencil. Numbered as UI
// materials store them.
enum class DrawStencilCompare : std::uint8_t {
  Disabled = 0, Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6, GreaterEqual = 7, Always = 8
};
enum class DrawStencilOp : std::uint8_t {
  Keep = 0, Zero = 1, Replace = 2, IncrementSaturate = 3, DecrementSaturate = 4, Invert = 5, IncrementWrap = 6,
  DecrementWrap = 7
};
struct DrawStencil {
  std::uint8_t ref = 0;
  DrawStencilCompare compare = DrawStencilCompare::Always;
  DrawStencilOp op = DrawStencilOp::Keep;
  bool colorWrite = true;
};

struct DrawVertex {
  Vector3 position;  // world space; pixels for screen canvases
  Vector2 uv{0.f};
  Color32 color{255, 255, 255, 255};
};

struct DrawItem {
  DrawPass pass = DrawPass::Opaque;
  DrawKind kind = DrawKind::Mesh;
  PrimitiveType mesh = PrimitiveType::None;
  bool lit = true;
  bool blend = false;
  bool additive = false;  // blending adds the item's light to what is behind rather than covering it
  Matrix4x4 model{1.f};
  Color color = Color::white();  // the mesh's colour; a tint over triangle vertices
  float gloss = 0.f;              // 0..1, strength of the highlight
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  int texture = -1;   // index in DrawList::textures, kGlyphAtlas, kSoftSpot, or -1 untextured
  bool uvInPixels = false;  // texture coordinates in texels of the texture rather than 0..1
  float depth = 0.f;  // distance along the camera's view, for sorting
  DrawStencil stencil;
  Rect clip{0.f, 0.f, -1.f, -1.f};  // screen pixels drawn into; a negative width: no clip
  ObjectId source;    // the component drawn
};

// What one camera draws, after clearing as its flags say, into its viewport.
struct CameraPass {
  ObjectId camera;  // none for the screen-overlay pass
  int cullingMask = -1;  // layers this camera draws
  Matrix4x4 view{1.f};
  Matrix4x4 projection{1.f};
  Vector3 eye{0.f};
  CameraClearFlags clear = CameraClearFlags::Depth;
  Color background = Color::black();
  Rect viewport{0.f, 0.f, 1.f, 1.f};  // 0..1 of the screen
  std::vector<DrawItem> items;        // draw order
};

class GlyphAtlas;

struct DrawList {
  static constexpr int kGlyphAtlas = -2;  // the texture index of text: coverage in `atlas`
  // The texture index of particles: a round spot fading from its centre, drawn by the backend
  // from the 0..1 coordinates, so it needs no image.
  static constexpr int kSoftSpot = -3;
  int width = 0;   // screen size in pixels when built
  int height = 0;
  Vector3 lightDirection{0.f, -1.f, 0.f};  // where the light travels, world space
  Color lightColor = Color::white();
  Color ambient{0.4f, 0.4f, 0.45f, 1.f};
  std::vector<CameraPass> passes;
  std::vector<DrawVertex> vertices;
  std::vector<std::string> textures;  // image files under assets/, by texture index
  const GlyphAtlas* atlas = nullptr;  // the glyphs text items sample, when there is text

  void Clear();
  std::size_t itemCount() const;
};

}  // namespace engine
