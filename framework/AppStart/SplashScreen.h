#pragma once
#include <functional>

#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Routine.h"

namespace CorvalleFramework {

// An optional splash shown for a moment before the start chain runs.
class SplashScreen : public CorvalleTools::Core::Singleton<SplashScreen> {
  GM_OBJECT(SplashScreen, CorvalleTools::Core::Singleton<SplashScreen>)
 public:
  bool _useForAndroid = false;
  bool _useForIos = true;  // kept for the other platform's builds
  engine::Ref<engine::GameObject> _splash;
  float splashDuration = 1.f;  // seconds of scaled time

  // Shows the splash for its duration when it is used on this platform, then calls atEnd;
  // otherwise calls atEnd at once.
  void Show(std::function<void()> atEnd);
  // Destroys the splash's whole object, when there is one.
  static void Dispose();

 private:
  engine::Routine Showing(std::function<void()> atEnd);
};

}  // namespace CorvalleFramework
