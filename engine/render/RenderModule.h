#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

  // The next frame rendered is written to `path` as PNG (a placeholder when the backend
  // reads no pixels); `done` tells how it went.
  void CaptureNextFrame(std::string path, std::function<void(bool, const std::string&)> done);
  // One camera drawn now off screen (a placeholder when the backend reads no pixels).
  bool RenderCamera(Camera& camera, int width, int height, Texture2D& out, std::string& error);

 private:
  std::unique_ptr<RenderBackend> backend_;
  DrawListBuilder builder_;
  DrawList list_;
  struct PendingCapture {
    std::string path;
    std::function<void(bool, const std::string&)> done;
  };
  std::vector<PendingCapture> captures_;
  void FinishCaptures();
};

}  // namespace engine
