#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/object/ObjectTable.h"

namespace engine {

// Weak handle to an engine object: reads as none once the object is destroyed.
// Turn it into a plain pointer only for the length of a call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? IdOf(object) : ObjectId{}) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return static_cast<T*>(ObjectTable::Get(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  ObjectId id() const { return id_; }
  // True when the handle was set to an object (alive or not).
  bool IsSet() const { return static_cast<bool>(id_); }
  void Reset() { id_ = {}; }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  // A template so a plain pointer matches exactly: otherwise the built-in pointer comparison
  // (through operator T*) ties with this one and some compilers call the pair ambiguous.
  template <class U>
    requires std::is_convertible_v<U*, const T*>
  bool operator==(U* p) const {
    return get() == p;
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  static ObjectId IdOf(U* object);
  ObjectId id_;
};

}  // namespace engine

#include "engine/object/Object.h"

template <class T>
template <class U>
engine::ObjectId engine::Ref<T>::IdOf(U* object) {
  return static_cast<const Object*>(object)->id();
}
