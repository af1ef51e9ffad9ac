/*
 * Keeps one navigation mesh in step with the loaded level and advances the registered agents on
 * it. Scene events and level components only set a dirty flag; data() or PreUpdate then triggers
 * the rebuild, so many changes in one load cost a single build. Baked files and freshly built
 * geometry both pass through Load as bytes, and Install swaps the mesh and bumps the version
 * agents compare.
 */
#include "engine/navigation/NavigationModule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/detail/NavMeshData.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Find.h"

namespace engine {

NavigationModule::NavigationModule() {
  SceneManager& scenes = Engine::Get().scenes();
  // Both callbacks capture this, so the tokens are kept for the destructor to unsubscribe.
  loadedToken_ = scenes.sceneLoaded.Subscribe([this](Scene&, LoadSceneMode) { MarkDirty(); });
  unloadedToken_ = scenes.sceneUnloaded.Subscribe([this](Scene&) { MarkDirty(); });
}

NavigationModule::~NavigationModule() {
  // Current() instead of Get(), because the module may be destroyed when there is no current
  // engine.
  if (Engine* e = Engine::Current()) {
    e->scenes().sceneLoaded.Unsubscribe(loadedToken_);
    e->scenes().sceneUnloaded.Unsubscribe(unloadedToken_);
  }
}

NavigationModule& NavigationModule::Get() {
  Engine& e = Engine::Get();
  if (auto* m = e.GetModule<NavigationModule>()) return *m;
  return *e.AddModule(std::make_unique<NavigationModule>());
}

void NavigationModule::MarkDirtyIfPresent() {
  if (Engine* e = Engine::Current())
    if (auto* m = e->GetModule<NavigationModule>()) m->MarkDirty();
}

const NavMeshSettings& NavigationModule::settings() const {
  // Cached until MarkDirty or Rebuild clears the pointer.
  if (!settings_) settings_ = &NavMeshSettings::Project();
  return *settings_;
}

NavMeshData* NavigationModule::data() {
  if (dirty_) Rebuild();
  return data_.get();
}

bool NavigationModule::Rebuild() {
  // Cleared before any work, so a failed build is not repeated each frame; the next attempt waits
  // for another MarkDirty or a direct call.
  dirty_ = false;
  // Forces a new look-up in case the settings changed since the last mesh.
  settings_ = nullptr;
  const NavMeshSettings& s = settings();
  // The first surface that names a file decides alone: if its file fails, neither later surfaces
  // nor the NavMeshSources are tried, and the level has no mesh.
  for (NavMeshSurface* surface : FindObjectsOfType<NavMeshSurface>(true)) {
    if (surface->bakedFile.empty()) continue;
    std::vector<std::uint8_t> bytes;
    if (ReadBaked(surface->bakedFile, bytes) && Load(bytes)) return true;
    Debug::LogError("Navigation mesh file \"" + surface->bakedFile + "\" could not be loaded");
    Install(nullptr);
    return false;
  }

  NavMeshGeometry geometry;
  for (NavMeshSource* source : FindObjectsOfType<NavMeshSource>(true)) source->AppendTo(geometry);
  if (geometry.triangleCount() == 0) {
    Install(nullptr);  // a level without navigation
    return false;
  }
  std::string error;
  const std::vector<std::uint8_t> bytes = NavMeshBuilder::Build(geometry, s, &error);
  // The builder reports failure as an empty result, with the reason in error.
  if (bytes.empty()) {
    Debug::LogWarning("Navigation mesh not built: " + error);
    Install(nullptr);
    return false;
  }
  return Load(bytes);
}

bool NavigationModule::Load(const std::vector<std::uint8_t>& bytes) {
  // An explicitly loaded mesh counts as current; otherwise the next data() call would rebuild and
  // replace it.
  dirty_ = false;
  auto data = NavMeshData::FromBytes(bytes, settings().maxSearchNodes);
  const bool ok = data != nullptr;
  // Installed even when null, so bad bytes also remove the previous mesh.
  Install(std::move(data));
  return ok;
}

void NavigationModule::Install(std::unique_ptr<NavMeshData> data) {
  data_ = std::move(data);
  // Bumped for a null mesh too, so agents notice that theirs is gone. Pointers from data() are
  // invalid from here on.
  ++version_;
}

bool NavigationModule::ReadBaked(const std::string& file, std::vector<std::uint8_t>& bytes) const {
  namespace fs = std::filesystem;
  // The name comes from level data: keep it inside the assets folder.
  const fs::path relative(file);
  if (relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  const fs::path full = fs::path(Engine::Get().assets().root()) / relative;
  std::ifstream in(full, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file counts as a failed read.
  return !bytes.empty();
}

void NavigationModule::PreUpdate(double dt) {
  // With no agents the build is put off until something calls data().
  if (agents_.empty()) return;
  if (dirty_) Rebuild();
  const float step = static_cast<float>(dt);
  // Stepping runs no user code, so the list cannot change under the loop.
  for (const Ref<NavMeshAgent>& ref : agents_)
    if (NavMeshAgent* agent = ref.get()) agent->Step(step);
}

void NavigationModule::Register(NavMeshAgent& agent) {
  // Registering twice has no effect, so an agent is never stepped twice in a frame.
  if (std::find(agents_.begin(), agents_.end(), Ref<NavMeshAgent>(&agent)) == agents_.end()) agents_.emplace_back(&agent);
}

void NavigationModule::Unregister(NavMeshAgent& agent) {
  const Ref<NavMeshAgent> ref(&agent);
  std::erase_if(agents_, [&](const Ref<NavMeshAgent>& r) { return r.id() == ref.id(); });
}

}  // namespace engine
