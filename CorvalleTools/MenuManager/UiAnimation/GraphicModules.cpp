/*
 * Animates the colour, the alpha and the visible character count of UI elements. Each module looks
 * its component up once, when it is added to an instance, and records it there with its starting
 * value under a string key. Later updates and restores go through that record and do nothing when
 * the component is absent from it. The modules themselves hold only settings, so what differs
 * between two elements stays in their instances.
 */
#include "CorvalleTools/MenuManager/UiAnimation/GraphicModules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationInstance.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::Menus {

GM_REGISTER(AnimationColorModule, "CorvalleTools.Menus.UiAnimation.AnimationColorModule") {
  t.Field("_mode", &AnimationColorModule::_mode);
  t.Field("_gradient", &AnimationColorModule::_gradient);
  t.Field("_useInitialColorAsFrom", &AnimationColorModule::_useInitialColorAsFrom);
  t.Field("_from", &AnimationColorModule::_from);
  t.Field("_useInitialColorAsTo", &AnimationColorModule::_useInitialColorAsTo);
  t.Field("_to", &AnimationColorModule::_to);
}
GM_REGISTER(AnimationFadeModule, "CorvalleTools.Menus.UiAnimation.AnimationFadeModule") {
  t.Field("_type", &AnimationFadeModule::_type);
  t.Field("_useInitialAlphaAsFrom", &AnimationFadeModule::_useInitialAlphaAsFrom);
  t.Field("_from", &AnimationFadeModule::_from);
  t.Field("_useInitialAlphaAsTo", &AnimationFadeModule::_useInitialAlphaAsTo);
  t.Field("_to", &AnimationFadeModule::_to);
}
GM_REGISTER(AnimationTextAppearModule, "CorvalleTools.Menus.UiAnimation.AnimationTextAppearModule") {
  t.Field("_reversed", &AnimationTextAppearModule::_reversed);
}

namespace {

// Keys into the instance's one initial state. Writer and readers must agree on both key and value
// type, and two modules of the same class on one instance use the same entries.
constexpr const char* kColorTarget = "colorTarget";
constexpr const char* kInitialColor = "initialColor";
constexpr const char* kFadeTarget = "fadeTarget";
constexpr const char* kInitialAlpha = "initialAlpha";
constexpr const char* kText = "Text";
constexpr const char* kMaxCharacter = "MaxCharacter";

template <class T>
T* On(AnimationInstance& instance) {
  engine::RectTransform* rt = instance.Rt();
  return rt ? rt->gameObject()->GetComponent<T>() : nullptr;
}

// Null covers both a key that was not recorded and a reference that holds nothing, so callers need
// a single check.
template <class T>
T* Recorded(const AnimationInstance& instance, const char* key) {
  engine::Ref<T> ref;
  return instance.InitialState().TryGetValue(key, ref) ? ref.get() : nullptr;
}

// The whole colour is read and written back, so red, green and blue keep what another module may
// have set in the same frame.
void SetAlpha(engine::Graphic& g, float alpha) {
  engine::Color c = g.color();
  c.a = alpha;
  g.SetColor(c);
}

// Text length as 16-bit units: characters beyond the basic plane count twice.
int Utf16Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    // Lead bytes from F0 up open four-byte sequences, which take two UTF-16 units: "a", "é" and an
    // emoji of one code point are 1 + 2 + 4 bytes and count 1 + 1 + 2 = 4.
    n += c >= 0xF0 ? 2 : 1;
  }
  return n;
}

}  // namespace

void AnimationColorModule::AddToInstance(AnimationInstance& instance) {
  if (engine::Graphic* g = On<engine::Graphic>(instance)) {
    instance.InitialState().TryAddValue(kColorTarget, engine::Ref<engine::Graphic>(g));
    instance.InitialState().TryAddValue(kInitialColor, g->color());
  }
}

void AnimationColorModule::RestoreToInitialState(AnimationInstance& instance) {
  engine::Color initial;
  engine::Graphic* g = Recorded<engine::Graphic>(instance, kColorTarget);
  if (g && instance.InitialState().TryGetValue(kInitialColor, initial)) g->SetColor(initial);
}

