/*
 * Runs blends between managed cameras and lays the running shakes over one camera's view. The
 * Transition and TransitionBySpeed overloads end in Play, which owns the single current
 * transition; the speed forms first turn a distance into a duration. ShakePlay puts initialized
 * copies into a list shared by the managers, and UpdateView multiplies their matrices onto the
 * view, called by the brain's update event or by LateUpdate when no brain is active. Managed
 * cameras have to be added before a lookup by name or index can find them.
 */
#include "devtools/CameraManager/CameraManager.h"

#include <algorithm>
#include <limits>

#include "core/SingletonAttribute.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/services/ResetAtTeardown.h"

namespace CorvalleTools::CameraManager {

using CorvalleTools::Core::SingletonAttribute;

GM_REGISTER(CameraManager, "CorvalleTools.CameraManager.CameraManager") {
  t.Field("camera", &CameraManager::camera);
  t.Field("brain", &CameraManager::brain);
  t.Field("defaultTransition", &CameraManager::defaultTransition);
  t.Attr(SingletonAttribute::kName,
         SingletonAttribute(SingletonAttribute::KeepAcrossLoadsMode::Disable, SingletonAttribute::MultipleInstanceMode::Replace,
                            SingletonAttribute::AutoCreateMode::Disable, SingletonAttribute::DestroyMode::WholeObject)
             .ToJson());
}

namespace {
// Shared by every manager, as the running shakes belong to the game, not to one camera.
std::vector<std::unique_ptr<Shake>>& Shakes() {
  // The vector holds pointers, so a shake keeps its address while the list grows or shrinks and
  // the reference handed out by ShakePlay still points at it.
  static std::vector<std::unique_ptr<Shake>> shakes;
  return shakes;
}
// The list is static and would outlive the managers that filled it. ShakePlay arms this reset
// whenever it adds a shake.
engine::ResetAtTeardown shakesReset([] { Shakes().clear(); });
}  // namespace

std::size_t CameraManager::ShakeCount() { return Shakes().size(); }

// References that are already set win; only empty ones are filled from components on the same
// object.
void CameraManager::Awake() {
  Singleton<CameraManager>::Awake();
  if (!camera) camera = GetComponent<engine::Camera>();
  if (!brain) brain = GetComponent<engine::RigBrain>();
}

void CameraManager::OnDestroy() {
  // The handler captures this manager, so it has to leave the brain before the manager goes.
  // subscribedBrain_ is used because brain may have been reassigned since the last LateUpdate.
  if (engine::RigBrain* b = subscribedBrain_.get()) b->Updated.Unsubscribe(brainUpdated_);
  if (currentTransition_) currentTransition_->Kill(false);
  Singleton<CameraManager>::OnDestroy();
}

// Searches from the back, so of two cameras with the same name the one added last is returned.
// Emptied references are skipped.
ManagedCamera* CameraManager::GetManagedCamera(const std::string& name) const {
  for (auto it = managedCameras_.rbegin(); it != managedCameras_.rend(); ++it)
    if (ManagedCamera* c = it->get(); c && c->gameObject()->name() == name) return c;
  engine::Debug::LogError("Unable to find camera " + name + "!");
  return nullptr;
}

// The sign is tested before the cast, as -1 turned into std::size_t would be a huge index. Indices
// follow the order of adding and shift down when an earlier camera is removed.
ManagedCamera* CameraManager::GetManagedCamera(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < managedCameras_.size())
    if (ManagedCamera* c = managedCameras_[static_cast<std::size_t>(index)].get()) return c;
  engine::Debug::LogError(engine::Format("Unable to find camera at index {0}!", index));
  return nullptr;
}

void CameraManager::AddManagedCamera(ManagedCamera& c) {
  // Removing first keeps each camera in the list once; adding it again moves it to the end.
  RemoveManagedCamera(c);
  managedCameras_.emplace_back(&c);
}

