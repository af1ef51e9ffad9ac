/*
 * Runs the render step of a frame: build the draw list, let the backend draw it, then write out
 * the screenshots queued since the last one. The queue lives in captures_ and is served in one go,
 * so several requests share a single readback. Single-camera pictures bypass the queue and are
 * drawn at once.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/Debug.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/Engine.h"
#include "engine/services/images/Texture2D.h"

namespace engine {

RenderModule::RenderModule(std::unique_ptr<RenderBackend> backend) { SetBackend(std::move(backend)); }

RenderModule& RenderModule::Get() {
  Engine& e = Engine::Get();
  if (auto* m = e.GetModule<RenderModule>()) return *m;
  return *e.AddModule(std::make_unique<RenderModule>(nullptr));
}

void RenderModule::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // Null is replaced here, so backend_ is never null and the other methods use it without a check.
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderModule::Render() {
  builder_.Build(Engine::Get(), list_);
  // Must come before RenderFrame, as the request applies to the next frame drawn.
  if (!captures_.empty()) backend_->RequestCapture();
  backend_->RenderFrame(list_);
  if (!captures_.empty()) FinishCaptures();
}

void RenderModule::CaptureNextFrame(std::string path, std::function<void(bool, const std::string&)> done) {
  captures_.push_back({std::move(path), std::move(done)});
}

void RenderModule::FinishCaptures() {
  // The queue is emptied before any callback runs: a `done` that asks for another capture then
  // adds to the next frame's queue, not to the list being walked.
  auto pending = std::move(captures_);
  captures_.clear();
  Texture2D frame;
  std::string error;
  bool ok = true;
  if (!backend_->ReadsPixels()) {
    // A surface without area reports 0, so each side is raised to at least 1.
    ScreenCapture::Placeholder(std::max(1, backend_->width()), std::max(1, backend_->height()), frame);
    Debug::LogWarning("The " + std::string(backend_->name()) + " render backend draws no pixels: the screenshot is a " +
                      std::to_string(frame.width()) + " x " + std::to_string(frame.height()) + " placeholder image");
  } else if (!backend_->TakeCapture(frame)) {
    ok = false;
    error = "no frame was drawn to capture (is the window minimised?)";
  }
  for (auto& p : pending) {
    // A fresh copy per capture keeps one file's write error out of the next callback.
    std::string why = error;
    const bool written = ok && ScreenCapture::WritePng(frame, p.path, why);
    if (p.done) p.done(written, why);
  }
}

bool RenderModule::RenderCamera(Camera& camera, int width, int height, Texture2D& out, std::string& error) {
  if (!backend_->ReadsPixels()) {
    ScreenCapture::Placeholder(width, height, out);
    Debug::LogWarning("The " + std::string(backend_->name()) + " render backend draws no pixels: the camera \"" +
                      camera.name() + "\" gives a " + std::to_string(width) + " x " + std::to_string(height) +
                      " placeholder image");
    return true;
  }
  // A list of its own, so drawList() still shows the last full frame.
  DrawList list;
  builder_.BuildCamera(Engine::Get(), camera, width, height, list);
  return backend_->RenderOffscreen(list, width, height, out, error);
}

}  // namespace engine
