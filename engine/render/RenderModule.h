#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

// Hands each frame to the active rendering backend after LateUpdate.
class RenderModule : public EngineModule {
 public:
  explicit RenderModule(std::unique_ptr<RenderBackend> backend);
  void Render() override;
  RenderBackend& backend() { return *backend_; }
  void SetBackend(std::unique_ptr<RenderBackend> backend);

 private:
  std::unique_ptr<RenderBackend> backend_;
};

}  // namespace engine
