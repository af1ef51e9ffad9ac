#pragma once
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"

namespace CorvalleTools::MobileDebugger {

// One line of the Infos tab: a name and its value.
class InfoGroupUI : public engine::Behaviour {
  GM_OBJECT(InfoGroupUI, engine::Behaviour)
 public:
  engine::Ref<engine::Text> InfoNameText, InfoValueText;
  engine::Ref<engine::Image> BarImage;
};

// The Infos tab: application and device facts, one row each.
class Infos : public engine::Behaviour {
  GM_OBJECT(Infos, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> RowTemplate;
  engine::Ref<engine::Font> font;
  std::vector<engine::Ref<InfoGroupUI>> _groups;

  void Clear();
  InfoGroupUI* Create(const std::string& name, const std::string& content);
};

}  // namespace CorvalleTools::MobileDebugger
