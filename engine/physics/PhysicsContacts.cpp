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

void PhysicsWorld::Impl::CollectPairs(ContactScratch& out) {
  out.runs.clear();
  out.rawPoints.clear();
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
      const PairKey key{a->serial, b->serial};
      // Points of one pair mostly come together; a new run starts where they don't.
      if (out.runs.empty() || !(out.runs.back().key == key)) {
        Pair& run = out.runs.emplace_back();
        run.key = key;
        run.slotA = a->collider ? a->collider->physicsSlot() : -1;
        run.slotB = b->collider ? b->collider->physicsSlot() : -1;
        run.trigger = trigger;
        run.firstPoint = static_cast<std::uint32_t>(out.rawPoints.size());
      }
      if (!trigger) {
        // Bullet's normal points from body 1 toward body 0.
        const Vector3 normalOn0 = FromBt(cp.m_normalWorldOnB);
        ContactPoint& c = out.rawPoints.emplace_back();
        c.point = FromBt(swap ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA());
        c.normal = swap ? -normalOn0 : normalOn0;
        c.separation = cp.getDistance();
        c.thisCollider = a->collider;
        c.otherCollider = b->collider;
        ++out.runs.back().pointCount;
      }
    }
  }
  // One entry per pair, by key, its points in the order Bullet gave them. Runs of one pair are
  // told apart by where their points start, which keeps them in order without a stable sort's buffer.
  std::sort(out.runs.begin(), out.runs.end(), [](const Pair& x, const Pair& y) {
    return x.key < y.key || (x.key == y.key && x.firstPoint < y.firstPoint);
  });
  out.current.clear();
  out.points.clear();
  for (const Pair& run : out.runs) {
    if (out.current.empty() || !(out.current.back().key == run.key)) {
      Pair& p = out.current.emplace_back(run);
      p.firstPoint = static_cast<std::uint32_t>(out.points.size());
      p.pointCount = 0;
    }
    Pair& p = out.current.back();
    if (p.slotA < 0) {  // the first run of a pair whose collider was gone decides nothing
      p.slotA = run.slotA;
      p.slotB = run.slotB;
      p.trigger = run.trigger;
    }
    out.points.insert(out.points.end(), out.rawPoints.begin() + run.firstPoint,
                      out.rawPoints.begin() + run.firstPoint + run.pointCount);
    p.pointCount += run.pointCount;
  }
}

