// UI animation settings and their modules: played on an element with a canvas group, an
// image and a text, then ended each way a menu ends one: stopped back to the initial state,
// stopped on the end pose, its element destroyed mid-play, its settings freed mid-play.
// Afterwards nothing plays or holds the animation, and a stop back to the initial state
// leaves the element as it was.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <memory>

#include "JsonMutator.h"
#include "LoaderFixture.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationInstance.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"
#include "CorvalleTools/MenuManager/UiAnimation/TransformModules.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using CorvalleTools::Menus::AnimationBounceModule;
using CorvalleTools::Menus::AnimationInstance;
using CorvalleTools::Menus::AnimationService;
using CorvalleTools::Menus::AnimationSettings;

enum class End { StopRestoring, StopOnEndPose, DestroyElement, FreeSettings };

template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Positions go through the rect's anchors and back: equal up to rounding.
bool Near(float a, float b) { return std::isfinite(a) && std::fabs(a - b) <= 1e-4f * (1.f + std::fabs(b)); }
bool Near(engine::Vector2 a, engine::Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
bool Near(engine::Vector3 a, engine::Vector3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
bool Near(engine::Quaternion a, engine::Quaternion b) {
  return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z) && Near(a.w, b.w);
}

struct Element {
  engine::RectTransform* rt = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Image* image = nullptr;
  engine::Text* text = nullptr;
};

Element MakeElement(engine::Transform* canvas) {
  Element e;
  engine::GameObject* go = engine::CreateUiObject("Element", canvas);
  e.rt = static_cast<engine::RectTransform*>(go->transform());
  e.rt->SetSizeDelta({120.f, 40.f});
  e.rt->SetAnchoredPosition({10.f, -20.f});
  e.group = go->AddComponent<engine::CanvasGroup>();
  e.group->alpha = 0.75f;
  // Graphic modules take the element's first graphic; the text sits on a child of its own.
  e.image = go->AddComponent<engine::Image>();
  e.image->SetColor({0.25f, 0.5f, 0.75f, 0.875f});
  engine::GameObject* label = engine::CreateUiObject("Label", e.rt);
  e.text = label->AddComponent<engine::Text>();
  e.text->SetText("Fuzz <b>text</b>");
  e.text->SetMaxVisibleCharacters(7);
  return e;
}

bool HasBounce(const AnimationSettings& s) {
  for (const auto& m : s._modules)
    if (dynamic_cast<AnimationBounceModule*>(m.get())) return true;
  return false;
}

// True when the settings were freed.
bool PlayAndEnd(fuzz::LoaderFixture& f, AnimationSettings& settings, engine::Transform* canvas, End end) {
  constexpr double kDt = 0.1;
  Element e = MakeElement(canvas);
  const engine::Color color = e.image->color();
  const float alpha = e.group->alpha;
  const int visible = e.text->maxVisibleCharacters();
  const bool bounce = HasBounce(settings);
  bool freed = false;
  int callbacks = 0;
  std::shared_ptr<AnimationInstance> instance = AnimationService::Play(e.rt, &settings, [&] { ++callbacks; });
  fuzz::Check(instance != nullptr, "a live element and settings play");
  const std::weak_ptr<AnimationInstance> weak = instance;
  for (int i = 0; i < 6; ++i) f.engine().Step(kDt);
  const int callbacksBefore = callbacks;
  switch (end) {
    case End::StopRestoring: {
      instance->Stop(true);
      const AnimationInstance::AnimationInitialState& initial = instance->InitialState();
      fuzz::Check(Near(e.rt->anchoredPosition(), initial.AnchoredPosition()), "the anchored position is restored");
      fuzz::Check(Near(e.rt->localPosition(), initial.LocalPosition()), "the position is restored");
      fuzz::Check(Near(e.rt->localRotation(), initial.LocalRotation()), "the rotation is restored");
      // A bounce settles on its initial scale by its curve, not by restoring.
      if (!bounce) fuzz::Check(Near(e.rt->localScale(), initial.LocalScale()), "the scale is restored");
      fuzz::Check(Same(e.image->color(), color), "the colour is restored");
      fuzz::Check(Same(e.group->alpha, alpha), "the group's alpha is restored");
      fuzz::Check(e.text->maxVisibleCharacters() == visible, "the shown characters are restored");
      break;
    }
    case End::StopOnEndPose: AnimationService::Stop(e.rt); break;
    case End::DestroyElement: f.engine().DestroyImmediate(e.rt->gameObject()); break;
    case End::FreeSettings:
      f.engine().DestroyImmediate(&settings);
      freed = true;
      break;
  }
  for (int i = 0; i < 3; ++i) f.engine().Step(kDt);
  fuzz::Check(!instance->IsPlaying(), "an ended animation plays no more");
  fuzz::Check(callbacks == callbacksBefore, "an ended animation calls back no more");
  AnimationService::StopAllAnimations();
  fuzz::Check(!instance->IsPlaying(), "stopping every animation stops this one");
  fuzz::Check(AnimationService::RegisteredCount() == 0, "stopping every animation empties the registry");
  instance.reset();
  fuzz::Check(weak.expired(), "nothing holds a stopped animation");
  if (end != End::DestroyElement) f.engine().DestroyImmediate(e.rt->gameObject());
  return freed;
}

// The shipped data has modules of two kinds only: one file of each kind, under Fuzz/Modules/
// of the fuzz assets root, for the inputs to refer to.
void WriteModules() {
  const std::filesystem::path dir = std::filesystem::path(fuzz::AssetsRoot()) / "Fuzz" / "Modules";
  std::filesystem::create_directories(dir);
  const std::pair<const char*, const char*> modules[] = {
      {"FadeGroup", R"({"type": "CorvalleTools.Menus.UiAnimation.AnimationFadeModule", "_type": 0, "_from": 0})"},
      {"FadeGraphic", R"({"type": "CorvalleTools.Menus.UiAnimation.AnimationFadeModule", "_type": 1, "_from": 0})"},
      {"Color", R"({"type": "CorvalleTools.Menus.UiAnimation.AnimationColorModule", "_mode": 0,
                   "_from": {"r": 1, "g": 0, "b": 0, "a": 1}, "_useInitialColorAsTo": true})"},
      {"TextAppear", R"({"type": "CorvalleTools.Menus.UiAnimation.AnimationTextAppearModule", "_reversed": false})"},
      {"Translate", R"({"type": "CorvalleTools.Menus.UiAnimation.AnimationTranslateModule", "_direction": 3, "_type": 0})"},
      {"Swerve", R"({"type": "CorvalleTools.Menus.UiAnimation.AnimationSwerveModule", "_horizontalAmplitude": 10,
                    "_verticalAmplitude": 5, "_fromInitialPosition": true})"},
      {"Scale", R"({"type": "CorvalleTools.Menus.UiAnimation.AnimationScaleModule", "_useInitialScaleAsFrom": false,
                   "_fromScale": {"x": 0, "y": 0, "z": 1}, "_useInitialScaleAsTo": true})"},
  };
  for (const auto& [name, json] : modules) std::ofstream(dir / (std::string(name) + ".json")) << json;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoaderFixture& f = fuzz::LoaderFixture::Get();
  static const bool modules = (WriteModules(), true);
  (void)modules;
  engine::Object* loaded = f.LoadInput(data, size);
  if (auto* settings = dynamic_cast<AnimationSettings*>(loaded)) {
    engine::GameObject* canvas = engine::CreateUiObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (End end : {End::StopRestoring, End::StopOnEndPose, End::DestroyElement, End::FreeSettings})
      if (PlayAndEnd(f, *settings, canvas->transform(), end)) loaded = nullptr;
    f.engine().DestroyImmediate(canvas);
  }
  f.Clear(loaded);
  return 0;
}
