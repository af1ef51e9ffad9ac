#include "engine/render/RenderModule.h"

#include "engine/render/NullRenderBackend.h"
#include "engine/runtime/Engine.h"

namespace engine {

RenderModule::RenderModule(std::unique_ptr<RenderBackend> backend) { SetBackend(std::move(backend)); }

void RenderModule::SetBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderModule::Render() { backend_->RenderFrame(Engine::Get()); }

}  // namespace engine