void CameraManager::RemoveManagedCamera(ManagedCamera& c) {
  // Emptied references go in the same pass, which can shift indices too.
  std::erase_if(managedCameras_, [&](const engine::Ref<ManagedCamera>& r) { return !r || r.get() == &c; });
}

// When the target is already current this returns at once: the new transition and the callback are
// dropped and a running blend goes on. Otherwise the old transition is killed before its owner
// pointer is overwritten, since the assignment destroys it.
void CameraManager::Play(ManagedCamera* target, std::unique_ptr<TransitionAsset> transition, Callback callback) {
  if (target == currentManagedCamera_.get()) return;
  if (currentTransition_) currentTransition_->Kill(false);
  currentTransition_ = std::move(transition);
  // Read before currentManagedCamera_ changes, or the blend would start from its own target.
  ManagedCamera* from = currentManagedCamera_.get();
  currentManagedCamera_ = target;
  currentTransition_->Play(from, target, std::move(callback));
}

void CameraManager::Transition(ManagedCamera* target, const TransitionAsset& transition, Callback callback) {
  // A copy is played, so UpdateCurrentTransitionDuration acts on the copy and not on the
  // transition passed in.
  Play(target, transition.Copy(), std::move(callback));
}
void CameraManager::Transition(ManagedCamera* target, float duration, Callback callback) {
  Play(target, TransitionAsset::Create(duration), std::move(callback));
}
void CameraManager::Transition(ManagedCamera* target, float duration, engine::RigBlendStyle style, Callback callback) {
  Play(target, TransitionAsset::Create(duration, style), std::move(callback));
}
void CameraManager::Transition(ManagedCamera* target, float duration, const engine::AnimationCurve& curve,
                               Callback callback) {
  Play(target, TransitionAsset::Create(duration, curve), std::move(callback));
}

// The target's position is its rig camera's when it has one, else its own, and the distance runs
// from this manager's transform. At 20 units and speed 5 the result is 4 seconds, or 3 with a
// maxDuration of 3. The speed must be above 0, which callers check with RefuseSpeed.
float CameraManager::DurationFromSpeed(const ManagedCamera& target, float speed, float maxDuration) const {
  const engine::RigCamera* rig = target.RigCamera();
  const engine::Vector3 at = rig ? rig->transform()->position() : target.transform()->position();
  return std::min(glm::distance(at, transform()->position()) / speed, maxDuration);
}

bool CameraManager::RefuseSpeed(float speed) const {
  // Testing for above 0 also refuses NaN, for which the comparison is false.
  if (speed > 0.f) return false;
  // A distance over a speed of 0 or less is no duration at all.
  engine::Debug::LogError(engine::Format("Unable to transition by speed {0}: the speed must be above 0!", speed));
  return true;
}

namespace {
// As a maximum, infinity lets std::min return the distance over the speed unchanged.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
}

void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, Callback callback) {
  TransitionBySpeed(target, speed, kUnbounded, engine::RigBlendStyle::EaseInOut, std::move(callback));
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, float maxDuration, Callback callback) {
  TransitionBySpeed(target, speed, maxDuration, engine::RigBlendStyle::EaseInOut, std::move(callback));
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, engine::RigBlendStyle style,
                                      Callback callback) {
  TransitionBySpeed(target, speed, kUnbounded, style, std::move(callback));
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, float maxDuration,
                                      engine::RigBlendStyle style, Callback callback) {
  // A null target returns quietly, before the speed is looked at. In both refusals the callback is
  // dropped and the current transition stays.
  if (!target || RefuseSpeed(speed)) return;
  Transition(target, DurationFromSpeed(*target, speed, maxDuration), style, std::move(callback));
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, const engine::AnimationCurve& curve,
                                      Callback callback) {
  TransitionBySpeed(target, speed, kUnbounded, curve, std::move(callback));
}
void CameraManager::TransitionBySpeed(ManagedCamera* target, float speed, float maxDuration,
                                      const engine::AnimationCurve& curve, Callback callback) {
  if (!target || RefuseSpeed(speed)) return;
  Transition(target, DurationFromSpeed(*target, speed, maxDuration), curve, std::move(callback));
}

