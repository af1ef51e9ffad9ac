/*
 * Moves a drawn hand with the pointer and exposes its settings to the debugger console. Update
 * ticks the pointer, sets the animator's flag and then moves Self, at once on a press and
 * gradually on a hold. Every change of hand picture goes through Hand, which keeps Index, sprite
 * and offset in step.
 */
#include "devtools/Capture/UAHand.h"

#include "devtools/MobileDebugger/MobileDebugger.h"
#include "devtools/MobileInputs/MobileInputs.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools {

GM_REGISTER(UAHand::Asset, "CorvalleTools.UAHand.Asset") {
  t.Field("sprite", &UAHand::Asset::sprite);
  t.Field("offset", &UAHand::Asset::offset);
}

using Command = MobileDebugger::MobileDebugger::Command;

GM_REGISTER(UAHand, "CorvalleTools.UAHand") {
  t.Field("Animator", &UAHand::Animator);
  t.Field("Self", &UAHand::Self);
  t.Field("Pivot", &UAHand::Pivot);
  t.Field("CircleRectTransform", &UAHand::CircleRectTransform);
  t.Field("HandRectTransform", &UAHand::HandRectTransform);
  t.Field("HandImage", &UAHand::HandImage);
  // The handler is named by string, here and for Circle, so renaming one means changing this text
  // and its method registration below too.
  t.Field("Active", &UAHand::Active).Attr(Command::kName, Command("OnActiveChange").ToJson());
  t.Field("Circle", &UAHand::Circle).Attr(Command::kName, Command("OnCircleChange").ToJson());
  t.Field("Speed", &UAHand::Speed).Attr(Command::kName, Command(0.f, 25.f).ToJson());
  t.Field("Size", &UAHand::Size).Attr(Command::kName, Command(2.f, 10.f).ToJson());
  t.Field("assets", &UAHand::assets);
  t.Field("Index", &UAHand::Index);
  t.Method("Previous", &UAHand::Previous, {Command().Attribute()});
  t.Method("Next", &UAHand::Next, {Command().Attribute()});
  t.Method("OnActiveChange", &UAHand::OnActiveChange);
  t.Method("OnCircleChange", &UAHand::OnCircleChange);
}

using Pointer = MobileInputs::MobileInputs;

void UAHand::SetDown(bool down) {
  if (engine::Animator* a = Animator.get()) a->SetBool("Down", down);
}

void UAHand::Awake() {
  MobileDebugger::MobileDebugger::Subscribe(this);
  SetDown(false);
  // Startup applies the serialized Index, whereas switching Active on later restarts from entry 0.
  if (Active) Hand(Index);
}

void UAHand::OnDestroy() { MobileDebugger::MobileDebugger::UnSubscribe(this); }

void UAHand::Update() {
  // Ticked ahead of the Active check, so the pointer state stays current while the hand is off.
  Pointer::Tick();
  if (!Active) return;
  // A release wins over a press or hold reported in the same frame, so the hand lifts.
  SetDown((Pointer::down || Pointer::hold) && !Pointer::up);
  engine::RectTransform* self = Self.get();
  if (!self) return;
  const engine::Vector3 pointer(Pointer::position, 0.f);
  if (Pointer::down) {
    self->SetPosition(pointer);
  } else if (Pointer::hold) {
    // At Speed 10 and a frame of 0.02 s, k is 0.2, a fifth of the remaining gap. The clamp keeps a
    // long frame from overshooting the pointer.
    const float k = engine::Mathf::Clamp01(engine::Time::unscaledDeltaTime() * Speed);
    self->SetPosition(engine::Vec::Lerp(self->position(), pointer, k));
    self->SetLocalScale(engine::Vector3(Size));
    self->SetAsLastSibling();
  }
}

void UAHand::Hand(int index) {
  // An index outside the list is ignored and Index keeps its value; an empty list rejects every
  // index.
  if (index < 0 || static_cast<std::size_t>(index) >= assets.size()) return;
  Index = index;
  const Asset& a = assets[static_cast<std::size_t>(index)];
  if (engine::Image* image = HandImage.get()) image->sprite = a.sprite;
  if (engine::RectTransform* hand = HandRectTransform.get()) hand->SetLocalPosition({a.offset, 0.f});
}

void UAHand::OnActiveChange() {
  // Switching off also clears the flag, because Update returns before SetDown while inactive and
  // would leave the hand pressed.
  if (Active) Hand(0);
  else SetDown(false);
}

void UAHand::OnCircleChange() {
  if (engine::RectTransform* c = CircleRectTransform.get()) c->gameObject()->SetActive(Circle);
}

void UAHand::Next() {
  if (assets.empty()) return;
  // Wraps at the end: with three assets, 2 goes to 0.
  Hand(Index + 1 >= static_cast<int>(assets.size()) ? 0 : Index + 1);
}

void UAHand::Previous() {
  if (assets.empty()) return;
  // Wraps the other way: with three assets, 0 goes to 2.
  Hand(Index - 1 < 0 ? static_cast<int>(assets.size()) - 1 : Index - 1);
}

}  // namespace CorvalleTools
