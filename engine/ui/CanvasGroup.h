#pragma once
#include "engine/ui/UiBehaviour.h"

namespace engine {

class GameObject;

// Alpha and interaction for a whole UI subtree.
class CanvasGroup : public UiBehaviour {
  GM_OBJECT(CanvasGroup, UiBehaviour)
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the enabled groups on `go` and its parents let its UI take input.
  static bool AllowsInteraction(const GameObject& go);
  // Product of the enabled groups' alpha on `go` and its parents.
  static float EffectiveAlpha(const GameObject& go);
};

}  // namespace engine