void CameraManager::UpdateCurrentTransitionDuration(float duration, TransitionAsset::UpdateDurationTypes type) {
  if (currentTransition_) currentTransition_->UpdateDuration(duration, type);
}

engine::Ref<Shake> CameraManager::ShakePlay(const Shake& shake) {
  // Initialize sets the start time and seed and may rewrite the duration and smoothing, so it runs
  // on a copy and leaves the caller's shake as it was.
  std::unique_ptr<Shake> copy = shake.Copy();
  copy->Initialize();
  engine::Ref<Shake> ref(copy.get());
  Shakes().push_back(std::move(copy));
  shakesReset.Arm();
  return ref;
}

// Without a duration the shake loops until it is stopped. The temporary lives until the inner call
// returns, and the reference returned is to the copy in the list.
engine::Ref<Shake> CameraManager::ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise,
                                            engine::Vector3 moveExtent, engine::Vector3 rotateExtent, float speed) {
  return ShakePlay(*Shake::Create(smooth, noise, moveExtent, rotateExtent, speed));
}

engine::Ref<Shake> CameraManager::ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise,
                                            engine::Vector3 moveExtent, engine::Vector3 rotateExtent, float speed,
                                            float duration) {
  return ShakePlay(*Shake::Create(smooth, noise, moveExtent, rotateExtent, speed, duration));
}

void CameraManager::ShakeStopAll(bool immediate) {
  // Stop changes a shake's settings but leaves it in the list; UpdateView erases it once it is
  // done.
  for (auto& s : Shakes()) s->Stop(immediate);
}

void CameraManager::LateUpdate() {
  // With a brain the view is shaken right after the brain places the camera; without one, here.
  engine::RigBrain* b = brain.get();
  // Compared on each LateUpdate, so assigning another brain at run time moves the subscription
  // over and the view is not shaken from two brains.
  if (b != subscribedBrain_.get()) {
    if (engine::RigBrain* old = subscribedBrain_.get()) old->Updated.Unsubscribe(brainUpdated_);
    subscribedBrain_ = b;
    if (b) brainUpdated_ = b->Updated.Subscribe([this] { UpdateView(); });
  }
  // A brain that is inactive or disabled is treated as none here, though the subscription to it is
  // kept.
  if (!b || !b->isActiveAndEnabled()) UpdateView();
}

void CameraManager::UpdateView() {
  engine::Camera* cam = camera.get();
  // Without a camera no shake is evaluated, so finished ones stay in the list as well.
  if (!cam) return;
  auto& shakes = Shakes();
  engine::Matrix4x4 m(1.f);
  bool removed = false;
  // The latest shake's matrix comes first in the product.
  for (std::size_t i = shakes.size(); i-- > 0;) {
    // Taken before the test for done, so a finishing shake still adds its last matrix if others
    // keep running.
    m = m * shakes[i]->ComputeMatrix();
    if (shakes[i]->IsDone()) {
      // Counting down makes this erase harmless to the loop: with three shakes, erasing index 1
      // moves only index 2, which was already handled.
      shakes.erase(shakes.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
  }
  // Drops the matrix set last frame before the view is read again, or shakes would pile up from
  // frame to frame. With no shakes left, this reset alone restores the plain view.
  cam->ResetWorldToCameraMatrix();
  (void)removed;
  // Camera space is this engine's own (left-handed, looking down +Z): no mirroring, so a
  // zero shake leaves exactly the camera's own view.
  if (!shakes.empty()) cam->SetWorldToCameraMatrix(m * cam->worldToCameraMatrix());
}

}  // namespace CorvalleTools::CameraManager
