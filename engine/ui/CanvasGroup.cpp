/*
 * Answers two questions about a UI object by walking from it up through its parents: may it take
 * input, and how opaque is it. Both walks skip disabled groups and end at an object where an
 * enabled group ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {

GM_REGISTER(CanvasGroup, "CanvasGroup") {
  t.Field("alpha", &CanvasGroup::alpha);
  t.Field("interactable", &CanvasGroup::interactable);
  t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  for (Transform* t = go.transform(); t; t = t->parent()) {
    bool stop = false;
    for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      // Only noted here, so the other groups on this object still count before the walk ends.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
  float a = 1.f;
  for (Transform* t = go.transform(); t; t = t->parent()) {
    bool stop = false;
    for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // Alpha 0.5 here and 0.5 on a parent give 0.25.
      a *= g->alpha;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return a;
}

}  // namespace engine
