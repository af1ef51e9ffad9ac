#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Canvas;
class EventSystem;
class LayoutGroup;
class Transform;
class Material;

// The UI's per-engine state and its layout pass. After LateUpdate and before anything
// renders, each enabled root canvas whose screen, scaler or camera changed is placed
// again, then the layout groups whose inputs changed are rebuilt, parents first. A frame
// in which nothing changed lays nothing out.
class UiModule : public EngineModule {
 public:
  UiModule();
  ~UiModule() override;
  // The current engine's module, added on first use.
  static UiModule& Get();
  static UiModule* Find();

  void PreRender() override;
  // The layout pass on demand (Canvas::ForceUpdateCanvases).
  void LayOut();

  // Enabled canvases, in the order they were enabled.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  // Enabled root canvases in draw order: screen-space camera and world canvases, then
  // overlay canvases (drawn over every camera); within each, by sort order, then by
  // hierarchy order. Hit testing walks this list backwards.
  std::vector<Canvas*> RootCanvasesInDrawOrder() const;

  void AddLayoutGroup(LayoutGroup& g);
  void RemoveLayoutGroup(LayoutGroup& g);
  // Enabled layout groups at or below `root` (all of them for none), parents first.
  std::vector<LayoutGroup*> LayoutGroupsParentsFirst(const Transform* root = nullptr) const;

  // Enabled event systems in the order they were enabled; the first one runs.
  EventSystem* currentEventSystem() const;
  void AddEventSystem(EventSystem& e);
  void RemoveEventSystem(EventSystem& e);

  // The material of graphics that set none.
  Material* defaultMaterial();

  // Counters for tests and benchmarks: canvases placed and layout groups rebuilt so far.
  std::uint64_t canvasPlacements = 0;
  std::uint64_t layoutRebuilds = 0;

 private:
  std::vector<Canvas*> canvases_;
  std::vector<LayoutGroup*> layoutGroups_;
  std::vector<EventSystem*> eventSystems_;
  Ref<Material> defaultMaterial_;
};

}  // namespace engine
