#pragma once
// Private to engine/physics: the Bullet side of PhysicsWorld. Never include from a public header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Ref.h"
#include "engine/object/TransformWatch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

struct PhysicsWorld::Impl {
  // What a Bullet object's user pointer leads to; drives pair filtering.
  struct Owner {
    bool isBody = false;
    bool trigger = false;  // collider slots only; bodies hold solid shapes
    bool dynamic = false;  // moved by the simulation
    int bodyIndex = -1;    // body slot the shape moves with (-1: static)
    bool detect = true;
    std::uint32_t layerBits = 1;
    std::uint32_t collideMask = ~0u;
    // Kinematic bodies and standalone colliders sleep once still for a whole step: Bullet then
    // neither re-saves their motion nor refreshes their bounding boxes. Any move wakes them.
    struct Rest {
      bool listed = false;  // in the awake list
      bool asleep = false;
      bool moved = false;   // since the last step
      int still = 0;        // steps in a row without a move
    } rest;
    std::uint32_t serial = 0;
    int watchNode = -1;  // entry in the watched transforms
    bool dirty = false;  // listed for the next sync
  };

  struct ColliderSlot : Owner {
    Ref<Collider> collider;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    std::uint32_t shapeVersion = 0;
    Vector3 scale{1.f};
    int layer = 0;
    int home = -1;        // body slot whose compound holds this shape, or -1 when standalone
    int childIndex = -1;  // index in that body's children
    btTransform local = btTransform::getIdentity();  // shape frame in the body's frame
    std::unique_ptr<btCollisionObject> object;       // standalone only
    std::uint32_t poseVersion = 0;
    // Behaviours that hear this collider's contacts, kept while the components of its object
    // (and of its body's object) are the same ones, told apart by instance id.
    struct Receivers {
      bool valid = false;
      const GameObject* bodyObject = nullptr;  // compared only; null when none or the same object
      std::size_t ownCount = 0;                // ids of the collider's object come first
      std::vector<int> ids;
      std::vector<Ref<Behaviour>> list;
    } receivers;
    bool built = false;
    bool placed = false;
    bool inWorld = false;
  };

  struct BodySlot : Owner {
    Ref<Rigidbody> rb;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<int> children;  // collider slots, compound child order
    bool direct = false;        // the body uses its single child's shape as is
    bool shapeDirty = true;
    bool inWorld = false;
    bool kinematic = false;
    std::uint32_t settingsVersion = 0;
    bool settingsApplied = false;
    std::uint32_t poseVersion = 0;
    Vector3 preStepVelocity{0.f};
  };

