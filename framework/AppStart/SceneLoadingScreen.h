#pragma once
#include "core/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace CorvalleFramework {

// The full-screen loading screen with its progress bar.
class SceneLoadingScreen : public CorvalleTools::Core::Singleton<SceneLoadingScreen> {
  GM_OBJECT(SceneLoadingScreen, CorvalleTools::Core::Singleton<SceneLoadingScreen>)
 public:
  engine::Ref<engine::CanvasGroup> _group;
  engine::Ref<engine::Image> _progressBar;
  engine::Ref<engine::Text> _infoTxt;

  void Awake() override;
  void OnDisable() override;

  // Progress bar back to 0, the screen's object active.
  void Show();
  void Hide();
  // On the registered loading screen, when there is one with a progress bar.
  static void UpdateProgress(float progress);
  static void SetLoadingInfo(const std::string& info);
};

}  // namespace CorvalleFramework
