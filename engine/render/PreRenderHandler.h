#pragma once

namespace engine {

class Camera;

// A behaviour beside a camera that needs a step right before that camera renders.
class IPreRenderHandler {
 public:
  virtual ~IPreRenderHandler() = default;
  virtual void OnPreRender() = 0;
};

// OnPreRender of the enabled handlers on the camera's object; the renderer calls it right
// before it draws that camera.
void RunPreRenderHandlers(Camera& camera);

}  // namespace engine
