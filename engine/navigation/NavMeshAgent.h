#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Types.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Walks its object over the navigation mesh along a path corridor, stepped by the
// navigation module once per frame (scaled time). Moving the object from outside while
// `updatePosition` is on re-places the agent there (and re-plans to its destination).
class NavMeshAgent : public Behaviour {
  GM_OBJECT(NavMeshAgent, Behaviour)
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed = 3.5f;           // world units per second
  float angularSpeed = 120.f;   // degrees per second
  float acceleration = 8.f;     // world units per second squared
  float stoppingDistance = 0.f;
  bool autoBraking = true;      // slow down ahead of the end instead of stopping at once
  float baseOffset = 0.f;       // height of the object above the mesh
  bool updatePosition = true;
  bool updateRotation = true;
  bool isStopped = false;

  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  bool SetPath(const NavMeshPath& path);
  void ResetPath();
  // A path from the agent's place to `target`, not applied.
  bool CalculatePath(Vector3 target, NavMeshPath& path);
  // The rest of the current path, from the agent's place.
  NavMeshPath path();
  float remainingDistance();
  Vector3 steeringTarget();
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }  // paths are computed at once
  NavMeshPathStatus pathStatus() const { return pathStatus_; }

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 v) { velocity_ = v; }
  Vector3 desiredVelocity() const { return desiredVelocity_; }
  // The agent's simulated place on the mesh (the object follows it when updatePosition).
  Vector3 nextPosition() const { return position_; }

  // Moves the agent to the mesh point nearest `position`, dropping its path.
  bool Warp(Vector3 position);
  bool isOnNavMesh();

  void OnEnable() override;
  void OnDisable() override;

  // One frame of movement; called by the navigation module.
  void Step(float dt);

 private:
  struct Corridor;
  void EnsurePlaced();
  void Place(Vector3 position);
  // Places the agent when the mesh changed, and follows moves made to its object.
  void SyncFromTransform();
  void WriteTransform();
  bool Follow(const NavMeshPath& path);
  float Remaining(Vector3* next);

  std::unique_ptr<Corridor> corridor_;
  Vector3 position_{0.f};
  Vector3 lastWritten_{0.f};
  Vector3 destination_{0.f};
  Vector3 velocity_{0.f};
  Vector3 desiredVelocity_{0.f};
  NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathComplete;
  std::uint32_t meshVersion_ = 0;
  bool placed_ = false;
  bool onMesh_ = false;
  bool hasPath_ = false;
};

}  // namespace engine
