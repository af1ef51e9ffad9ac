#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::MobileDebugger {

class Minion;
class Settings;
class MobileDebuggerGUI;
using MinionGroup = Minion;
using DebuggerSettings = Settings;

// One row of the console: binds to a target component and a member name, reads and writes
// the member through the type registry and leaves its window when the target is gone.
class Agent : public engine::Behaviour {
  GM_OBJECT(Agent, engine::Behaviour)
 public:
  engine::Ref<engine::RectTransform> Self;
  engine::Ref<engine::Text> Title;
  engine::Ref<MinionGroup> Minion;
  engine::Ref<engine::Component> Target;
  std::string Field;
  engine::Event<> Edited;
  // A sub-row owned by another row: kept without a target.
  bool _linked = false;
  engine::Json _value;

  virtual void Load();
  virtual void Settings(const DebuggerSettings& settings);
  // Docks the row along the bottom of its parent while its input is edited, and back.
  virtual void Watch();
  virtual void UnWatch();
  virtual void Write(const engine::Json& value);
  virtual void Edit(const engine::Json& value);
  virtual engine::Json Value() const;
  virtual void Tick();

  bool Valid() const { return static_cast<bool>(Target); }
  const engine::FieldInfo* GetField() const;
  // The kind of the held value: the field's, else the value's own.
  engine::FieldKind Kind() const;
  MobileDebuggerGUI* Window() const;

  void Update() override { Tick(); }

 protected:
  engine::Vector2 _pAnchorMin{0.f}, _pAnchorMax{0.f}, _pOffsetMin{0.f}, _pOffsetMax{0.f}, _pPivot{0.f}, _pSize{0.f};
};

}  // namespace CorvalleTools::MobileDebugger
