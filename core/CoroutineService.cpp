/*
 * Runs routines for callers that have no component of their own, by passing them to a single
 * shared host. Delay and DelayOneFrame wrap an action in a small routine and hand it to Start,
 * which finds the host through Instance. The owner is looked at after the wait, just before the
 * action would run.
 */
#include "core/CoroutineService.h"

#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

using CorvalleTools::Core::SingletonAttribute;

GM_REGISTER(CoroutineService, "CoroutineService") {
  t.Attr(SingletonAttribute::kName,
         SingletonAttribute(SingletonAttribute::KeepAcrossLoadsMode::Enable, SingletonAttribute::MultipleInstanceMode::Ignore,
                            SingletonAttribute::AutoCreateMode::Enable, SingletonAttribute::DestroyMode::WholeObject)
             .ToJson());
}

namespace {
constexpr const char* kNoHost = "Instance do not exists";

// An owner that was given and has since been destroyed cancels the call. Destroy takes
// effect at the end of the frame; an owner already marked for it counts as gone.
bool OwnerGone(const engine::Ref<engine::Object>& owner) {
  // An owner that was never given sets no condition. One that was given but now resolves to null
  // has been destroyed.
  if (!owner.IsSet()) return false;
  engine::Object* o = owner.get();
  if (!o || o->IsDestroyRequested()) return true;
  const engine::Transform* t = nullptr;
  if (auto* go = dynamic_cast<engine::GameObject*>(o)) t = go->transform();
  else if (auto* c = dynamic_cast<engine::Component*>(o)) t = c->transform();
  // The walk starts at the owner's own object and goes up to the root, because destroying a parent
  // takes its children with it. An owner whose grandparent is marked counts as gone although it
  // carries no mark itself.
  for (; t; t = t->parent())
    if (t->gameObject()->IsDestroyRequested()) return true;
  return false;
}
}  // namespace

engine::RoutineHandle CoroutineService::Start(engine::Routine routine) {
  CoroutineService* host = Instance();
  if (!host) {
    engine::Debug::LogError(kNoHost);
    return {};
  }
  return host->StartRoutine(std::move(routine));
}

// Unlike StopAll, this looks the host up through Instance and logs an error when there is none.
void CoroutineService::Stop(const engine::RoutineHandle& handle) {
  CoroutineService* host = Instance();
  if (!host) {
    engine::Debug::LogError(kNoHost);
    return;
  }
  host->StopRoutine(handle);
}

void CoroutineService::StopAll() {
  // Not through Instance: there is nothing to stop on a host that does not exist yet.
  if (CoroutineService* host = RegisteredInstance()) host->StopAllRoutines();
}

engine::RoutineHandle CoroutineService::Delay(float seconds, std::function<void()> action,
                                              engine::Ref<engine::Object> owner) {
  return Start(DelayRoutine(seconds, std::move(action), owner));
}

engine::RoutineHandle CoroutineService::DelayOneFrame(std::function<void()> action, engine::Ref<engine::Object> owner) {
  return Start(NextFrameRoutine(std::move(action), owner));
}

// The parameters are taken by value so that they live in the coroutine's frame. References to the
// caller's arguments would dangle during the wait, since Delay has returned by then.
engine::Routine CoroutineService::DelayRoutine(double seconds, std::function<void()> action,
                                               engine::Ref<engine::Object> owner) {
  co_await engine::WaitForSeconds(seconds);
  if (action && !OwnerGone(owner)) action();
}

engine::Routine CoroutineService::NextFrameRoutine(std::function<void()> action, engine::Ref<engine::Object> owner) {
  co_await engine::NextFrame{};
  if (action && !OwnerGone(owner)) action();
}

// The routines are stopped before the base class does its own teardown, which this override has to
// call itself.
void CoroutineService::OnDestroy() {
  StopAllRoutines();
  Singleton::OnDestroy();
}
