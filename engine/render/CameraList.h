#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Camera;

// The enabled cameras of an engine, in the order they were enabled.
class CameraList : public EngineModule {
 public:
  static CameraList& Get();
  static CameraList* Find();

  void Add(Camera& camera);
  void Remove(Camera& camera);
  std::vector<Camera*> cameras() const;

 private:
  std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
