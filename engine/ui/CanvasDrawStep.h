#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawListStep.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/UiQuad.h"

namespace engine {

class Canvas;
class Graphic;
struct UiDrawItem;
struct UiDrawOrder;

// The UI part of the draw list, handed to the builder as its last step: overlay canvases in
// a last pass of their own over every camera (only with `screenOverlay`), camera canvases at
// the end of their camera's pass, world canvases in every camera that sees them.
class CanvasDrawStep : public DrawListStep {
 public:
  void Add(DrawList& out, bool screenOverlay) override;

 private:
  void AddCanvas(Canvas& canvas, DrawPass kind, float depth, CameraPass& pass, DrawList& out);
  void AddGraphic(const UiDrawOrder& order, const UiDrawItem& item, const UiDrawItem& shape, DrawPass kind,
                  float depth, CameraPass& pass, DrawList& out);
  int TextureIndex(const std::string& file, DrawList& out);
  // Glyph quads of a text graphic, rasterised into the atlas on first use; false when the
  // graphic is no text.
  bool MeshText(Graphic& g, const UiDrawItem& shape, Color tint, std::vector<DrawVertex>& out);

  std::vector<std::pair<std::string, int>> textureIndex_;  // this frame's textures
  GlyphAtlas atlas_;
  std::vector<UiQuad> quads_;
  std::vector<std::pair<const void*, std::uint64_t>> fontIndex_;  // fonts seen, for atlas keys
};

}  // namespace engine
