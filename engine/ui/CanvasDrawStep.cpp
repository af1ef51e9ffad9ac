// The UI part of the draw list: canvases' graphics in their draw order, as textured
// triangles with the stencil state of the masks around them.
#include "engine/ui/CanvasDrawStep.h"

#include <algorithm>
#include <memory>

#include "engine/math/Matrix.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/GlyphRaster.h"

namespace engine {
namespace {

// Rect-space quads (as the UI builds them) placed in the world, two triangles each.
void PlaceQuads(const std::vector<UiQuad>& quads, const Matrix4x4& toWorld, Color32 color, std::vector<DrawVertex>& out) {
  // Corners 0, 1, 2, 3 run around the quad, so the triangles 0-1-2 and 2-3-0 share its diagonal.
  // One quad adds six vertices; there is no index buffer.
  for (const UiQuad& q : quads) {
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i)
      v[i] = {Matrix::MultiplyPoint3x4(toWorld, {q.v[i].position.x, q.v[i].position.y, 0.f}), q.v[i].uv, color};
    for (int i : {0, 1, 2, 2, 3, 0}) out.push_back(v[i]);
  }
}

DrawStencil StencilOf(const UiDrawItem& item, Graphic& g) {
  DrawStencil s;
  // The count goes into eight bits, so it is clamped rather than allowed to wrap.
  s.ref = static_cast<std::uint8_t>(std::clamp(item.stencil.ref, 0, 255));
  s.compare = static_cast<DrawStencilCompare>(item.stencil.compare);
  s.op = static_cast<DrawStencilOp>(item.stencil.op);
  s.colorWrite = item.stencil.colorWrite;
  // A material with this property replaces only the comparison, limited to 0..8. Reference,
  // operation and colour write still come from the walk.
  if (const Material* m = g.materialForRendering(); m && m->HasProperty("_StencilComp"))
    s.compare = static_cast<DrawStencilCompare>(std::clamp(static_cast<int>(m->GetFloat("_StencilComp")), 0, 8));
  return s;
}

// The builder runs the canvases after the scene's cameras.
[[maybe_unused]] const bool registered =
    (DrawListBuilder::SetOverlayStep([]() -> std::unique_ptr<DrawListStep> { return std::make_unique<CanvasDrawStep>(); }),
     true);

}  // namespace

// Gives each file one entry in the list's textures. Numbering continues after what is already
// there: with four scene textures present, the first UI file gets index 4, and later uses of it
// return 4 again.
int CanvasDrawStep::TextureIndex(const std::string& file, DrawList& out) {
  for (const auto& [name, index] : textureIndex_)
    if (name == file) return index;
  out.textures.push_back(file);
  const int index = static_cast<int>(out.textures.size()) - 1;
  textureIndex_.emplace_back(file, index);
  return index;
}

