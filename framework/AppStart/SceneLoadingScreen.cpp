/*
 * Drives a loading overlay by switching its object on and off and writing into its optional bar
 * and text. Showing and hiding act on the instance they are called on, while progress and info go
 * to the registered one, so loading code can report without holding a reference.
 */
#include "framework/AppStart/SceneLoadingScreen.h"

#include "engine/object/GameObject.h"

namespace CorvalleFramework {

using CorvalleTools::Core::SingletonAttribute;

GM_REGISTER(SceneLoadingScreen, "CorvalleFramework.SceneLoadingScreen") {
  t.Attr(SingletonAttribute::kName,
         SingletonAttribute(SingletonAttribute::KeepAcrossLoadsMode::Enable, SingletonAttribute::MultipleInstanceMode::Ignore,
                            SingletonAttribute::AutoCreateMode::Disable, SingletonAttribute::DestroyMode::WholeObject)
             .ToJson());
  t.Field("_group", &SceneLoadingScreen::_group);
  t.Field("_progressBar", &SceneLoadingScreen::_progressBar);
  t.Field("_infoTxt", &SceneLoadingScreen::_infoTxt);
}

void SceneLoadingScreen::Awake() {
  Singleton::Awake();
  if (_group) _group->alpha = 1.f;
}

void SceneLoadingScreen::OnDisable() { StopAllRoutines(); }

void SceneLoadingScreen::Show() {
  // Reset before activation, so the fill left by the last load is not seen when the screen comes
  // up.
  if (_progressBar) _progressBar->SetFillAmount(0.f);
  gameObject()->SetActive(true);
}

void SceneLoadingScreen::Hide() { gameObject()->SetActive(false); }

void SceneLoadingScreen::UpdateProgress(float progress) {
  SceneLoadingScreen* screen = RegisteredInstance();
  // Without a screen or bar the report is dropped silently.
  if (screen && screen->_progressBar) screen->_progressBar->SetFillAmount(progress);
}

void SceneLoadingScreen::SetLoadingInfo(const std::string& info) {
  SceneLoadingScreen* screen = RegisteredInstance();
  if (screen && screen->_infoTxt) screen->_infoTxt->SetText(info);
}

}  // namespace CorvalleFramework
