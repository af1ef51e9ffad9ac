/*
 * Turns a gain of currency into a number of icons and draws a random sideways and vertical shift
 * for a flight. The registration block binds the tunable fields to their string names.
 */
#include "CorvalleTools/MenuManager/Feedback/UiCollectData.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace CorvalleTools::Menus {

GM_REGISTER(UiCollectData, "CorvalleTools.Menus.UiCollectData") {
  t.Field("_initialDelay", &UiCollectData::_initialDelay);
  t.Field("_template", &UiCollectData::_template);
  t.Field("_prewarmObjectsCount", &UiCollectData::_prewarmObjectsCount);
  t.Field("_spawnDuration", &UiCollectData::_spawnDuration);
  t.Field("_currencyAmount", &UiCollectData::_currencyAmount);
  t.Field("_collectObjectsAmount", &UiCollectData::_collectObjectsAmount);
  t.Field("_duration", &UiCollectData::_duration);
  t.Field("_moveCurve", &UiCollectData::_moveCurve);
  t.Field("_horizontalShiftBounds", &UiCollectData::_horizontalShiftBounds);
  t.Field("_horizontalShiftCurve", &UiCollectData::_horizontalShiftCurve);
  t.Field("_verticalShiftBounds", &UiCollectData::_verticalShiftBounds);
  t.Field("_verticalShiftCurve", &UiCollectData::_verticalShiftCurve);
}

float UiCollectData::RollHorizontalShift() const {
  return engine::Random::Range(_horizontalShiftBounds.x, _horizontalShiftBounds.y);
}

float UiCollectData::RollVerticalShift() const {
  return engine::Random::Range(_verticalShiftBounds.x, _verticalShiftBounds.y);
}

// With the default ranges, a gain of 505 gives t = 495 / 990 = 0.5 and so 10 + 90 * 0.5 = 55
// icons. Gains outside the currency range are clamped, so 5000 still gives 100.
int UiCollectData::GetObjectsCount(float currency) const {
  const float low = _currencyAmount.x, high = _currencyAmount.y;
  float t = 0.f;
  // Equal bounds are split off first because the division below would be by zero. With distinct
  // bounds a NaN gain leaves t at 0 and yields the minimum count.
  if (high == low) t = currency < low ? 0.f : 1.f;
  else if (!std::isnan(currency)) t = std::clamp((currency - low) / (high - low), 0.f, 1.f);
  const float count = static_cast<float>(_collectObjectsAmount.x) +
                      static_cast<float>(_collectObjectsAmount.y - _collectObjectsAmount.x) * t;
  // Halves go to the even neighbour (the default rounding mode).
  return static_cast<int>(std::nearbyint(count));
}

}  // namespace CorvalleTools::Menus
