#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshSettings;

// Owns the current navigation mesh and steps the agents once per frame. The mesh is
// (re)built lazily, the first time it is needed after a scene load or unload or a change of
// the level's NavMeshSources; a NavMeshSurface with a baked file takes precedence.
class NavigationModule : public EngineModule {
 public:
  NavigationModule();
  ~NavigationModule() override;

  // The current engine's module, added on first use.
  static NavigationModule& Get();
  static void MarkDirtyIfPresent();

  void MarkDirty() {
    dirty_ = true;
    settings_ = nullptr;
  }
  // The mesh, building it first when out of date; null when the level has none.
  NavMeshData* data();
  // Builds now from the scene (or its baked file). False when no mesh could be made.
  bool Rebuild();
  // Replaces the mesh with baked bytes (a NavMeshBuilder result or a baked file's content).
  bool Load(const std::vector<std::uint8_t>& bytes);
  // Bumped on each new mesh; agents compare it to know they must find their place again.
  std::uint32_t version() const { return version_; }
  // The project's settings, looked up again with each new mesh (the look-up reads the disk).
  const NavMeshSettings& settings() const;

  void PreUpdate(double dt) override;

  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  std::size_t agentCount() const { return agents_.size(); }

 private:
  bool ReadBaked(const std::string& file, std::vector<std::uint8_t>& bytes) const;
  void Install(std::unique_ptr<NavMeshData> data);

  std::unique_ptr<NavMeshData> data_;
  std::vector<Ref<NavMeshAgent>> agents_;
  std::uint32_t version_ = 0;
  bool dirty_ = true;
  mutable const NavMeshSettings* settings_ = nullptr;
  EventToken loadedToken_ = 0;
  EventToken unloadedToken_ = 0;
};

}  // namespace engine
