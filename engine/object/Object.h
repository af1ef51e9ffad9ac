#pragma once
#include <string>

#include "engine/object/ObjectId.h"

namespace engine {

class TypeInfo;

// Base of everything the engine owns and Ref<T> can point at: scene objects,
// components and assets.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  int GetInstanceID() const { return instanceId_; }

  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const;

  // Set by Destroy until the end-of-frame pass frees the object.
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Deferred to the end of the frame (or `delay` seconds of scaled time later).
  static void Destroy(Object* object, float delay = 0.f);
  static void DestroyImmediate(Object* object);

 protected:
  std::string name_;

 private:
  friend class Engine;
  ObjectId id_;
  int instanceId_;
  bool destroyRequested_ = false;
};

}  // namespace engine
