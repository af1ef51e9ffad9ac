/*
 * Keeps lists of raw pointers to canvases, layout groups and event systems, and runs the layout
 * pass over the first two. The lists own nothing, so an object has to be removed before it is
 * destroyed. Each list keeps the order of adding, and a second add of the same object changes
 * nothing. Parents-first order and draw order are worked out afresh on every call, so a move in
 * the hierarchy or a new sort order needs no notice here.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

UiModule::UiModule() = default;
UiModule::~UiModule() = default;

UiModule& UiModule::Get() {
  Engine& e = Engine::Get();
  if (auto* m = e.GetModule<UiModule>()) return *m;
  return *e.AddModule(std::make_unique<UiModule>());
}

UiModule* UiModule::Find() {
  Engine* e = Engine::Current();
  // Unlike Get, this adds no module, and gives null when there is no current engine.
  return e ? e->GetModule<UiModule>() : nullptr;
}

void UiModule::PreRender() { LayOut(); }

void UiModule::LayOut() {
  // By index: placing a canvas may enable another one.
  for (std::size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->UpdatePlacement();
  if (layoutGroups_.empty()) return;
  // Refs: a rebuild may run handlers that destroy groups.
  std::vector<Ref<LayoutGroup>> groups;
  // The list is a snapshot, so a group added by a rebuild is not visited in this pass.
  for (LayoutGroup* g : LayoutGroupsParentsFirst()) groups.emplace_back(g);
  for (auto& g : groups)
    if (LayoutGroup* group = g.get()) group->RebuildIfChanged();
}

void UiModule::AddLayoutGroup(LayoutGroup& g) {
  if (std::find(layoutGroups_.begin(), layoutGroups_.end(), &g) == layoutGroups_.end()) layoutGroups_.push_back(&g);
}

void UiModule::RemoveLayoutGroup(LayoutGroup& g) { std::erase(layoutGroups_, &g); }

std::vector<LayoutGroup*> UiModule::LayoutGroupsParentsFirst(const Transform* root) const {
  std::vector<std::pair<int, LayoutGroup*>> byDepth;
  for (LayoutGroup* g : layoutGroups_) {
    const Transform* t = g->transform();
    if (root && !t->IsChildOf(root)) continue;
    int depth = 0;
    // Counts ancestors: a group on a root object has depth 0, one on that object's grandchild has
    // 2.
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    byDepth.emplace_back(depth, g);
  }
  // Stable, so groups of equal depth keep the order they were added in.
  std::stable_sort(byDepth.begin(), byDepth.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<LayoutGroup*> out;
  out.reserve(byDepth.size());
  for (auto& [d, g] : byDepth) out.push_back(g);
  return out;
}

void UiModule::AddCanvas(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void UiModule::RemoveCanvas(Canvas& c) { std::erase(canvases_, &c); }

namespace {
// Scene, then sibling indices from the scene root down: compares as hierarchy order.
std::vector<int> HierarchyPath(const Transform& t) {
  std::vector<int> path;
  for (const Transform* at = &t; at; at = at->parent()) path.push_back(at->GetSiblingIndex());
  const Scene* scene = t.gameObject()->scene();
  // The path is gathered leaf first and then reversed. Sibling 2 under root 0 in a scene with
  // handle 5 gathers 2, 0, 5 and returns 5, 0, 2. A parent's path is a prefix of its child's, so
  // it compares as smaller.
  path.push_back(scene ? scene->handle() : 0);
  std::reverse(path.begin(), path.end());
  return path;
}
}  // namespace

std::vector<Canvas*> UiModule::RootCanvasesInDrawOrder() const {
  struct Keyed {
    bool overlay;
    int order;
    std::vector<int> path;
    Canvas* canvas;
  };
  std::vector<Keyed> keyed;
  for (Canvas* c : canvases_)
    if (c->isRootCanvas())
      keyed.push_back({!c->usesCamera(), c->sortingOrder, HierarchyPath(*c->transform()), c});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.overlay != b.overlay) return !a.overlay;
    if (a.order != b.order) return a.order < b.order;
    return a.path < b.path;
  });
  std::vector<Canvas*> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(k.canvas);
  return out;
}

EventSystem* UiModule::currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

void UiModule::AddEventSystem(EventSystem& e) {
  if (std::find(eventSystems_.begin(), eventSystems_.end(), &e) == eventSystems_.end()) eventSystems_.push_back(&e);
}

void UiModule::RemoveEventSystem(EventSystem& e) { std::erase(eventSystems_, &e); }

Material* UiModule::defaultMaterial() {
  // The Ref gives null once the material is gone, and the next call then makes a new one.
  if (Material* m = defaultMaterial_.get()) return m;
  Material* m = Asset::Create<Material>("Default UI Material");
  m->shader = "UI/Default";
  defaultMaterial_ = m;
  return m;
}

}  // namespace engine
