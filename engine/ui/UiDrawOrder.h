#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;
class RectTransform;

// Stencil comparison and operation codes, numbered as UI materials store them in
// "_StencilComp" and "_StencilOp".
enum class StencilCompare : int {
  Disabled = 0, Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6, GreaterEqual = 7,
  Always = 8
};
enum class StencilOp : int {
  Keep = 0, Zero = 1, Replace = 2, IncrementSaturate = 3, DecrementSaturate = 4, Invert = 5, IncrementWrap = 6,
  DecrementWrap = 7
};

// How one draw item uses the stencil buffer. Masks nest by counting: the stencil holds the
// number of masks a pixel is inside. With no mask around, compare is Always and op Keep.
struct UiStencil {
  int ref = 0;
  StencilCompare compare = StencilCompare::Always;
  StencilOp op = StencilOp::Keep;
  bool colorWrite = true;  // false for a mask drawn into the stencil only
};

// One step of drawing a canvas, in order.
//  - Graphic: draw `graphic` over its rect (image quads, glyphs: the renderer asks the
//    graphic's own type). Its material is graphic->materialForRendering(); when that
//    material has a "_StencilComp" value, it replaces stencil.compare (inverted masks).
//  - MaskPop: after the children of a Mask, draw the mask graphic again into the stencil
//    only (stencil.op DecrementSaturate) to take the mask away.
// Pointers are valid until the next Canvas::drawOrder() call of any canvas.
struct UiDrawItem {
  enum class Kind : std::uint8_t { Graphic, MaskPop };
  Kind kind = Kind::Graphic;
  Graphic* graphic = nullptr;
  RectTransform* rectTransform = nullptr;
  int depth = 0;   // below the canvas object
  int group = -1;  // UiDrawOrder::groups index of the nearest enclosing canvas group
  int mask = -1;   // items index of the nearest enclosing Mask's graphic
  int clip = -1;   // UiDrawOrder::clips index of the enclosing RectMask2D clip
  // For a mask graphic: the items index of its MaskPop; for a MaskPop: its mask graphic's.
  int maskEnd = -1;
  UiStencil stencil;
  // World-space corners of the rect: lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> worldCorners{};
  // The same in screen pixels (as the canvas's camera sees them), and their bounds.
  std::array<Vector2, 4> screenCorners{};
  Rect screenBounds;
  // Versions the geometry was computed from.
  std::uint32_t poseVersion = ~0u;
  std::uint32_t rectVersion = ~0u;
};

// The clip of a RectMask2D, intersected with the clips around it, in screen pixels.
struct UiClip {
  RectMask2D* owner = nullptr;
  int parent = -1;
  Rect screenRect;
};

struct UiGroupRecord {
  CanvasGroup* group = nullptr;
  int parent = -1;  // enclosing group inside the canvas, -1 none
};

// A root canvas's graphics in draw order with their mask, clip and canvas-group state,
// built from one hierarchy walk; hit testing reads the same list backwards. Rebuilt when
// the hierarchy under the canvas changes; geometry refreshed per item when its pose or
// rect changed.
//
// Drawing the UI of a frame, after the layout pass:
//   for (Canvas* c : UiModule::Get().RootCanvasesInDrawOrder()) {
//     const UiDrawOrder& order = c->drawOrder();
//     // Overlay canvases: world units are screen pixels, so an orthographic projection
//     // over (0, 0)..(Screen::width(), Screen::height()). Others: c->eventCamera()'s view.
//     for (const UiDrawItem& item : order.items) {
//       if (order.Culled(item)) continue;  // wholly outside its RectMask2D
//       // colour: item.graphic->color() with alpha times order.GroupAlpha(item.group);
//       // geometry: Image::GenerateQuads (rect space) through
//       //   item.rectTransform->localToWorldMatrix(), or item.worldCorners for a plain quad;
//       // clip: order.clips[item.clip].screenRect as a scissor when item.clip >= 0;
//       // stencil: item.stencil, unless the material sets "_StencilComp".
//     }
//   }
struct UiDrawOrder {
  const Canvas* canvas = nullptr;
  std::vector<UiDrawItem> items;
  std::vector<UiClip> clips;
  std::vector<UiGroupRecord> groups;

  // Alpha of the canvas groups around an item (1 when none), parents above the canvas too.
  float GroupAlpha(int group) const;
  // Whether the canvas groups around an item let raycasts hit it / let it take input.
  bool GroupBlocksRaycasts(int group) const;
  bool GroupInteractable(int group) const;
  // Whether a screen point is inside the item's quad, every mask around it and its clip.
  bool Contains(const UiDrawItem& item, Vector2 screen) const;
  // Whether an item's quad lies entirely outside its clip (nothing of it shows).
  bool Culled(const UiDrawItem& item) const;
};

}  // namespace engine
