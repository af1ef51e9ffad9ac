#include "core/RectTransformX.h"

#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Core {

void RectTransformX::SetLeft(engine::RectTransform& rt, float left) {
  rt.SetOffsetMin({left, rt.offsetMin().y});
}

void RectTransformX::SetRight(engine::RectTransform& rt, float right) {
  rt.SetOffsetMax({-right, rt.offsetMax().y});
}

void RectTransformX::SetTop(engine::RectTransform& rt, float top) {
  rt.SetOffsetMax({rt.offsetMax().x, -top});
}

void RectTransformX::SetBottom(engine::RectTransform& rt, float bottom) {
  rt.SetOffsetMin({rt.offsetMin().x, bottom});
}

}  // namespace CorvalleTools::Core
