#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace motiontest {

// A plain behaviour to run routines on.
class Host : public engine::Behaviour {
  GM_OBJECT(Host, engine::Behaviour)
};

inline Host* MakeHost(const char* name = "Host") { return engine::GameObject::Create(name)->AddComponent<Host>(); }

}  // namespace motiontest
