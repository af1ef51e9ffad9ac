#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::MobileDebugger {

class Agent;
class MobileDebuggerGUI;

// The foldable group of rows of one subscribed component.
class Minion : public engine::Behaviour {
  GM_OBJECT(Minion, engine::Behaviour)
 public:
  engine::Ref<MobileDebuggerGUI> _ui;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::RectTransform> Self;
  engine::Ref<engine::RectTransform> FieldHolder;
  engine::Ref<engine::GridLayoutGroup> FieldLayout;
  std::vector<engine::Ref<Agent>> agents;
  engine::Ref<engine::RectTransform> FoldIconRT;
  engine::Ref<engine::Image> FoldIconImage;
  bool _folded = false;

  void Fold(bool folded);
  void ToggleFold();
  // The field holder as tall as its grid of shown rows.
  void FitFields();
};

}  // namespace CorvalleTools::MobileDebugger
