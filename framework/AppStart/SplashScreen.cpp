/*
 * Runs an optional timed splash and then a callback. Show either starts a routine or calls the
 * callback at once, so the caller's chain continues both ways.
 */
#include "framework/AppStart/SplashScreen.h"

namespace CorvalleFramework {

using CorvalleTools::Core::SingletonAttribute;

GM_REGISTER(SplashScreen, "CorvalleFramework.SplashScreen") {
  t.Attr(SingletonAttribute::kName,
         SingletonAttribute(SingletonAttribute::KeepAcrossLoadsMode::Enable, SingletonAttribute::MultipleInstanceMode::Ignore,
                            SingletonAttribute::AutoCreateMode::Disable, SingletonAttribute::DestroyMode::WholeObject)
             .ToJson());
  t.Field("_useForAndroid", &SplashScreen::_useForAndroid);
  t.Field("_useForIos", &SplashScreen::_useForIos);
  t.Field("_splash", &SplashScreen::_splash);
  t.Field("splashDuration", &SplashScreen::splashDuration);
}

void SplashScreen::Show(std::function<void()> atEnd) {
  if (_useForAndroid) {
    StartRoutine(Showing(std::move(atEnd)));
    return;
  }
  if (atEnd) atEnd();
}

// Takes the callback by value: the routine outlives the call that started it, and a reference
// would dangle after the wait.
engine::Routine SplashScreen::Showing(std::function<void()> atEnd) {
  if (_splash) _splash->SetActive(true);
  // Waits the full duration even when no splash object is assigned.
  co_await engine::WaitForSeconds(splashDuration);
  if (_splash) _splash->SetActive(false);
  if (atEnd) atEnd();
}

void SplashScreen::Dispose() {
  if (SplashScreen* splash = Instance()) engine::Object::Destroy(splash->gameObject());
}

}  // namespace CorvalleFramework
