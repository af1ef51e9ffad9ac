#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::MobileDebugger {

// The debug console's registry: components subscribe, and a scan lists their members marked
// with Command for the console window to build rows from. Plain static state, main thread.
class MobileDebugger {
 public:
  // Marks a public field or a method (any visibility) for the console:
  //   t.Field("Speed", &X::Speed).Attr(Command::kName, Command(0.f, 25.f).ToJson());
  //   t.Method("Next", &X::Next, {Command().Attribute()});
  struct Command {
    static constexpr const char* kName = "MobileDebugger.Command";
    // On a method: help shown under its name. On a field: the method of the same component
    // called without arguments after each edit, when not empty.
    std::string description;
    int stepInt = 0;
    std::pair<int, int> rangeInt{0, 0};
    float stepFloat = 0.f;
    std::pair<float, float> rangeFloat{0.f, 0.f};
    std::function<void()> action;  // carried, never called

    explicit Command(std::string description = "") : description(std::move(description)) {}
    explicit Command(int step) : stepInt(step) {}
    Command(int min, int max) : rangeInt(min, max) {}
    explicit Command(float step) : stepFloat(step) {}
    Command(float min, float max) : rangeFloat(min, max) {}

    engine::Json ToJson() const;
    static Command FromJson(const engine::Json& j);
    engine::FieldAttribute Attribute() const { return {kName, ToJson()}; }
  };

  struct FieldReference {
    std::string field;
    Command attribute;
  };
  struct MethodReference {
    const engine::MethodInfo* info = nullptr;
    Command attribute;
    // "Type.Method(kind name, ...)"
    std::string ToString() const;
  };
  struct Minion {
    engine::Ref<engine::Component> subject;
    std::vector<FieldReference> fields;
    std::vector<MethodReference> methods;
  };

  // The report mailer's account address, from the mail account configuration (it is never
  // part of the code). The password stays with that configuration: the mailer reads it only
  // when it sends, and nothing else holds it.
  static std::string Address();

  static std::vector<engine::Ref<engine::Component>>& Subscribers();
  static std::vector<Minion>& Minions();

  static void Subscribe(engine::Component* component);
  static void UnSubscribe(engine::Component* component);
  static void Clear();
  // Rebuilds Minions from the components (destroyed ones are skipped).
  static void Scan(const std::vector<engine::Ref<engine::Component>>& components);

  static Minion& GetMinion(engine::Component& component);
  static void Field(engine::Component& component, const std::string& name, Command attribute);
  static void Method(engine::Component& component, const engine::MethodInfo& descriptor, Command attribute);
};

}  // namespace CorvalleTools::MobileDebugger
