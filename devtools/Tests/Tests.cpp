#include "devtools/Tests/Tests.h"

#include "_Game/Menus/MenuCurrencyInfo.h"
#include "engine/input/Input.h"
#include "engine/services/haptics/Haptics.h"

namespace CorvalleTools {

GM_REGISTER(Tests, "Tests") {
  t.Field("_currentCurrency", &Tests::_currentCurrency);
  t.Field("_currencyAmount", &Tests::_currencyAmount);
  t.Field("_haptic", &Tests::_haptic);
}

void Tests::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Test();
}

void Tests::Test() {
  _currentCurrency += _currencyAmount;
  if (auto* counter = Gravelmarch::Menus::MenuCurrencyInfo::Instance()) counter->Refresh(_currentCurrency);
  // Straight to the haptics package: the game's rate limit is not what is being tried here.
  engine::Haptics::Current().PlayPreset(_haptic);
}

}  // namespace CorvalleTools
