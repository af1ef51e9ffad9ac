#include "engine/render/RenderModule.h"

#include "engine/render/NullRenderBackend.h"
#include "engine/runtime/Engine.h"

namespace engine {

RenderModule::RenderModule(std::unique_ptr<RenderBackend> backend) { SetBackend(std::move(backend)); }

RenderModule& RenderModule::Get() {
  Engine& e = Engine::Get();
  if (auto* m = e.GetModule<RenderModule>()) return *m;
  return *e.AddModule(std::make_unique<RenderModule>(nullptr));
}

void RenderModule::SetBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderModule::Render() {
  builder_.Build(Engine::Get(), list_);
  backend_->RenderFrame(list_);
}

}  // namespace engine
