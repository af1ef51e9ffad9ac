// Trigger and collision enter/stay/exit, from the overlaps Bullet found in this step.
#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/runtime/Engine.h"

namespace engine {

PhysicsWorld::Impl::ColliderSlot* PhysicsWorld::Impl::Resolve(const btCollisionObject* o, int childIndex) const {
  auto* owner = static_cast<const Owner*>(o->getUserPointer());
  if (!owner) return nullptr;
  if (!owner->isBody) return const_cast<ColliderSlot*>(static_cast<const ColliderSlot*>(owner));
  auto* b = static_cast<const BodySlot*>(owner);
  if (b->children.empty()) return nullptr;
  if (b->direct) return colliders[b->children[0]].get();
  if (childIndex < 0 || childIndex >= static_cast<int>(b->children.size())) return nullptr;
  return colliders[b->children[childIndex]].get();
}

void PhysicsWorld::Impl::CollectPairs(std::map<PairKey, Pair>& out) {
  const int n = dispatcher->getNumManifolds();
  for (int m = 0; m < n; ++m) {
    btPersistentManifold* mf = dispatcher->getManifoldByIndexInternal(m);
    const int points = mf->getNumContacts();
    if (!points) continue;
    const btCollisionObject* o0 = mf->getBody0();
    const btCollisionObject* o1 = mf->getBody1();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& cp = mf->getContactPoint(p);
      ColliderSlot* s0 = Resolve(o0, cp.m_index0);
      ColliderSlot* s1 = Resolve(o1, cp.m_index1);
      if (!s0 || !s1 || s0 == s1) continue;
      const bool trigger = s0->trigger || s1->trigger;
      // Solid contacts are kept within Bullet's contact margin; a trigger needs a real overlap.
      if (trigger && cp.getDistance() > 0) continue;
      const bool swap = s0->serial > s1->serial;
      ColliderSlot* a = swap ? s1 : s0;
      ColliderSlot* b = swap ? s0 : s1;
      Pair& pair = out[PairKey{a->serial, b->serial}];
      if (pair.slotA < 0) {
        pair.slotA = a->collider ? a->collider->physicsSlot() : -1;
        pair.slotB = b->collider ? b->collider->physicsSlot() : -1;
        pair.trigger = trigger;
      }
      if (!trigger) {
        // Bullet's normal points from body 1 toward body 0.
        const Vector3 normalOn0 = FromBt(cp.m_normalWorldOnB);
        ContactPoint c;
        c.point = FromBt(swap ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA());
        c.normal = swap ? -normalOn0 : normalOn0;
        c.separation = cp.getDistance();
        c.thisCollider = a->collider;
        c.otherCollider = b->collider;
        pair.points.push_back(c);
      }
    }
  }
}

namespace {

enum class Phase { Enter, Stay, Exit };

// Behaviours that may listen: everything on the object but the physics components themselves.
bool Listens(const Component& c) {
  return dynamic_cast<const Behaviour*>(&c) && !dynamic_cast<const Collider*>(&c) && !dynamic_cast<const Rigidbody*>(&c);
}

bool HasReceivers(const GameObject& go) {
  for (auto& comp : go.components())
    if (Listens(*comp)) return true;
  return false;
}

bool HasReceivers(Collider* c) {
  if (!c) return false;
  if (HasReceivers(*c->gameObject())) return true;
  Rigidbody* body = c->attachedRigidbody();
  return body && body->gameObject() != c->gameObject() && HasReceivers(*body->gameObject());
}

std::vector<Ref<Behaviour>> Receivers(Collider& c, Rigidbody* body) {
  std::vector<Ref<Behaviour>> out;
  for (auto& comp : c.gameObject()->components())
    if (Listens(*comp)) out.emplace_back(static_cast<Behaviour*>(comp.get()));
  if (body && body->gameObject() != c.gameObject())
    for (auto& comp : body->gameObject()->components())
      if (Listens(*comp)) out.emplace_back(static_cast<Behaviour*>(comp.get()));
  return out;
}

}  // namespace

