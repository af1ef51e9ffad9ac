#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// A sound: its file under assets/ and its length, which the silent mixer plays through.
class AudioClip : public Asset {
  GM_OBJECT(AudioClip, Asset)
 public:
  std::string file;
  float length = 1.f;  // seconds
};

}  // namespace engine
