#include "core/SingletonAutoInitialize.h"

#include "core/BeforeFirstScene.h"
#include "core/ScriptExecutionOrderAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace CorvalleTools::Core {

GM_REGISTER(SingletonAutoInitializeBase, "CorvalleTools.Core.SingletonAutoInitialize") {
  ScriptExecutionOrderAttribute(kExecutionOrder).ApplyTo(t);
}

void SingletonAutoInitializeBase::CreateAll() {
  for (const engine::TypeInfo* type : engine::TypeRegistry::SubclassesOf(StaticType())) {
    engine::GameObject* go = engine::GameObject::Create(type->fullName);
    go->AddComponent(*type);
    engine::Engine::Get().scenes().DontDestroyOnLoad(*go);
  }
}

[[maybe_unused]] static const bool hooked =
    BeforeFirstScene::Add(SingletonAutoInitializeBase::kHookName, &SingletonAutoInitializeBase::CreateAll);

}  // namespace CorvalleTools::Core
