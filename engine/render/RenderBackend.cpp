/*
 * Default answers for a backend without pixel readback: no capture, and off-screen drawing fails
 * with an error.
 */
#include "engine/render/RenderBackend.h"

namespace engine {

bool RenderBackend::TakeCapture(Texture2D&) { return false; }

bool RenderBackend::RenderOffscreen(const DrawList&, int, int, Texture2D&, std::string& error) {
  error = "the " + std::string(name()) + " render backend draws no pixels";
  return false;
}

}  // namespace engine
