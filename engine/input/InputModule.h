#pragma once
#include <functional>
#include <memory>

#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

// Advances the frame's input from the active backend before Update. Headless runs get a
// scripted backend; the window installs its own.
class InputModule : public EngineModule {
 public:
  InputModule();
  ~InputModule() override;

  // The current engine's module, added on first use.
  static InputModule& Get();

  InputBackend* backend() const { return backend_.get(); }
  InputBackend& SetBackend(std::unique_ptr<InputBackend> backend);

  void SampleInput() override;
  const InputState& state() const { return state_; }

  CursorLockMode cursorLockState = CursorLockMode::None;
  bool cursorVisible = true;
  std::function<bool(int pointerId)> pointerOverUi;

 private:
  std::unique_ptr<InputBackend> backend_;
  InputState state_;
};

}  // namespace engine
