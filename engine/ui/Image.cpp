#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace engine {

GM_REGISTER(Image, "Image") {
  t.Field("sprite", &Image::sprite);
  t.Field("imageType", &Image::type);  // "type" names the component in data files
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillOrigin", &Image::fillOrigin);
  t.Field("fillClockwise", &Image::fillClockwise);
  t.Field("preserveAspect", &Image::preserveAspect);
  t.Field("fillAmount", &Image::fillAmount_);
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

}  // namespace engine
