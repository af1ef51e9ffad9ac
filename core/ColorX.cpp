/*
 * Parses hexadecimal colours and makes textures filled with one colour.
 */
#include "core/ColorX.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/services/images/Texture2D.h"

namespace CorvalleTools::Core {

// "FF8000" gives 255/255, 128/255 and 0/255. Characters after the sixth are ignored, so a trailing
// alpha pair has no effect.
engine::Color ColorX::HexToColor(const std::string& hex) {
  if (hex.size() < 6) return engine::Color(0, 0, 0, 1);
  float c[3];
  for (int i = 0; i < 3; ++i) {
    try {
      std::size_t used = 0;
      int v = std::stoi(hex.substr(static_cast<std::size_t>(i) * 2, 2), &used, 16);
      // Both characters must be digits: "1G" stops after one, so this channel becomes 0 while the
      // others keep their values.
      c[i] = used == 2 ? v / 255.f : 0.f;
    } catch (...) {
      c[i] = 0.f;
    }
  }
  return engine::Color(c[0], c[1], c[2], 1.f);
}

engine::Texture2D* ColorX::ToTexture2D(engine::Color color, int width, int height) {
  auto* t = engine::Asset::Create<engine::Texture2D>("Color");
  t->Resize(width, height);
  t->Fill(color);
  return t;
}

}  // namespace CorvalleTools::Core