// Sends each root canvas to the passes that show it. A world canvas goes to every camera pass that
// includes its layer, a camera canvas to its own camera's pass, and overlay canvases share one
// pass appended at the end. `screenOverlay` false leaves the overlay ones out.
void CanvasDrawStep::Add(DrawList& out, bool screenOverlay) {
  // Texture indices refer to one draw list, so those of the previous list must not be reused.
  textureIndex_.clear();
  UiModule* ui = UiModule::Find();
  if (!ui) return;
  CameraPass* overlay = nullptr;
  for (Canvas* canvas : ui->RootCanvasesInDrawOrder()) {
    const int layer = canvas->gameObject()->layer();
    Camera* cam = canvas->eventCamera();
    if (canvas->renderMode == RenderMode::WorldSpace) {
      for (CameraPass& pass : out.passes) {
        // Tests the layer's bit: layer 5 is shown when the mask shifted right by five is odd. The
        // cast keeps the shift unsigned.
        if (!pass.camera || !((static_cast<unsigned>(pass.cullingMask) >> layer) & 1u)) continue;
        const float depth = Matrix::MultiplyPoint3x4(pass.view, canvas->transform()->position()).z;
        AddCanvas(*canvas, DrawPass::WorldCanvas, depth, pass, out);
      }
    } else if (cam) {
      for (CameraPass& pass : out.passes)
        if (pass.camera == cam->id()) AddCanvas(*canvas, DrawPass::ScreenCanvas, 0.f, pass, out);
    } else if (screenOverlay) {
      // Made on first use, so a frame without overlay canvases gets no extra pass. Nothing else is
      // appended to `passes` in this loop, so the pointer stays valid.
      if (!overlay) {
        overlay = &out.passes.emplace_back();
        // At least one pixel each way, because a zero extent would divide by zero in the
        // projection.
        const float w = static_cast<float>(std::max(1, Screen::width())), h = static_cast<float>(std::max(1, Screen::height()));
        overlay->projection = Matrix::Ortho(0.f, w, 0.f, h, -10000.f, 10000.f);
        // Only depth is cleared, which keeps the scene's colours under the overlay.
        overlay->clear = CameraClearFlags::Depth;
      }
      AddCanvas(*canvas, DrawPass::ScreenCanvas, 0.f, *overlay, out);
    }
  }
  // World canvases of a camera draw back to front after its scene, then its screen canvases
  // in UI order.
  for (CameraPass& pass : out.passes) {
    auto ui = std::find_if(pass.items.begin(), pass.items.end(), [](const DrawItem& i) {
      return i.pass == DrawPass::WorldCanvas || i.pass == DrawPass::ScreenCanvas;
    });
    // Scene items before the first canvas item stay put. The sort must be stable: items of one
    // canvas share a depth and screen canvases compare equal, and both rely on the order they were
    // added in.
    std::stable_sort(ui, pass.items.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.pass != b.pass) return a.pass == DrawPass::WorldCanvas;
      return a.pass == DrawPass::WorldCanvas && a.depth > b.depth;
    });
  }
}

void CanvasDrawStep::AddCanvas(Canvas& canvas, DrawPass kind, float depth, CameraPass& pass, DrawList& out) {
  const UiDrawOrder& order = canvas.drawOrder();
  for (const UiDrawItem& item : order.items) {
    if (item.kind == UiDrawItem::Kind::MaskPop) {
      // For a pop, `maskEnd` is the index of its mask, whose geometry is drawn again with the
      // pop's own stencil state.
      if (item.maskEnd >= 0 && static_cast<std::size_t>(item.maskEnd) < order.items.size())
        AddGraphic(order, item, order.items[item.maskEnd], kind, depth, pass, out);
      continue;
    }
    AddGraphic(order, item, item, kind, depth, pass, out);
  }
}