void PhysicsWorld::Impl::Deliver(std::map<PairKey, Pair>& current) {
  struct Event {
    Phase phase;
    bool trigger;
    Ref<Collider> a, b;
    std::vector<ContactPoint> points;
  };
  std::vector<Event> events;
  auto heard = [this](const Pair& p) {
    return HasReceivers(colliders[p.slotA]->collider.get()) || HasReceivers(colliders[p.slotB]->collider.get());
  };
  // Exits first, so leaving one zone is heard before entering the next.
  for (auto& [key, p] : pairs)
    if (!current.count(key) && p.slotA >= 0 && p.slotB >= 0 && colliders[p.slotA] && colliders[p.slotB] && heard(p))
      events.push_back({Phase::Exit, p.trigger, colliders[p.slotA]->collider, colliders[p.slotB]->collider, {}});
  for (Phase phase : {Phase::Enter, Phase::Stay})
    for (auto& [key, p] : current) {
      if (p.slotA < 0 || p.slotB < 0) continue;
      const bool known = pairs.count(key) > 0;
      if ((phase == Phase::Enter) == known || !heard(p)) continue;
      events.push_back({phase, p.trigger, colliders[p.slotA]->collider, colliders[p.slotB]->collider, p.points});
    }
  pairs = std::move(current);
  for (auto& [key, p] : pairs) p.points.clear();

  for (auto& e : events) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = (side == 0 ? e.a : e.b).get();
      Collider* other = (side == 0 ? e.b : e.a).get();
      // A collider switched off or destroyed by an earlier callback hears nothing more.
      if (!self || !other || self->physicsSlot() < 0 || other->physicsSlot() < 0) break;
      Rigidbody* selfBody = self->attachedRigidbody();
      if (e.trigger) {
        for (auto& r : Receivers(*self, selfBody)) {
          Behaviour* b = r.get();
          Collider* o = (side == 0 ? e.b : e.a).get();
          if (!b || !o) continue;
          if (e.phase == Phase::Enter) Engine::Guard(*b, "OnTriggerEnter", [b, o] { b->OnTriggerEnter(*o); });
          else if (e.phase == Phase::Stay) Engine::Guard(*b, "OnTriggerStay", [b, o] { b->OnTriggerStay(*o); });
          else Engine::Guard(*b, "OnTriggerExit", [b, o] { b->OnTriggerExit(*o); });
        }
        continue;
      }
      Collision col;
      col.collider = other;
      Rigidbody* otherBody = other->attachedRigidbody();
      col.rigidbody = otherBody;
      const Vector3 vSelf = selfBody && !selfBody->isKinematic() ? bodies[selfBody->physicsSlot()]->preStepVelocity : Vector3(0.f);
      const Vector3 vOther = otherBody && !otherBody->isKinematic() ? bodies[otherBody->physicsSlot()]->preStepVelocity : Vector3(0.f);
      col.relativeVelocity = vOther - vSelf;
      if (e.phase != Phase::Exit) {
        col.contacts = e.points;
        if (side == 1)
          for (auto& c : col.contacts) {
            c.normal = -c.normal;
            std::swap(c.thisCollider, c.otherCollider);
          }
      }
      for (auto& r : Receivers(*self, selfBody)) {
        Behaviour* b = r.get();
        if (!b) continue;
        if (e.phase == Phase::Enter) Engine::Guard(*b, "OnCollisionEnter", [b, &col] { b->OnCollisionEnter(col); });
        else if (e.phase == Phase::Stay) Engine::Guard(*b, "OnCollisionStay", [b, &col] { b->OnCollisionStay(col); });
        else Engine::Guard(*b, "OnCollisionExit", [b, &col] { b->OnCollisionExit(col); });
      }
    }
  }
}

}  // namespace engine