  struct PairKey {
    std::uint32_t a, b;  // collider serials, a < b
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const PairKey& o) const = default;
  };
  struct Pair {
    PairKey key{};
    int slotA = -1, slotB = -1;
    bool trigger = false;
    bool known = false;  // overlapping at the step before too
    std::uint32_t firstPoint = 0, pointCount = 0;  // in the step's points, as seen from A
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    bool trigger;
    Ref<Collider> a, b;
    std::uint32_t firstPoint = 0, pointCount = 0;  // in the step's points
  };
  // What one step's contact pass works in, kept between steps so it allocates only when it grows.
  struct ContactScratch {
    std::vector<Pair> runs;              // consecutive points of one pair, in manifold order
    std::vector<ContactPoint> rawPoints;
    std::vector<Pair> current;           // this step's pairs, by key
    std::vector<ContactPoint> points;
    std::vector<Event> events;
    std::vector<Ref<Behaviour>> receivers;
  };

  explicit Impl(PhysicsWorld& owner);
  ~Impl();

  // Registration and upkeep
  int NewColliderSlot();
  int NewBodySlot();
  ColliderSlot* SlotOf(const Collider& c) const;
  BodySlot* SlotOf(const Rigidbody& b) const;
  void Sync();
  void ResolveAttachments();
  int AttachmentOf(const Collider& c) const;
  void Unhome(ColliderSlot& s, int index);
  void Home(ColliderSlot& s, int index);
  void BuildShape(ColliderSlot& s, Collider& c);
  void ApplySettings(BodySlot& b, Rigidbody& rb);
  void RebuildBodyShape(BodySlot& b);
  void AddBodyToWorld(BodySlot& b);
  void RemoveBodyFromWorld(BodySlot& b);
  void AddColliderToWorld(ColliderSlot& s);
  void RemoveColliderFromWorld(ColliderSlot& s);
  void UpdateOwnerLayers(BodySlot& b);
  btTransform ColliderWorld(const ColliderSlot& s, const Collider& c) const;
  btTransform LocalInBody(const ColliderSlot& s, const Collider& c, const Rigidbody& rb) const;
  void WriteBack();
  void DropPairsOf(std::uint32_t serial);

  // Change tracking: the transforms the slots hang on list themselves in `watch` when written.
  void Watch(Owner& o, Transform* t, bool body, int index);
  void Unwatch(Owner& o, bool body, int index);
  void MarkCollider(int index) {
    ColliderSlot* s = index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[index].get() : nullptr;
    if (!s || s->dirty) return;
    s->dirty = true;
    dirtyColliders.push_back(index);
  }
  void MarkBody(int index) {
    BodySlot* b = index >= 0 && index < static_cast<int>(bodies.size()) ? bodies[index].get() : nullptr;
    if (!b || b->dirty) return;
    b->dirty = true;
    dirtyBodies.push_back(index);
  }
  void MarkAll();
  void TakeChanged();

  // Sleep of still kinematic bodies and standalone colliders.
  void Wake(Owner& o, btCollisionObject* object, bool body, int index);
  void Wake(BodySlot& b);
  void Wake(ColliderSlot& s, int index);
  void Awoken(Owner& o, btCollisionObject* object, bool body, int index);
  void SleepStill();

  // Contacts
  void CollectPairs(ContactScratch& out);
  void Deliver(ContactScratch& scratch);
  Rigidbody* BodyOf(const ColliderSlot& s, const Collider& c) const;
  const std::vector<Ref<Behaviour>>& ReceiversOf(ColliderSlot& s);
  bool Heard(const Pair& p);

  // Query helpers
  ColliderSlot* Resolve(const btCollisionObject* o, int childIndex) const;
  bool Passes(const ColliderSlot& s, const PhysicsWorld::Query& q) const;
  // Every collider the proxy's object stands for is in the list.
  bool Ignored(const btBroadphaseProxy* proxy, std::span<const Collider* const> ignore) const;
  bool PairAllowed(const Owner& a, const Owner& b) const;
  bool Overlapping(const ColliderSlot& a, const ColliderSlot& b) const;

  PhysicsWorld& owner;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::vector<std::unique_ptr<ColliderSlot>> colliders;
  std::vector<int> freeColliders;
  std::vector<std::unique_ptr<BodySlot>> bodies;
  std::vector<int> freeBodies;
  std::uint32_t nextSerial = 1;      // colliders'; pair keys sort by it
  std::uint32_t nextBodySerial = 1;
  bool attachmentsDirty = false;
  bool stepping = false;  // Sync called by the step: bounding boxes follow in the step
  double lastDt = 0.02;
  std::vector<Pair> pairs;  // overlapping at the last step, by key
  ContactScratch scratch;   // moved out while a step uses it, so a nested step gets its own
  std::vector<std::pair<int, BodySlot*>> moving;  // WriteBack's

  struct Watched {
    Ref<Transform> transform;
    std::vector<int> colliders, bodies;  // slots on it
    bool used = false;
  };
  TransformWatch watch;
  std::vector<Watched> watched;
  std::vector<int> freeWatched;
  std::vector<int> dirtyColliders, dirtyBodies;  // to look at in the next sync
  bool allDirty = true;
  std::size_t syncVisits = 0;
  struct Awake {
    bool body;
    int index;
    std::uint32_t serial;
  };
  std::vector<Awake> awake;
};

}  // namespace engine
