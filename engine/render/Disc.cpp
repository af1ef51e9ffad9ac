#include "engine/render/Disc.h"

namespace engine {

GM_REGISTER(Disc, "Disc") {
  t.Field("discType", &Disc::type);  // "type" names the component in data files
  t.Field("radius", &Disc::radius);
  t.Field("thickness", &Disc::thickness);
  t.Field("angRadiansStart", &Disc::angRadiansStart);
  t.Field("angRadiansEnd", &Disc::angRadiansEnd);
  t.Field("color", &Disc::color);
}

}  // namespace engine
