/*
 * Owns the input backend and has it fill a fresh frame on each sample.
 */
#include "engine/input/InputModule.h"

#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"

namespace engine {

InputModule::InputModule() : backend_(std::make_unique<ScriptedInput>()) {}
InputModule::~InputModule() = default;

InputModule& InputModule::Get() {
  Engine& e = Engine::Get();
  if (auto* m = e.GetModule<InputModule>()) return *m;
  return *e.AddModule(std::make_unique<InputModule>());
}

InputBackend& InputModule::SetBackend(std::unique_ptr<InputBackend> backend) {
  // Passing null restores scripted input, so backend_ can be used unchecked.
  backend_ = backend ? std::move(backend) : std::make_unique<ScriptedInput>();
  return *backend_;
}

void InputModule::SampleInput() {
  // Must come before Sample, or it would clear the events just written.
  state_.BeginFrame();
  backend_->Sample(state_);
}

}  // namespace engine
