/*
 * Registers colour and points as fields, but not the version counter.
 */
#include "engine/render/Polygon.h"

namespace engine {

GM_REGISTER(Polygon, "Polygon") {
  t.Field("color", &Polygon::color);
  t.Field("points", &Polygon::points);
}

}  // namespace engine