// `item` supplies the stencil, group and clip, and `shape` the graphic and its geometry; they
// differ only for a pop. Vertices go into the shared list first, then `emit` records the range
// they took.
void CanvasDrawStep::AddGraphic(const UiDrawOrder& order, const UiDrawItem& item, const UiDrawItem& shape,
                                DrawPass kind, float depth, CameraPass& pass, DrawList& out) {
  Graphic* g = shape.graphic;
  if (!g) return;
  // Masks and pops are drawn even when culled or fully transparent. Without the mask's step its
  // children would fail their stencil test, and without the pop's the count would stay raised for
  // what follows.
  const bool masking = item.kind == UiDrawItem::Kind::MaskPop || item.maskEnd >= 0;
  if (!masking && order.Culled(item)) return;
  Color color = g->color();
  color.a *= order.GroupAlpha(item.group);
  if (color.a <= 0.f && !masking) return;
  auto& v = out.vertices;
  const std::size_t first = v.size();
  int texture = -1;
  bool pixels = false;
  if (const TypeInfo& type = g->GetType(); type.IsA(Image::StaticType()) && shape.rectTransform) {
    const auto& image = static_cast<const Image&>(*g);
    if (const Sprite* sprite = image.sprite.get(); sprite && !sprite->texture.empty())
      texture = TextureIndex(sprite->texture, out);
    quads_.clear();
    image.GenerateQuads(quads_);
    PlaceQuads(quads_, shape.rectTransform->localToWorldMatrix(), Color32(color), v);
  } else if (MeshText(*g, shape, Color(1.f, 1.f, 1.f, order.GroupAlpha(item.group)), v)) {
    texture = DrawList::kGlyphAtlas;
    pixels = true;
    out.atlas = &atlas_;
  } else {
    // Any other graphic covers its rect.
    const std::array<Vector3, 4>& c = shape.worldCorners;
    for (int i : {0, 1, 2, 2, 3, 0}) v.push_back({c[static_cast<std::size_t>(i)], {0.f, 0.f}, Color32(color)});
  }
  auto emit = [&](std::size_t from, int tex, bool inPixels) {
    DrawItem& d = pass.items.emplace_back();
    d.pass = kind;
    d.kind = DrawKind::Triangles;
    d.lit = false;
    d.blend = true;
    d.first = static_cast<std::uint32_t>(from);
    // Counts everything from `from` to the end of the list, so `emit` has to run before any
    // further vertices are added.
    d.count = static_cast<std::uint32_t>(v.size() - from);
    d.texture = tex;
    d.uvInPixels = inPixels;
    d.depth = depth;
    d.stencil = StencilOf(item, *g);
    // Without a clip the item keeps the default of `d.clip`.
    if (item.clip >= 0 && static_cast<std::size_t>(item.clip) < order.clips.size()) d.clip = order.clips[item.clip].screenRect;
    d.source = g->id();
  };
  if (v.size() != first || masking) emit(first, texture, pixels);
  if (texture == DrawList::kGlyphAtlas && shape.rectTransform) {
    // Inline icons: each its own texture, drawn over the glyphs of the same text.
    const auto& text = static_cast<const Text&>(*g);
    const Matrix4x4 toWorld = shape.rectTransform->localToWorldMatrix();
    for (const SpriteQuad& q : text.geometry().sprites) {
      if (!q.sprite || q.sprite->texture.empty()) continue;
      // x and y belong to the rect's minimum corner, z and w to its maximum.
      const Vector4 uv = q.sprite->uv();
      quads_.clear();
      UiQuad& quad = quads_.emplace_back();
      quad.v = {UiVertex{{q.rect.x, q.rect.y}, {uv.x, uv.y}}, UiVertex{{q.rect.x, q.rect.y + q.rect.height}, {uv.x, uv.w}},
                UiVertex{{q.rect.x + q.rect.width, q.rect.y + q.rect.height}, {uv.z, uv.w}},
                UiVertex{{q.rect.x + q.rect.width, q.rect.y}, {uv.z, uv.y}}};
      const std::size_t from = v.size();
      // Icons keep their own colours: the tint is white, with only the alpha taken from the quad
      // and the group.
      PlaceQuads(quads_, toWorld, Color32(Color(1.f, 1.f, 1.f, q.color.a * order.GroupAlpha(item.group))), v);
      emit(from, TextureIndex(q.sprite->texture, out), false);
    }
  }
}

