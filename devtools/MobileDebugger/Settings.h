/*
 * Declares a plain data asset holding the console's options, colours, font and sizes. It has no
 * methods: the initialisers below are the values a newly made asset starts with.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"

namespace CorvalleTools::MobileDebugger {

// The console window's look and behaviour (a data asset).
class Settings : public engine::Asset {
  GM_OBJECT(Settings, engine::Asset)
 public:
  std::string LogReceiver;  // configuration: empty in committed data
  bool HideButton = false;
  bool FreezeTime = true;
  engine::LogType Severity = engine::LogType::Log;
  bool ShowTime = true;
  bool ShowTrace = true;
  std::vector<engine::Ref<engine::Sprite>> Palettes;
  engine::Color FrontColor = engine::Color::white();
  // Both greys are opaque; DarkColor has half the brightness of BackColor in each channel.
  engine::Color BackColor = engine::Color(0.2f, 0.2f, 0.2f, 1.f);
  engine::Color DarkColor = engine::Color(0.1f, 0.1f, 0.1f, 1.f);
  // Empty by default, as is Palettes, so these have to be assigned.
  engine::Ref<engine::Font> BasicFont;
  float Size = 0.75f;
  float HeaderFontSize = 21.f;
  float ParagraphFontSize = 12.f;
};

}  // namespace CorvalleTools::MobileDebugger
