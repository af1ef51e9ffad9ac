#pragma once
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/RenderBackend.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

// After LateUpdate, builds the frame's draw list and hands it to the active backend.
class RenderModule : public EngineModule {
 public:
  explicit RenderModule(std::unique_ptr<RenderBackend> backend);
  // The current engine's module, added with the null backend on first use.
  static RenderModule& Get();

  void Render() override;
  RenderBackend& backend() { return *backend_; }
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  const DrawList& drawList() const { return list_; }

 private:
  std::unique_ptr<RenderBackend> backend_;
  DrawListBuilder builder_;
  DrawList list_;
};

}  // namespace engine