void AnimationColorModule::UpdateCallback(AnimationInstance& instance, float ratio) {
  engine::Graphic* g = Recorded<engine::Graphic>(instance, kColorTarget);
  if (!g) return;
  // Gradient mode takes its colour from the gradient alone; the two end colours and their
  // initial-colour flags play no part.
  if (_mode == ColorMode::Gradient) {
    g->SetColor(_gradient.Evaluate(ratio));
    return;
  }
  engine::Color initial;
  const bool hasInitial = instance.InitialState().TryGetValue(kInitialColor, initial);
  const engine::Color from = _useInitialColorAsFrom && hasInitial ? initial : _from;
  const engine::Color to = _useInitialColorAsTo && hasInitial ? initial : _to;
  g->SetColor(engine::Color::Lerp(from, to, ratio));
}

// The type decides which component goes under the shared target key, and update and restore choose
// what to read by the same field, so it must not change while an instance is in use.
void AnimationFadeModule::AddToInstance(AnimationInstance& instance) {
  auto& state = instance.InitialState();
  if (_type == FadeTarget::Group) {
    if (engine::CanvasGroup* group = On<engine::CanvasGroup>(instance)) {
      state.TryAddValue(kFadeTarget, engine::Ref<engine::CanvasGroup>(group));
      state.TryAddValue(kInitialAlpha, group->alpha);
    }
  } else if (engine::Graphic* g = On<engine::Graphic>(instance)) {
    state.TryAddValue(kFadeTarget, engine::Ref<engine::Graphic>(g));
    state.TryAddValue(kInitialAlpha, g->color().a);
  }
}

void AnimationFadeModule::RestoreToInitialState(AnimationInstance& instance) {
  float alpha = 0.f;
  if (!instance.InitialState().TryGetValue(kInitialAlpha, alpha)) return;
  if (_type == FadeTarget::Group) {
    if (engine::CanvasGroup* group = Recorded<engine::CanvasGroup>(instance, kFadeTarget)) group->alpha = alpha;
  } else if (_type == FadeTarget::Graphic) {
    if (engine::Graphic* g = Recorded<engine::Graphic>(instance, kFadeTarget)) SetAlpha(*g, alpha);
  }
}

void AnimationFadeModule::UpdateCallback(AnimationInstance& instance, float ratio) {
  float initial = 0.f;
  const bool hasInitial = instance.InitialState().TryGetValue(kInitialAlpha, initial);
  // A flag counts only if an alpha was recorded; otherwise the configured end is used. With the
  // defaults and a recorded alpha of 0.8, the fade runs from 0 to 0.8 and passes 0.4 at ratio 0.5.
  const float from = _useInitialAlphaAsFrom && hasInitial ? initial : _from;
  const float to = _useInitialAlphaAsTo && hasInitial ? initial : _to;
  const float alpha = engine::Mathf::Lerp(from, to, ratio);
  if (_type == FadeTarget::Group) {
    if (engine::CanvasGroup* group = Recorded<engine::CanvasGroup>(instance, kFadeTarget)) group->alpha = alpha;
  } else if (engine::Graphic* g = Recorded<engine::Graphic>(instance, kFadeTarget)) {
    SetAlpha(*g, alpha);
  }
}

void AnimationTextAppearModule::AddToInstance(AnimationInstance& instance) {
  if (engine::Text* text = On<engine::Text>(instance)) {
    instance.InitialState().TryAddValue(kText, engine::Ref<engine::Text>(text));
    instance.InitialState().TryAddValue(kMaxCharacter, text->maxVisibleCharacters());
  }
}

// Puts back the recorded limit, not the text's length, so a text that was already cut short
// returns to its own limit.
void AnimationTextAppearModule::RestoreToInitialState(AnimationInstance& instance) {
  int count = 0;
  engine::Text* text = Recorded<engine::Text>(instance, kText);
  if (text && instance.InitialState().TryGetValue(kMaxCharacter, count)) text->SetMaxVisibleCharacters(count);
}

void AnimationTextAppearModule::UpdateCallback(AnimationInstance& instance, float ratio) {
  engine::Text* text = Recorded<engine::Text>(instance, kText);
  if (!text) return;
  const float r = _reversed ? 1.f - ratio : ratio;
  // A curve may overshoot by any amount or give NaN: the count stays within the text.
  const int length = Utf16Length(text->text());
  // Rounding up shows the first character as soon as the ratio leaves 0: with a length of 10,
  // ratio 0.01 gives 1 and 0.42 gives 5.
  const float shown = std::ceil(r * static_cast<float>(length));
  // NaN is tested apart because clamp would let it through, and converting it to int is undefined.
  // Clamping comes before the cast for the same reason: a large overshoot may not fit an int.
  text->SetMaxVisibleCharacters(std::isnan(shown) ? 0 : static_cast<int>(std::clamp(shown, 0.f, static_cast<float>(length))));
}

}  // namespace CorvalleTools::Menus