// Returns false only for graphics that aren't text. Text without a rect or without visible glyphs
// still returns true, or the caller would fill its rect with a solid colour.
bool CanvasDrawStep::MeshText(Graphic& g, const UiDrawItem& shape, Color tint, std::vector<DrawVertex>& out) {
  if (!g.GetType().IsA(Text::StaticType())) return false;
  const auto& text = static_cast<const Text&>(g);
  const TextGeometry& geometry = text.geometry();
  const RectTransform* rt = shape.rectTransform;
  if (!rt) return true;
  // Screen pixels per unit of the rect, as its camera (or the overlay) shows it: glyphs are
  // drawn at the size they appear.
  const Rect local = rt->rect();
  const float shown = glm::length(shape.screenCorners[3] - shape.screenCorners[0]);
  // A rect 100 units wide whose bottom edge covers 250 pixels gives 2.5, so a glyph of font size
  // 20 is rasterized at 50 pixels. An empty or invisible rect falls back to 1.
  const float scale = local.width > 0.f && shown > 0.f ? shown / local.width : 1.f;
  const Matrix4x4 toWorld = rt->localToWorldMatrix();
  GlyphBitmap bitmap;
  for (const GlyphQuad& q : geometry.glyphs) {
    if (!q.font) continue;
    // The upper limit keeps the size within the eight bits it has in the key below.
    const int size = std::clamp(static_cast<int>(std::lround(q.fontSize * scale)), 1, 255);
    auto font = std::find_if(fontIndex_.begin(), fontIndex_.end(), [&](const auto& f) { return f.first == q.font; });
    // Fonts are numbered in the order they are first met. The number is part of the atlas key, so
    // a font must keep it for as long as the atlas holds its glyphs.
    if (font == fontIndex_.end()) font = fontIndex_.insert(fontIndex_.end(), {q.font, fontIndex_.size()});
    // The glyph index takes bits 0 to 23, the size starts at 24, the style at 36 and the font
    // number at 40. The same glyph at another size is therefore a separate entry.
    const std::uint64_t key = font->second << 40 | static_cast<std::uint64_t>(q.style) << 36 |
                              static_cast<std::uint64_t>(size) << 24 | (q.glyphIndex & 0xFFFFFFu);
    const GlyphAtlas::Region* region = atlas_.Find(key);
    if (!region) {
      // A glyph that can't be rasterized, or that the atlas won't take, is left out and the rest
      // of the text still draws.
      if (!RasterizeGlyph(*q.font, q.style, q.glyphIndex, size, bitmap)) continue;
      // A full atlas starts over: glyphs placed earlier this frame show wrong for one frame.
      if (!atlas_.Insert(key, bitmap.width, bitmap.height, bitmap.pixels.data(), bitmap.left, bitmap.top)) continue;
      region = atlas_.Find(key);
    }
    if (region->width == 0 || region->height == 0) continue;  // a blank glyph: a space
    // The bitmap's top-left corner sits at the pen plus (left, top) pixels, y up.
    const float px = static_cast<float>(size) / std::max(q.fontSize, 1e-3f);  // pixels per rect unit
    // Bitmap measures are pixels and are divided back into rect units. With size 50 for font size
    // 20 there are 2.5 pixels per unit, so an offset of 5 pixels is 2 units and a width of 30 is
    // 12.
    const float x0 = q.origin.x + static_cast<float>(region->left) / px;
    const float y1 = q.origin.y + static_cast<float>(region->top) / px;
    const float x1 = x0 + static_cast<float>(region->width) / px, y0 = y1 - static_cast<float>(region->height) / px;
    auto at = [&](float x, float y) { return Matrix::MultiplyPoint3x4(toWorld, {x, y, 0.f}); };
    const Color c = q.color * tint;
    const Color32 c32(Color(c.r, c.g, c.b, q.color.a * tint.a));
    // Texture coordinates stay in atlas pixels, which the caller marks with `uvInPixels`. Rows run
    // downwards in the atlas, so the top edge has the smaller value.
    const float u0 = static_cast<float>(region->x), u1 = static_cast<float>(region->x + region->width);
    const float vTop = static_cast<float>(region->y), vBottom = static_cast<float>(region->y + region->height);
    const DrawVertex ll{at(x0, y0), {u0, vBottom}, c32}, ul{at(x0, y1), {u0, vTop}, c32}, ur{at(x1, y1), {u1, vTop}, c32},
        lr{at(x1, y0), {u1, vBottom}, c32};
    for (const DrawVertex& vtx : {ll, ul, ur, ll, ur, lr}) out.push_back(vtx);
  }
  return true;
}

}  // namespace engine
