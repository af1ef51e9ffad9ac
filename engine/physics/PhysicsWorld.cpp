/*
 * Mirrors colliders and rigidbodies into a Bullet world and carries simulated poses back to their
 * transforms. Add gives a component a slot, changes mark slots dirty, and Sync works through the
 * dirty ones: shapes, attachments, body settings and requested moves, collider poses, then body
 * shapes and poses. A solid collider with a body is homed, meaning its shape becomes part of that
 * body's shape; triggers and bodiless colliders stand in the world as objects of their own.
 * FixedStep syncs, puts still objects to sleep, steps Bullet once, writes poses back and delivers
 * contacts. Bullet holds raw pointers into the slots, so objects leave the world before their
 * shapes change.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/runtime/Engine.h"


namespace engine {

namespace {

using Owner = PhysicsWorld::Impl::Owner;

// The pointer was stored as Owner*, converted from a BodySlot or ColliderSlot. A void pointer must
// be cast back to exactly the type it was made from, so both places that set it convert to Owner*
// first.
const Owner* OwnerOf(const btCollisionObject* o) { return static_cast<const Owner*>(o->getUserPointer()); }

// Pairs are decided by our own rules (layers, triggers, bodies), both when the broadphase
// first meets them and on every later dispatch, so a changed rule takes effect at once.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld::Impl& w) : w_(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = OwnerOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    auto* b = OwnerOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return !a || !b || w_.PairAllowed(*a, *b);
  }

 private:
  const PhysicsWorld::Impl& w_;
};

// Replaces Bullet's own test, which drops pairs of two inactive objects. PairAllowed alone decides
// here, so two sleeping objects that overlap are still processed.
class Dispatcher : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration* c, const PhysicsWorld::Impl& w) : btCollisionDispatcher(c), w_(w) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    auto* oa = OwnerOf(a);
    auto* ob = OwnerOf(b);
    return !oa || !ob || w_.PairAllowed(*oa, *ob);
  }

 private:
  const PhysicsWorld::Impl& w_;
};

// Per-step damping factor d for Bullet's v *= (1 - d)^dt that matches v *= 1 - drag * dt.
btScalar DampingFor(float drag, double dt) {
  if (drag <= 0.f || dt <= 0) return 0;
  // With drag 1 and dt 0.02, keep is 0.98 and d is 1 - 0.98^50, about 0.636; Bullet then computes
  // (1 - 0.636)^0.02, which is 0.98 again.
  const double keep = std::max(0.0, 1.0 - drag * dt);
  // Drag times dt of 1 or more stops the body within one step, and d = 1 makes Bullet do just
  // that.
  if (keep <= 0) return 1;
  return static_cast<btScalar>(std::clamp(1.0 - std::pow(keep, 1.0 / dt), 0.0, 1.0));
}

constexpr float kFriction = 0.6f;

// A root counts 1 and a child 2, so sorting by depth puts parents before their descendants.
int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

}  // namespace

// ---------------------------------------------------------------- module

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
// Defined here, where Impl is a complete type, because destroying the owning pointer needs its
// destructor.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::Current();
  return e ? e->GetModule<PhysicsWorld>() : nullptr;
}

// Creates the module on first use, where Find only reports whether an engine and a module are
// there.
PhysicsWorld& PhysicsWorld::Get() {
  Engine& e = Engine::Get();
  if (auto* w = e.GetModule<PhysicsWorld>()) return *w;
  return *e.AddModule(std::make_unique<PhysicsWorld>());
}

Vector3 PhysicsWorld::gravity() const { return FromBt(impl_->world->getGravity()); }
void PhysicsWorld::SetGravity(Vector3 g) {
  impl_->world->setGravity(ToBt(g));
  // Bullet hands a new gravity only to bodies that are in its world. This loop also reaches those
  // waiting outside it for a shape rebuild, and leaves out bodies that opted out of gravity.
  for (auto& b : impl_->bodies)
    if (b && b->body && !(b->body->getFlags() & BT_DISABLE_WORLD_GRAVITY)) b->body->setGravity(ToBt(g));
}

// Slots hold copies of their layer's mask, so an edit of the matrix reaches them through this
// call. The next Sync sees a layer that differs from -1, takes the collider or its body out of the
// world, copies the mask and puts it back, which makes the broadphase filter its pairs again.
void PhysicsWorld::LayerMatrixChanged() {
  for (auto& s : impl_->colliders)
    if (s) s->layer = -1;  // forces the layer pass to refresh masks and pairs
  impl_->MarkAll();
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }
// Reparenting can change which body a collider belongs to. Only the flag is set here; the next
// Sync resolves the attachments, and until then AttachedBody walks the hierarchy itself.
void PhysicsWorld::HierarchyChanged() { impl_->attachmentsDirty = true; }
// Freed slots stay in the vector as null until they are reused, so its size would count too many.
std::size_t PhysicsWorld::colliderCount() const {
  return static_cast<std::size_t>(std::count_if(impl_->colliders.begin(), impl_->colliders.end(), [](auto& s) { return s != nullptr; }));
}
std::size_t PhysicsWorld::bodyCount() const {
  return static_cast<std::size_t>(std::count_if(impl_->bodies.begin(), impl_->bodies.end(), [](auto& b) { return b != nullptr; }));
}

void PhysicsWorld::FixedStep(double dt) {
  Impl& w = *impl_;
  // Must come before Sync, because ApplySettings converts drag using lastDt. Clearing
  // settingsApplied makes it run again for the existing bodies.
  if (dt != w.lastDt) {
    w.lastDt = dt;  // drag is converted per step length
    for (auto& b : w.bodies)
      if (b) b->settingsApplied = false;
    w.MarkAll();
  }
  // The step refreshes every bounding box itself.
  w.stepping = true;
  w.Sync();
  w.stepping = false;
  // Runs after Sync so that anything Sync moved is already marked as moved and stays awake for
  // this step.
  w.SleepStill();
  // Taken before the solver changes the velocities, so the speed a body had going into a contact
  // is still known after the step.
  for (auto& b : w.bodies)
    if (b && b->body) b->preStepVelocity = FromBt(b->body->getLinearVelocity());
  // Exactly one step of the fixed time: the engine's clock already did the accumulating.
  w.world->stepSimulation(static_cast<btScalar>(dt), 0);
  // Poses go back to the transforms before contacts are delivered, so whoever receives them sees
  // where the objects ended up.
  w.WriteBack();
  // Moved out for the delivery and back afterwards, so that what it holds can be used again in the
  // next step.
  Impl::ContactScratch scratch = std::move(w.scratch);
  w.CollectPairs(scratch);
  w.Deliver(scratch);
  w.scratch = std::move(scratch);
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider& c) {
  // The slot index doubles as the mark of being registered, so a second Add changes nothing.
  if (c.slot_ >= 0) return;
  Impl& w = *impl_;
  const int i = w.NewColliderSlot();
  auto& s = *w.colliders[i];
  s.collider = &c;
  // Slot indices are reused but each registration takes the next serial. Contact pairs and the
  // awake list refer to serials, so they don't mistake a new occupant for the old one.
  s.serial = w.nextSerial++;
  c.slot_ = i;
  w.Watch(s, c.transform(), false, i);
  // Nothing enters Bullet yet: the next Sync builds the shape, finds the body and places the
  // collider.
  w.MarkCollider(i);
  w.attachmentsDirty = true;
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.slot_ < 0) return;
  Impl& w = *impl_;
  const int i = c.slot_;
  // Cleared first, so the component counts as unregistered even when the slot turns out to be
  // gone.
  c.slot_ = -1;
  if (i >= static_cast<int>(w.colliders.size()) || !w.colliders[i]) return;
  auto& s = *w.colliders[i];
  // A homed collider's shape is part of its body's shape, so Unhome pulls the body out of the
  // world too and leaves it to be rebuilt. Either way Bullet must let go of the shape before the
  // slot that owns it is destroyed below.
  if (s.home >= 0) w.Unhome(s, i);
  else w.RemoveColliderFromWorld(s);
  w.DropPairsOf(s.serial);
  w.Unwatch(s, false, i);
  w.colliders[i].reset();
  // The index may still be in the dirty list; Sync skips null slots and removes duplicates if it
  // is taken again meanwhile.
  w.freeColliders.push_back(i);
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (rb.slot_ >= 0) return;
  Impl& w = *impl_;
  const int i = w.NewBodySlot();
  auto& b = *w.bodies[i];
  b.rb = &rb;
  b.serial = w.nextBodySerial++;
  b.isBody = true;
  b.bodyIndex = i;
  b.empty = std::make_unique<btEmptyShape>();
  // Mass and inertia are placeholders until ApplySettings below. There is no motion state, so
  // poses are written to and read from the body directly.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.empty.get(), btVector3(1, 1, 1));
  info.m_friction = kFriction;
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(static_cast<Owner*>(&b));
  // Bullet is kept from putting bodies to sleep by its own rules; SleepStill decides that instead.
  b.body->setActivationState(DISABLE_DEACTIVATION);
  Transform* t = rb.transform();
  b.body->setWorldTransform(btTransform(ToBt(t->rotation()), ToBt(t->position())));
  // Both poses start equal, so Bullet sees no movement from the origin to the starting place.
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
  // Remembers the version of the pose just copied, so Sync does not take it for a move.
  b.poseVersion = t->poseVersion();
  // Set before ApplySettings, which clears the velocities again if the body is kinematic.
  b.body->setLinearVelocity(ToBt(rb.velocity_));
  b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
  rb.slot_ = i;
  w.ApplySettings(b, rb);
  w.Watch(b, t, true, i);
  w.MarkBody(i);
  w.attachmentsDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  if (rb.slot_ < 0) return;
  Impl& w = *impl_;
  const int i = rb.slot_;
  rb.slot_ = -1;
  if (i >= static_cast<int>(w.bodies.size()) || !w.bodies[i]) return;
  auto& b = *w.bodies[i];
  // The component takes its velocities back, so Velocity still answers while it is unregistered
  // and a later Add starts from them.
  rb.velocity_ = FromBt(b.body->getLinearVelocity());
  rb.angularVelocity_ = FromBt(b.body->getAngularVelocity());
  w.RemoveBodyFromWorld(b);
  // Walks a copy, because Unhome erases from b.children.
  for (int ci : std::vector<int>(b.children)) {
    auto& s = *w.colliders[ci];
    w.Unhome(s, ci);
    // With its body gone the collider's attachment may well resolve to -1, the value bodyIndex is
    // given below. ResolveAttachments would then see no change and skip it, leaving it out of the
    // world; a false placed forces it to be placed again.
    s.placed = false;
  }
  // Triggers refer to the body without being among its children. Their index must go too, since
  // the freed slot can be given to another body.
  for (auto& s : w.colliders)
    if (s && s->bodyIndex == i) s->bodyIndex = -1;
  w.Unwatch(b, true, i);
  w.bodies[i].reset();
  w.freeBodies.push_back(i);
  w.attachmentsDirty = true;
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& c) const {
  auto* s = impl_->SlotOf(c);
  if (!s) return nullptr;
  // The cached index is out of date until the next Sync, so the answer is looked up in the
  // hierarchy without changing any state.
  if (impl_->attachmentsDirty) {
    const int i = impl_->AttachmentOf(c);
    return i >= 0 ? impl_->bodies[i]->rb.get() : nullptr;
  }
  return s->bodyIndex >= 0 && impl_->bodies[s->bodyIndex] ? impl_->bodies[s->bodyIndex]->rb.get() : nullptr;
}

// SleepStill puts only kinematic bodies to sleep, so a dynamic body lying still is not reported as
// sleeping.
bool PhysicsWorld::IsSleeping(const Rigidbody& rb) const {
  auto* b = impl_->SlotOf(rb);
  return b && b->rest.asleep;
}
bool PhysicsWorld::IsSleeping(const Collider& c) const {
  auto* s = impl_->SlotOf(c);
  if (!s) return false;
  // A homed collider has no collision object of its own and shares its body's state.
  if (s->home >= 0) return impl_->bodies[s->home] && impl_->bodies[s->home]->rest.asleep;
  return s->rest.asleep;
}
void PhysicsWorld::WakeUp(Rigidbody& rb) {
  if (auto* b = impl_->SlotOf(rb)) impl_->Wake(*b);
}
std::size_t PhysicsWorld::lastSyncVisits() const { return impl_->syncVisits; }

// ---------------------------------------------------------------- body state

Vector3 PhysicsWorld::Velocity(const Rigidbody& rb) const {
  auto* b = impl_->SlotOf(rb);
  // Bullet holds the velocity while the body has a slot; the component's field serves only outside
  // that time.
  return b ? FromBt(b->body->getLinearVelocity()) : rb.velocity_;
}
void PhysicsWorld::SetVelocity(Rigidbody& rb, Vector3 v) {
  if (auto* b = impl_->SlotOf(rb)) {
    b->body->setLinearVelocity(ToBt(v));
    impl_->Wake(*b);  // a sleeping body would keep it past the step
  }
}
Vector3 PhysicsWorld::AngularVelocity(const Rigidbody& rb) const {
  auto* b = impl_->SlotOf(rb);
  return b ? FromBt(b->body->getAngularVelocity()) : rb.angularVelocity_;
}
void PhysicsWorld::SetAngularVelocity(Rigidbody& rb, Vector3 w) {
  if (auto* b = impl_->SlotOf(rb)) {
    b->body->setAngularVelocity(ToBt(w));
    impl_->Wake(*b);
  }
}

namespace {
// A body just switched to dynamic (or otherwise changed) takes a push at once, as it would
// after the next step: its pending settings are applied first.
PhysicsWorld::Impl::BodySlot* CurrentSlot(PhysicsWorld::Impl& w, Rigidbody& rb) {
  auto* b = w.SlotOf(rb);
  // Sync handles the whole world, not just this body, so the first push after a settings change
  // bears that cost. Later pushes find the versions equal and go straight through.
  if (b && (!b->settingsApplied || b->settingsVersion != rb.settingsVersion())) {
    w.Sync();
    b = w.SlotOf(rb);
  }
  return b;
}
}  // namespace

void PhysicsWorld::ApplyForce(Rigidbody& rb, Vector3 force, ForceMode mode) {
  auto* b = CurrentSlot(*impl_, rb);
  if (!b || b->kinematic) return;
  btRigidBody& body = *b->body;
  // Drops the locked axes. The two branches that set a velocity bypass Bullet's own use of the
  // factor; in the force branches it is applied twice, which changes nothing as it is 0 or 1.
  const btVector3 f = ToBt(force) * body.getLinearFactor();
  // Forces gather until the step uses and clears them, while the other two modes change the
  // velocity at once. For mass 2, a push of 10 and a step of 0.02, the gain in speed is 0.1 for
  // Force, 0.2 for Acceleration, 5 for Impulse and 10 for VelocityChange.
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(f); break;
    case ForceMode::Acceleration: body.applyCentralForce(f * rb.mass()); break;
    case ForceMode::Impulse: body.setLinearVelocity(body.getLinearVelocity() + f * body.getInvMass()); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + f); break;
  }
}

void PhysicsWorld::ApplyTorque(Rigidbody& rb, Vector3 torque, ForceMode mode) {
  auto* b = CurrentSlot(*impl_, rb);
  if (!b || b->kinematic) return;
  btRigidBody& body = *b->body;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: body.applyTorque(t); break;
    // Bullet accepts torque only, so the wanted angular acceleration is multiplied by the world
    // inertia, got by inverting the stored inverse.
    case ForceMode::Acceleration: body.applyTorque(body.getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
      // Sets the velocity directly, past Bullet's own handling of locked axes, so the factor is
      // applied by hand.
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
}

void PhysicsWorld::ApplyForceAtPosition(Rigidbody& rb, Vector3 force, Vector3 position, ForceMode mode) {
  auto* b = CurrentSlot(*impl_, rb);
  if (!b || b->kinematic) return;
  btRigidBody& body = *b->body;
  // The lever arm from the centre of mass. That centre is the body's origin, which is kept at the
  // transform's position, so a push exactly there causes no spin.
  const btVector3 rel = ToBt(position) - body.getCenterOfMassPosition();
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: body.applyForce(f, rel); break;
    // Multiplying by the mass cancels it from the linear part.
    case ForceMode::Acceleration: body.applyForce(f * rb.mass(), rel); break;
    case ForceMode::Impulse: body.applyImpulse(f, rel); break;
    // A change of velocity at a point: the impulse that would give it to a body of this mass.
    case ForceMode::VelocityChange: body.applyImpulse(f * rb.mass(), rel); break;
  }
}

void PhysicsWorld::ResetInertia(Rigidbody& rb) {
  // Sync comes first so that the inertia is computed from the current shape rather than one about
  // to be replaced.
  impl_->Sync();
  if (auto* b = impl_->SlotOf(rb)) impl_->ApplySettings(*b, rb);
}

// ---------------------------------------------------------------- Impl

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
  // The world keeps raw pointers to the dispatcher, broadphase, solver and configuration, so they
  // are made before it and have to outlive it.
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<Dispatcher>(config.get(), *this);
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  filter = std::make_unique<PairFilter>(*this);
  // The pair cache keeps a raw pointer as well, so the filter has to live as long as the cache may
  // call it.
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  world->setGravity(ToBt(PhysicsSettings::Current().gravity));
  // Sleeping objects keep their boxes; the rest are refreshed by the step.
  world->setForceUpdateAllAabbs(false);
  // Starts from the engine's fixed step, so bodies added before the first FixedStep already get
  // damping for the right length. If that step then has the same dt, no settings need to be
  // applied again.
  if (Engine* e = Engine::Current()) lastDt = TicksToSeconds(e->clock().fixedDeltaTime);
}

PhysicsWorld::Impl::~Impl() {
  // Everything leaves the Bullet world while the slots still own the shapes and objects it points
  // to.
  for (auto& b : bodies)
    if (b) RemoveBodyFromWorld(*b);
  for (auto& s : colliders)
    if (s) RemoveColliderFromWorld(*s);
  // Components can outlive this world. With slot -1 they count as unregistered, and a later Remove
  // returns at once.
  for (auto& s : colliders)
    if (s && s->collider) s->collider->slot_ = -1;
  for (auto& b : bodies)
    if (b && b->rb) b->rb->slot_ = -1;
  // Transforms hold a pointer to the watch member, which would dangle. The comparison leaves alone
  // a transform that now reports to a different watch.
  for (Watched& n : watched)
    if (Transform* t = n.transform.get(); t && t->watch() == &watch) t->SetWatch(nullptr, -1);
}

// Slots are allocated one by one behind pointers, so growing the vector does not move them;
// Bullet's user pointers rely on that. A reused index gets a fresh slot, so no state carries over
// from the last occupant.
int PhysicsWorld::Impl::NewColliderSlot() {
  if (!freeColliders.empty()) {
    const int i = freeColliders.back();
    freeColliders.pop_back();
    colliders[i] = std::make_unique<ColliderSlot>();
    return i;
  }
  colliders.push_back(std::make_unique<ColliderSlot>());
  return static_cast<int>(colliders.size()) - 1;
}

// Works like NewColliderSlot, with the same need for body slots to stay at a fixed address.
int PhysicsWorld::Impl::NewBodySlot() {
  if (!freeBodies.empty()) {
    const int i = freeBodies.back();
    freeBodies.pop_back();
    bodies[i] = std::make_unique<BodySlot>();
    return i;
  }
  bodies.push_back(std::make_unique<BodySlot>());
  return static_cast<int>(bodies.size()) - 1;
}

// Yields null for an unregistered component, an index out of range or a freed slot, so callers
// need just one test.
PhysicsWorld::Impl::ColliderSlot* PhysicsWorld::Impl::SlotOf(const Collider& c) const {
  const int i = c.physicsSlot();
  return i >= 0 && i < static_cast<int>(colliders.size()) ? colliders[i].get() : nullptr;
}

PhysicsWorld::Impl::BodySlot* PhysicsWorld::Impl::SlotOf(const Rigidbody& b) const {
  const int i = b.physicsSlot();
  return i >= 0 && i < static_cast<int>(bodies.size()) ? bodies[i].get() : nullptr;
}

bool PhysicsWorld::Impl::PairAllowed(const Owner& a, const Owner& b) const {
  if (!a.detect || !b.detect) return false;
  // Parts of one body don't meet each other, including a trigger and the solid shapes of its own
  // body. Index -1 means no body and must not count as a match.
  if (a.bodyIndex >= 0 && a.bodyIndex == b.bodyIndex) return false;
  if (!a.trigger && !b.trigger) {
    if (!a.dynamic && !b.dynamic) return false;  // static and kinematic shapes never push each other
  } else if (a.bodyIndex < 0 && b.bodyIndex < 0) {
    return false;  // a trigger needs a body on one side
  }
  // Both directions have to agree. For a body these are unions over its colliders, as built in
  // UpdateOwnerLayers.
  return (a.layerBits & b.collideMask) && (b.layerBits & a.collideMask);
}

int PhysicsWorld::Impl::AttachmentOf(const Collider& c) const {
  // Searches from the collider's own object upwards and takes the nearest registered body. An
  // unregistered one is passed over, so the collider can belong to a body further up.
  for (Transform* t = c.transform(); t; t = t->parent())
    for (auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->physicsSlot() >= 0) return rb->physicsSlot();
  return -1;
}

btTransform PhysicsWorld::Impl::ColliderWorld(const ColliderSlot&, const Collider& c) const {
  const Transform* t = c.transform();
  const ColliderShape sh = c.shape();
  // A btTransform carries no scale; BuildShape puts the scale into the shape itself.
  return btTransform(ToBt(t->rotation()), ToBt(t->TransformPoint(sh.center)));
}

btTransform PhysicsWorld::Impl::LocalInBody(const ColliderSlot& s, const Collider& c, const Rigidbody& rb) const {
  const Transform* bt = rb.transform();
  const btTransform body(ToBt(bt->rotation()), ToBt(bt->position()));
  // Expresses the collider's pose in the body's frame. For an unrotated body at x = 1 and a
  // collider at x = 3, the offset is x = 2.
  return body.inverse() * ColliderWorld(s, c);
}

// Replaces and frees the old shape, so the caller must first have taken it out of the world and
// out of the body that uses it.
void PhysicsWorld::Impl::BuildShape(ColliderSlot& s, Collider& c) {
  const ColliderShape d = c.shape();
  const Vector3 sc = c.transform()->lossyScale();
  const Vector3 a = glm::abs(sc);
  // Scale and version are recorded so that Sync can tell when the shape has to be built again.
  s.scale = sc;
  s.shapeVersion = c.shapeVersion();
  s.mesh.reset();
  switch (d.kind) {
    case ColliderShape::Kind::Box: {
      // Bullet wants half extents. The absolute value allows mirrored scales, so size 2 at scale
      // -3 gives 3, and the floor keeps a flat box from having no thickness.
      const Vector3 half = glm::max(glm::abs(d.size * a) * 0.5f, Vector3(1e-4f));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // A margin of 0.04 would swallow a thin box, so it is held to a fifth of the smallest half
      // extent: 0.05 gives 0.01, while 0.2 or more gives the full 0.04.
      box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
      s.shape = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere:
      // A sphere can't be stretched, so under uneven scale the largest axis sets the radius.
      s.shape = std::make_unique<btSphereShape>(std::max(1e-4f, std::abs(d.radius) * std::max({a.x, a.y, a.z})));
      break;
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(d.direction, 0, 2);
      // The radius follows the larger scale of the two axes across the capsule, and the height
      // follows the one along it.
      const float radial = axis == 0 ? std::max(a.y, a.z) : axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
      const float r = std::max(1e-4f, std::abs(d.radius) * radial);
      // The height given includes both round ends, while Bullet takes only the straight part.
      // Height 2 with radius 0.5 leaves 1; height 0.8 leaves nothing, and the capsule becomes a
      // sphere.
      const float cyl = std::max(0.f, std::abs(d.height) * a[axis] - 2 * r);
      if (cyl <= 0) s.shape = std::make_unique<btSphereShape>(r);
      else if (axis == 0) s.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
      else if (axis == 1) s.shape = std::make_unique<btCapsuleShape>(r, cyl);
      else s.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
      break;
    }
    case ColliderShape::Kind::Mesh: {
      // Missing vertex or index lists are treated as empty ones, which end in the empty shape
      // below.
      static const std::vector<Vector3> none;
      static const std::vector<int> noTriangles;
      const auto& v = d.vertices ? *d.vertices : none;
      const auto& t = d.triangles ? *d.triangles : noTriangles;
      if (d.convex && !v.empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The false puts off the bounding box, which is then computed once for all points instead
        // of after each one.
        for (auto& p : v) hull->addPoint(ToBt(p * sc), false);
        hull->recalcLocalAabb();
        s.shape = std::move(hull);
        break;
      }
      auto mesh = std::make_unique<btTriangleMesh>();
      const int n = static_cast<int>(v.size());
      // Leftover indices that don't fill a triangle are ignored: 7 indices give 2 faces.
      for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const int i0 = t[i], i1 = t[i + 1], i2 = t[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;  // bad index: skip that face
        mesh->addTriangle(ToBt(v[i0] * sc), ToBt(v[i1] * sc), ToBt(v[i2] * sc), false);
      }
      // There is nothing to build a tree over, so an empty shape stands in and the slot still has
      // a shape to give to Bullet.
      if (mesh->getNumTriangles() == 0) {
        s.shape = std::make_unique<btEmptyShape>();
      } else {
        s.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true, true);
        // The shape only points to the triangle data, so the slot has to own both.
        s.mesh = std::move(mesh);
      }
      break;
    }
  }
  s.built = true;
}

void PhysicsWorld::Impl::ApplySettings(BodySlot& b, Rigidbody& rb) {
  const bool kin = rb.isKinematic();
  // Bullet sorts bodies by kind when they are added and the broadphase filters pairs as they first
  // meet, so a change of either setting needs the body taken out and added again.
  const bool readd = b.inWorld && (!b.settingsApplied || kin != b.kinematic || rb.detectCollisions() != b.detect);
  if (readd) RemoveBodyFromWorld(b);
  b.kinematic = kin;
  b.dynamic = !kin;
  b.detect = rb.detectCollisions();
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags();
  if (kin) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  else flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  if (kin) {
    // Mass 0 is Bullet's way to say that nothing can push the body.
    body.setMassProps(0, btVector3(0, 0, 0));
  } else {
    // The floor matters: a mass of 0 would make Bullet treat a dynamic body as static.
    const btScalar m = std::max(1e-7f, rb.mass());
    btVector3 inertia(0, 0, 0);
    // An empty shape has no volume to take an inertia from. For a ball, 2/5 m r^2 with r = 0.5 is
    // 0.1 m, so mass 10 gives 1 about each axis.
    if (body.getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE)
      inertia = btVector3(1, 1, 1) * (m * 0.1f);  // a solid ball of radius 0.5
    else
      body.getCollisionShape()->calculateLocalInertia(m, inertia);
    body.setMassProps(m, inertia);
  }
  body.updateInertiaTensor();
  if (rb.useGravity() && !kin) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(world->getGravity());
  } else {
    // The flag keeps later changes of the world's gravity away from this body, and the line below
    // clears what it already had.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.setDamping(DampingFor(rb.drag(), lastDt), DampingFor(rb.angularDrag(), lastDt));
  const int c = static_cast<int>(rb.constraints());
  // A set bit locks its axis with factor 0. Bits 2, 4 and 8 stand for movement along x, y and z,
  // and 16, 32 and 64 for rotation about them; 80 is 16 + 64 and leaves only rotation about y.
  auto freeAxis = [c](int bit) { return (c & bit) ? 0.f : 1.f; };
  body.setLinearFactor(btVector3(freeAxis(2), freeAxis(4), freeAxis(8)));
  body.setAngularFactor(btVector3(freeAxis(16), freeAxis(32), freeAxis(64)));
  // Bullet works out a kinematic body's velocity from its change of pose, so one left over from
  // dynamic motion is cleared.
  if (kin) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
  b.settingsVersion = rb.settingsVersion();
  b.settingsApplied = true;
  Wake(b);
  // Colliders carry a copy of their body's detect flag. Those standing in the world on their own
  // are removed and added again, so that their pairs are filtered with the new value.
  for (auto& s : colliders)
    if (s && s->bodyIndex == b.bodyIndex && s->detect != b.detect) {
      const bool was = s->inWorld;
      if (was) RemoveColliderFromWorld(*s);
      s->detect = b.detect;
      if (was || s->home < 0) AddColliderToWorld(*s);
    }
  // Does nothing while the shape is dirty; RebuildBodyShape then adds the body once it has a shape
  // again.
  if (readd) AddBodyToWorld(b);
}

// Merges the layers of a body's colliders, since the broadphase sees the body as one object.
// Children on layers 0 and 4 give layerBits 17 and a mask that joins rows 0 and 4.
void PhysicsWorld::Impl::UpdateOwnerLayers(BodySlot& b) {
  const auto& st = PhysicsSettings::Current();
  b.layerBits = 0;
  b.collideMask = 0;
  for (int ci : b.children) {
    b.layerBits |= 1u << colliders[ci]->layer;
    b.collideMask |= st.collides[colliders[ci]->layer];
  }
  // Without children no bit was set, so the body's own object supplies the layer.
  if (!b.layerBits) {
    const int l = b.rb ? b.rb->gameObject()->layer() : 0;
    b.layerBits = 1u << l;
    b.collideMask = st.collides[l];
  }
}

void PhysicsWorld::Impl::RebuildBodyShape(BodySlot& b) {
  if (b.inWorld) RemoveBodyFromWorld(b);
  b.direct = false;
  if (b.children.empty()) {
    // The body lets go of the compound before the next line frees it.
    b.body->setCollisionShape(b.empty.get());
    b.compound.reset();
  } else if (b.children.size() == 1 && colliders[b.children[0]]->local.getOrigin().length2() < 1e-12f &&
             colliders[b.children[0]]->local.getRotation().getAngle() < 1e-6f) {
    // A single collider at the body's origin and without rotation is used as it is, which spares
    // the compound around it. The limit 1e-12 is on the squared length, so it allows an offset of
    // up to 1e-6.
    b.direct = true;
    b.body->setCollisionShape(colliders[b.children[0]]->shape.get());
    b.compound.reset();
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    for (int ci : b.children) compound->addChildShape(colliders[ci]->local, colliders[ci]->shape.get());
    // The body is switched to the new compound before the assignment below frees the old one.
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
  }
  UpdateOwnerLayers(b);
  if (Rigidbody* rb = b.rb.get()) {
    const btVector3 v = b.body->getLinearVelocity(), w = b.body->getAngularVelocity();
    b.settingsApplied = false;
    // Inertia depends on the collision shape, so the mass properties are computed again for the
    // new one.
    ApplySettings(b, *rb);
    if (!b.kinematic) {
      b.body->setLinearVelocity(v);
      b.body->setAngularVelocity(w);
    }
  }
  // Has to be cleared first, because AddBodyToWorld refuses a body whose shape is dirty.
  b.shapeDirty = false;
  AddBodyToWorld(b);
}

void PhysicsWorld::Impl::AddBodyToWorld(BodySlot& b) {
  if (b.inWorld || b.shapeDirty) return;
  // Group and mask -1 switch off Bullet's own layer test and leave the decision to PairFilter.
  world->addRigidBody(b.body.get(), -1, -1);
  // Bullet marks bodies with mass 0 as sleeping when they are added, which is undone here by
  // force.
  b.body->forceActivationState(DISABLE_DEACTIVATION);
  if (b.kinematic || !b.rb || !b.rb->useGravity()) b.body->setGravity(btVector3(0, 0, 0));
  b.inWorld = true;
  b.rest.asleep = false;
  b.rest.still = 0;
  Wake(b);
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodySlot& b) {
  if (!b.inWorld) return;
  world->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsWorld::Impl::AddColliderToWorld(ColliderSlot& s) {
  Collider* c = s.collider.get();
  if (!c || s.inWorld || !s.built) return;
  // The object stays in the slot when the collider leaves the world, and is used again unless Home
  // drops it.
  if (!s.object) s.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *s.object;
  o.setCollisionShape(s.shape.get());
  int flags = 0;
  if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // A collider that is attached to a body but not homed moves along with it, so it is kinematic;
  // Bullet expects static objects to stay put.
  flags |= s.bodyIndex >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  o.setCollisionFlags(flags);
  o.setFriction(kFriction);
  o.setUserPointer(static_cast<Owner*>(&s));
  o.setWorldTransform(ColliderWorld(s, *c));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  world->addCollisionObject(&o, -1, -1);
  o.forceActivationState(DISABLE_DEACTIVATION);
  // The current pose has just been copied, so Sync need not treat it as a move.
  s.poseVersion = c->transform()->poseVersion();
  s.inWorld = true;
  s.rest.asleep = false;
  s.rest.still = 0;
  if (const int i = c->physicsSlot(); i >= 0) Wake(s, i);
}

void PhysicsWorld::Impl::RemoveColliderFromWorld(ColliderSlot& s) {
  if (s.inWorld && s.object) world->removeCollisionObject(s.object.get());
  s.inWorld = false;
}

// Takes the collider out of its body. The body may be using this very shape, so it leaves the
// world, falls back to its empty shape and stays out until RebuildBodyShape runs.
void PhysicsWorld::Impl::Unhome(ColliderSlot& s, int index) {
  if (s.home < 0) return;
  BodySlot& b = *bodies[s.home];
  MarkBody(s.home);
  RemoveBodyFromWorld(b);
  b.body->setCollisionShape(b.empty.get());
  std::erase(b.children, index);
  // Closing the gap shifts the later children, and childIndex must match the order in the
  // compound. Removing 7 from 4, 7, 9 moves 9 from index 2 to 1.
  for (std::size_t k = 0; k < b.children.size(); ++k) colliders[b.children[k]]->childIndex = static_cast<int>(k);
  b.shapeDirty = true;
  s.home = -1;
  s.childIndex = -1;
}

void PhysicsWorld::Impl::Home(ColliderSlot& s, int index) {
  Collider* c = s.collider.get();
  // A trigger stays outside even when it has a body, because inside the body's shape it would be
  // solid.
  const int target = s.trigger ? -1 : s.bodyIndex;
  if (target < 0) {
    s.home = -1;
    RemoveColliderFromWorld(s);
    AddColliderToWorld(s);
  } else {
    RemoveColliderFromWorld(s);
    s.object.reset();
    BodySlot& b = *bodies[target];
    MarkBody(target);
    RemoveBodyFromWorld(b);
    b.body->setCollisionShape(b.empty.get());
    s.home = target;
    // The caller must have undone an earlier home, or the collider would be listed by two bodies.
    s.childIndex = static_cast<int>(b.children.size());
    b.children.push_back(index);
    if (c && b.rb) s.local = LocalInBody(s, *c, *b.rb);
    s.poseVersion = c ? c->transform()->poseVersion() : 0;
    b.shapeDirty = true;
  }
  s.placed = true;
}

void PhysicsWorld::Impl::ResolveAttachments() {
  attachmentsDirty = false;
  for (int i = 0; i < static_cast<int>(colliders.size()); ++i) {
    auto* s = colliders[i].get();
    if (!s) continue;
    Collider* c = s->collider.get();
    if (!c) continue;
    const int attach = AttachmentOf(*c);
    const bool trigger = c->isTrigger();
    const bool detect = attach < 0 || bodies[attach]->detect;
    // Colliders whose situation is unchanged stay in the world untouched, so one reparenting does
    // not disturb the rest.
    if (s->placed && attach == s->bodyIndex && trigger == s->trigger && detect == s->detect) continue;
    if (s->home >= 0) Unhome(*s, i);
    else RemoveColliderFromWorld(*s);
    s->bodyIndex = attach;
    s->trigger = trigger;
    s->detect = detect;
    // On its own the collider is a static or kinematic object; two such solids don't collide in
    // PairAllowed.
    s->dynamic = false;
    Home(*s, i);
    // Puts the slot on the dirty list so that the pose pass of Sync visits it too.
    MarkCollider(i);
  }
}

namespace {
// Slot order, each once: the passes below then do what a walk over every slot would.
void InSlotOrder(std::vector<int>& v) {
  if (!std::is_sorted(v.begin(), v.end())) std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());  // a slot freed and taken again meanwhile
}
}  // namespace

void PhysicsWorld::Impl::Sync() {
  const auto& st = PhysicsSettings::Current();
  TakeChanged();
  if (allDirty) {
    allDirty = false;
    MarkAll();
  }
  InSlotOrder(dirtyColliders);
  syncVisits = dirtyColliders.size();
  // The first pass only makes sure that shapes exist, since ResolveAttachments below may put them
  // into the world or offer them to a body.
  for (int i : dirtyColliders) {
    auto* sp = i < static_cast<int>(colliders.size()) ? colliders[i].get() : nullptr;
    if (!sp) continue;
    Collider* c = sp->collider.get();
    if (!c) continue;
    if (!sp->built) {
      BuildShape(*sp, *c);
      sp->layer = c->gameObject()->layer();
      sp->layerBits = 1u << sp->layer;
      sp->collideMask = st.collides[sp->layer];
    }
    // Becoming a trigger, or ceasing to be one, moves a collider out of or into its body's shape,
    // so it goes through ResolveAttachments.
    if (c->isTrigger() != sp->trigger) attachmentsDirty = true;
  }
  if (attachmentsDirty) ResolveAttachments();

  // Bodies: settings, then the moves asked for since the last step.
  InSlotOrder(dirtyBodies);
  for (int i : dirtyBodies) {
    auto* bp = i < static_cast<int>(bodies.size()) ? bodies[i].get() : nullptr;
    if (!bp) continue;
    Rigidbody* rb = bp->rb.get();
    if (!rb) continue;
    if (!bp->settingsApplied || bp->settingsVersion != rb->settingsVersion()) ApplySettings(*bp, *rb);
    // Requested moves go through the transform, so child objects follow. Taking both at once lets
    // a position and a rotation count as one change.
    auto p = rb->TakePendingPosition();
    auto r = rb->TakePendingRotation();
    if (p && r) rb->transform()->SetPositionAndRotation(*p, *r);
    else if (p) rb->transform()->SetPosition(*p);
    else if (r) rb->transform()->SetRotation(*r);
  }
  TakeChanged();  // what those moves carried along

  // Colliders: geometry, layer and pose.
  InSlotOrder(dirtyColliders);
  syncVisits = std::max(syncVisits, dirtyColliders.size());
  for (int i : dirtyColliders) {
    auto* s = i < static_cast<int>(colliders.size()) ? colliders[i].get() : nullptr;
    if (!s) continue;
    Collider* c = s->collider.get();
    if (!c) continue;
    const Transform* t = c->transform();
    // Read before anything below updates the stored version, so a collider that is rebuilt still
    // goes through the pose update.
    const bool moved = t->poseVersion() != s->poseVersion;
    bool rebuild = c->shapeVersion() != s->shapeVersion;
    // A mere move keeps the shape; a changed scale does not, because the scale is built into it.
    if (!rebuild && moved && t->lossyScale() != s->scale) rebuild = true;
    const int layer = c->gameObject()->layer();
    const bool relayer = layer != s->layer;
    if (rebuild || relayer) {
      // Bullet must not hold the shape while it is replaced. For a homed collider that means the
      // whole body leaves the world and is rebuilt in the last pass.
      if (s->home >= 0) {
        BodySlot& b = *bodies[s->home];
        RemoveBodyFromWorld(b);
        b.body->setCollisionShape(b.empty.get());
        b.shapeDirty = true;
        MarkBody(s->home);
      } else {
        RemoveColliderFromWorld(*s);
      }
      if (rebuild) BuildShape(*s, *c);
      s->layer = layer;
      s->layerBits = 1u << layer;
      s->collideMask = st.collides[layer];
      if (s->home < 0) AddColliderToWorld(*s);
    }
    if (!moved) continue;
    s->poseVersion = t->poseVersion();
    if (s->home < 0) {
      if (s->inWorld) {
        s->object->setWorldTransform(ColliderWorld(*s, *c));
        Wake(*s, i);
        // Outside a step, the box is refreshed now because queries may come before the next one.
        if (!stepping) world->updateSingleAabb(s->object.get());
      }
    } else if (BodySlot& b = *bodies[s->home]; b.rb && c->gameObject() != b.rb->gameObject()) {
      const btTransform local = LocalInBody(*s, *c, *b.rb);
      // A child that moved together with its body usually keeps its offset, and an equal result
      // leaves the body's shape alone.
      if (!(local == s->local)) {
        s->local = local;
        // A compound can have one child moved in place. A body using its only collider directly
        // has no place for an offset, so its shape is built again.
        if (b.compound && !b.shapeDirty) {
          b.compound->updateChildTransform(s->childIndex, local, true);
          Wake(b);
        } else {
          b.shapeDirty = true;
        }
        MarkBody(s->home);
      }
    }
  }

  // Bodies: shape, then pose from the transform when something moved it.
  InSlotOrder(dirtyBodies);
  syncVisits += dirtyBodies.size();
  for (int i : dirtyBodies) {
    auto* bp = i < static_cast<int>(bodies.size()) ? bodies[i].get() : nullptr;
    if (!bp) continue;
    BodySlot& b = *bp;
    Rigidbody* rb = b.rb.get();
    if (!rb) continue;
    if (b.shapeDirty) RebuildBodyShape(b);
    const Transform* t = rb->transform();
    // WriteBack stores the version it produces, so a pose that came from the simulation is not fed
    // back as a move.
    if (t->poseVersion() == b.poseVersion) continue;
    b.poseVersion = t->poseVersion();
    const btTransform pose(ToBt(t->rotation()), ToBt(t->position()));
    b.body->setWorldTransform(pose);
    // For a dynamic body both poses jump, so a teleport does not count as motion. A kinematic body
    // keeps the old interpolation pose, and Bullet derives its velocity from the difference, which
    // lets it push others.
    if (!b.kinematic) b.body->setInterpolationWorldTransform(pose);
    Wake(b);
    if (b.inWorld && !stepping) world->updateSingleAabb(b.body.get());
  }
  // A slot can have been freed after it was marked, so the index is checked again here.
  for (int i : dirtyColliders)
    if (i < static_cast<int>(colliders.size()) && colliders[i]) colliders[i]->dirty = false;
  for (int i : dirtyBodies)
    if (i < static_cast<int>(bodies.size()) && bodies[i]) bodies[i]->dirty = false;
  dirtyColliders.clear();
  dirtyBodies.clear();
}

// ---------------------------------------------------------------- change tracking

void PhysicsWorld::Impl::Watch(Owner& o, Transform* t, bool body, int index) {
  if (!t) return;
  int node;
  // One node serves all slots on a transform: an object with a body and two colliders uses a
  // single node, as the transform holds only one watch key.
  if (t->watch() == &watch) {
    node = t->watchKey();
  } else {
    if (!freeWatched.empty()) {
      node = freeWatched.back();
      freeWatched.pop_back();
    } else {
      node = static_cast<int>(watched.size());
      watched.emplace_back();
    }
    watched[node].used = true;
    watched[node].transform = t;
    t->SetWatch(&watch, node);
  }
  (body ? watched[node].bodies : watched[node].colliders).push_back(index);
  o.watchNode = node;
}

void PhysicsWorld::Impl::Unwatch(Owner& o, bool body, int index) {
  const int node = o.watchNode;
  o.watchNode = -1;
  if (node < 0 || node >= static_cast<int>(watched.size()) || !watched[node].used) return;
  Watched& n = watched[node];
  std::erase(body ? n.bodies : n.colliders, index);
  // The node stays as long as another body or collider on the same transform needs it.
  if (!n.bodies.empty() || !n.colliders.empty()) return;
  if (Transform* t = n.transform.get(); t && t->watch() == &watch && t->watchKey() == node) t->SetWatch(nullptr, -1);
  n.transform.Reset();
  // A key for this node may still wait in watch.changed; TakeChanged skips nodes that are not in
  // use.
  n.used = false;
  freeWatched.push_back(node);
}


void PhysicsWorld::Impl::MarkAll() {
  for (int i = 0; i < static_cast<int>(colliders.size()); ++i) MarkCollider(i);
  for (int i = 0; i < static_cast<int>(bodies.size()); ++i) MarkBody(i);
}

void PhysicsWorld::Impl::TakeChanged() {
  for (int key : watch.changed) {
    if (key < 0 || key >= static_cast<int>(watched.size()) || !watched[key].used) continue;
    Watched& n = watched[key];
    if (Transform* t = n.transform.get()) t->Untouch();
    for (int c : n.colliders) MarkCollider(c);
    for (int b : n.bodies) MarkBody(b);
  }
  watch.changed.clear();
}

// ---------------------------------------------------------------- sleep

void PhysicsWorld::Impl::Wake(Owner& o, btCollisionObject* object, bool body, int index) {
  // Tells SleepStill to start counting still steps from zero.
  o.rest.moved = true;
  if (o.rest.asleep) {
    object->forceActivationState(DISABLE_DEACTIVATION);
    o.rest.asleep = false;
  }
  // The flag keeps a slot from being listed twice, however often it moves in one step.
  if (!o.rest.listed) {
    o.rest.listed = true;
    awake.push_back({body, index, o.serial});
  }
}

void PhysicsWorld::Impl::Wake(BodySlot& b) {
  // Limited to kinematic bodies in the world; for a dynamic one this does nothing, as it is not
  // put to sleep here.
  if (b.kinematic && b.inWorld) Wake(b, b.body.get(), true, b.bodyIndex);
}

void PhysicsWorld::Impl::Wake(ColliderSlot& s, int index) {
  if (s.home < 0 && s.inWorld && s.object) Wake(s, s.object.get(), false, index);
}

// A kinematic body still for one whole step has had its motion saved from two equal poses
// and its box refreshed from the same pose; from then on Bullet would only repeat that, so
// it sleeps and the step skips it.
void PhysicsWorld::Impl::SleepStill() {
  // The list is compacted in place: entries that stay awake are written at keep, which does not
  // overtake k.
  std::size_t keep = 0;
  for (std::size_t k = 0; k < awake.size(); ++k) {
    const Awake e = awake[k];
    Owner* o = nullptr;
    btCollisionObject* object = nullptr;
    if (e.body) {
      BodySlot* b = e.index < static_cast<int>(bodies.size()) ? bodies[e.index].get() : nullptr;
      // The index may by now belong to another body, which the serial reveals.
      if (!b || b->serial != e.serial) continue;  // gone
      o = b;
      if (b->kinematic && b->inWorld) object = b->body.get();
    } else {
      ColliderSlot* s = e.index < static_cast<int>(colliders.size()) ? colliders[e.index].get() : nullptr;
      if (!s || s->serial != e.serial) continue;
      o = s;
      if (s->home < 0 && s->inWorld && s->object) object = s->object.get();
    }
    if (!object) {  // moved by the simulation or not in the world: stays as it is
      // Clearing the flag lets a later Wake list the slot again.
      o->rest.listed = false;
      continue;
    }
    // After its last move an object passes three calls: the first clears moved, the second raises
    // still to 1, and the third puts it to sleep.
    if (o->rest.moved) {
      o->rest.moved = false;
      o->rest.still = 0;
    } else if (o->rest.still >= 1) {
      // Forced, because Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION.
      object->forceActivationState(ISLAND_SLEEPING);
      o->rest.asleep = true;
      o->rest.listed = false;
      continue;
    } else {
      ++o->rest.still;
    }
    awake[keep++] = e;
  }
  awake.resize(keep);
}

void PhysicsWorld::Impl::WriteBack() {
  // Collects only dynamic bodies in the world. For kinematic ones the transform is the source of
  // the pose, so nothing is written back.
  moving.clear();
  for (auto& bp : bodies)
    if (bp && !bp->kinematic && bp->inWorld && bp->rb) moving.emplace_back(Depth(bp->rb->transform()), bp.get());
  // Parents first, so a child body's final pose is its own.
  // Slot order among equals, as a stable sort would keep it, without its scratch buffer.
  std::sort(moving.begin(), moving.end(), [](auto& a, auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->bodyIndex < b.second->bodyIndex;
  });
  for (auto& [depth, b] : moving) {
    const btTransform& x = b->body->getWorldTransform();
    b->rb->transform()->SetPositionAndRotation(FromBt(x.getOrigin()), FromBt(x.getRotation()));
  }
  // Versions are read after all poses are written, so changes passed down the hierarchy are
  // included and the next Sync sees no outside move.
  for (auto& [depth, b] : moving) b->poseVersion = b->rb->transform()->poseVersion();
}

void PhysicsWorld::Impl::DropPairsOf(std::uint32_t serial) {
  // Each pair names its two sides by serial, so this finds them whichever side the removed
  // collider was on.
  std::erase_if(pairs, [serial](const Pair& p) { return p.key.a == serial || p.key.b == serial; });
}

}  // namespace engine
