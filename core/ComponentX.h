#pragma once
#include "engine/object/Component.h"

namespace CorvalleTools::Core {

class ComponentX {
 public:
  // When both are of the same class: copies the enabled state of a behaviour, then every
  // registered field of `other` into `comp` (a field whose copy fails is skipped with the
  // error "GetCopyOf error"); `comp`, or none when the classes differ.
  static engine::Component* CopyFieldsOf(engine::Component& comp, const engine::Component& other);
  template <class T>
  static T* CopyFieldsOf(T& comp, const engine::Component& other) {
    return static_cast<T*>(CopyFieldsOf(static_cast<engine::Component&>(comp), other));
  }
};

}  // namespace CorvalleTools::Core