namespace {

// Behaviours that may listen: everything on the object but the physics components themselves.
bool Listens(const Component& c) {
  return dynamic_cast<const Behaviour*>(&c) && !dynamic_cast<const Collider*>(&c) && !dynamic_cast<const Rigidbody*>(&c);
}

// Whether `go` still holds exactly the components whose ids start at `at`.
bool SameComponents(const GameObject* go, const std::vector<int>& ids, std::size_t at, std::size_t count) {
  const std::size_t have = go ? go->components().size() : 0;
  if (have != count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (go->components()[i]->GetInstanceID() != ids[at + i]) return false;
  return true;
}

void Snapshot(const GameObject* go, std::vector<int>& ids, std::vector<Ref<Behaviour>>& list) {
  if (!go) return;
  for (auto& comp : go->components()) {
    ids.push_back(comp->GetInstanceID());
    if (Listens(*comp)) list.emplace_back(static_cast<Behaviour*>(comp.get()));
  }
}

}  // namespace

Rigidbody* PhysicsWorld::Impl::BodyOf(const ColliderSlot& s, const Collider& c) const {
  if (attachmentsDirty) {
    const int i = AttachmentOf(c);
    return i >= 0 ? bodies[i]->rb.get() : nullptr;
  }
  return s.bodyIndex >= 0 && bodies[s.bodyIndex] ? bodies[s.bodyIndex]->rb.get() : nullptr;
}

const std::vector<Ref<Behaviour>>& PhysicsWorld::Impl::ReceiversOf(ColliderSlot& s) {
  auto& r = s.receivers;
  Collider* c = s.collider.get();
  if (!c) {
    r.valid = false;
    r.list.clear();
    return r.list;
  }
  const GameObject* own = c->gameObject();
  Rigidbody* body = BodyOf(s, *c);
  const GameObject* other = body && body->gameObject() != own ? body->gameObject() : nullptr;
  if (r.valid && r.bodyObject == other && SameComponents(own, r.ids, 0, r.ownCount) &&
      SameComponents(other, r.ids, r.ownCount, r.ids.size() - r.ownCount))
    return r.list;
  r.ids.clear();
  r.list.clear();
  Snapshot(own, r.ids, r.list);
  r.ownCount = r.ids.size();
  Snapshot(other, r.ids, r.list);
  r.bodyObject = other;
  r.valid = true;
  return r.list;
}

bool PhysicsWorld::Impl::Heard(const Pair& p) {
  return !ReceiversOf(*colliders[p.slotA]).empty() || !ReceiversOf(*colliders[p.slotB]).empty();
}

void PhysicsWorld::Impl::Deliver(ContactScratch& scratch) {
  std::vector<Pair>& current = scratch.current;
  std::vector<Event>& events = scratch.events;
  events.clear();
  // Both lists are by key: one walk tells exits (last step only) and which pairs are known.
  // Exits first, so leaving one zone is heard before entering the next.
  {
    std::size_t j = 0;
    for (const Pair& p : pairs) {
      while (j < current.size() && current[j].key < p.key) ++j;
      if (j < current.size() && current[j].key == p.key) {
        current[j].known = true;
        continue;
      }
      if (p.slotA >= 0 && p.slotB >= 0 && colliders[p.slotA] && colliders[p.slotB] && Heard(p))
        events.push_back({Phase::Exit, p.trigger, colliders[p.slotA]->collider, colliders[p.slotB]->collider, 0, 0});
    }
  }
  for (Phase phase : {Phase::Enter, Phase::Stay})
    for (const Pair& p : current) {
      if (p.slotA < 0 || p.slotB < 0) continue;
      if ((phase == Phase::Enter) == p.known || !Heard(p)) continue;
      events.push_back({phase, p.trigger, colliders[p.slotA]->collider, colliders[p.slotB]->collider, p.firstPoint,
                        p.pointCount});
    }
  std::swap(pairs, current);
  for (Pair& p : pairs) {
    p.known = false;
    p.firstPoint = p.pointCount = 0;
  }

  const std::vector<ContactPoint>& points = scratch.points;
  std::vector<Ref<Behaviour>>& receivers = scratch.receivers;
  for (auto& e : events) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = (side == 0 ? e.a : e.b).get();
      Collider* other = (side == 0 ? e.b : e.a).get();
      // A collider switched off or destroyed by an earlier callback hears nothing more.
      if (!self || !other || self->physicsSlot() < 0 || other->physicsSlot() < 0) break;
      ColliderSlot& selfSlot = *colliders[self->physicsSlot()];
      Rigidbody* selfBody = BodyOf(selfSlot, *self);
      // A copy: a callback may switch this collider off and take its slot with it.
      receivers = ReceiversOf(selfSlot);
      if (e.trigger) {
        for (auto& r : receivers) {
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
      Rigidbody* otherBody = BodyOf(*colliders[other->physicsSlot()], *other);
      col.rigidbody = otherBody;
      const Vector3 vSelf = selfBody && !selfBody->isKinematic() ? bodies[selfBody->physicsSlot()]->preStepVelocity : Vector3(0.f);
      const Vector3 vOther = otherBody && !otherBody->isKinematic() ? bodies[otherBody->physicsSlot()]->preStepVelocity : Vector3(0.f);
      col.relativeVelocity = vOther - vSelf;
      if (e.phase != Phase::Exit) {
        col.contacts.assign(points.begin() + e.firstPoint, points.begin() + e.firstPoint + e.pointCount);
        if (side == 1)
          for (auto& c : col.contacts) {
            c.normal = -c.normal;
            std::swap(c.thisCollider, c.otherCollider);
          }
      }
      for (auto& r : receivers) {
        Behaviour* b = r.get();
        if (!b) continue;
        if (e.phase == Phase::Enter) Engine::Guard(*b, "OnCollisionEnter", [b, &col] { b->OnCollisionEnter(col); });
        else if (e.phase == Phase::Stay) Engine::Guard(*b, "OnCollisionStay", [b, &col] { b->OnCollisionStay(col); });
        else Engine::Guard(*b, "OnCollisionExit", [b, &col] { b->OnCollisionExit(col); });
      }
    }
  }
  events.clear();
}

}  // namespace engine
