#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "devtools/CameraManager/ManagedCamera.h"
#include "devtools/CameraManager/Shake.h"
#include "devtools/CameraManager/Transition.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/RigBrain.h"

namespace CorvalleTools::CameraManager {

// On the main camera: switches managed rig cameras with timed blends of the rig's brain and
// stacks shakes onto the camera's view. Blend timing is unscaled; shakes run on game time.
class CameraManager : public CorvalleTools::Core::Singleton<CameraManager> {
  GM_OBJECT(CameraManager, CorvalleTools::Core::Singleton<CameraManager>)
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::RigBrain> brain;
  engine::Ref<TransitionAsset> defaultTransition;

  engine::Camera* Camera() const { return camera.get(); }
  engine::RigBrain* Brain() const { return brain.get(); }
  TransitionAsset* DefaultTransition() const { return defaultTransition.get(); }
  TransitionAsset* CurrentTransition() const { return currentTransition_.get(); }
  ManagedCamera* CurrentManagedCamera() const { return currentManagedCamera_.get(); }
  const std::vector<engine::Ref<ManagedCamera>>& ManagedCameras() const { return managedCameras_; }

  ManagedCamera* GetManagedCamera(const std::string& name) const;
  ManagedCamera* GetManagedCamera(int index) const;
  void AddManagedCamera(ManagedCamera& camera);
  void RemoveManagedCamera(ManagedCamera& camera);

  void Transition(ManagedCamera* camera, const TransitionAsset& transition, Callback callback = {});
  void Transition(ManagedCamera* camera, float duration, Callback callback = {});
  void Transition(ManagedCamera* camera, float duration, engine::RigBlendStyle style, Callback callback = {});
  void Transition(ManagedCamera* camera, float duration, const engine::AnimationCurve& curve, Callback callback = {});
  // The duration from the distance between the camera and this manager at `speed` units a
  // second, at most `maxDuration`. A speed of 0 or less is refused with an error.
  void TransitionBySpeed(ManagedCamera* camera, float speed, Callback callback = {});
  void TransitionBySpeed(ManagedCamera* camera, float speed, float maxDuration, Callback callback = {});
  void TransitionBySpeed(ManagedCamera* camera, float speed, engine::RigBlendStyle style, Callback callback = {});
  void TransitionBySpeed(ManagedCamera* camera, float speed, float maxDuration, engine::RigBlendStyle style,
                         Callback callback = {});
  void TransitionBySpeed(ManagedCamera* camera, float speed, const engine::AnimationCurve& curve,
                         Callback callback = {});
  void TransitionBySpeed(ManagedCamera* camera, float speed, float maxDuration, const engine::AnimationCurve& curve,
                         Callback callback = {});
  float DurationFromSpeed(const ManagedCamera& camera, float speed, float maxDuration) const;
  void UpdateCurrentTransitionDuration(float duration,
                                       TransitionAsset::UpdateDurationTypes type = TransitionAsset::UpdateDurationTypes::Both);

  engine::Ref<Shake> ShakePlay(const Shake& shake);
  engine::Ref<Shake> ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, engine::Vector3 moveExtent,
                               engine::Vector3 rotateExtent, float speed);
  engine::Ref<Shake> ShakePlay(Shake::SmoothTypes smooth, Shake::NoiseTypes noise, engine::Vector3 moveExtent,
                               engine::Vector3 rotateExtent, float speed, float duration);
  void ShakeStopAll(bool immediate = false);
  // Shakes running in every manager, oldest first.
  static std::size_t ShakeCount();

  // The view after this frame's shakes: the camera's own view unless shakes run.
  void UpdateView();

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Play(ManagedCamera* camera, std::unique_ptr<TransitionAsset> transition, Callback callback);
  bool RefuseSpeed(float speed) const;

  std::unique_ptr<TransitionAsset> currentTransition_;
  engine::Ref<ManagedCamera> currentManagedCamera_;
  std::vector<engine::Ref<ManagedCamera>> managedCameras_;
  engine::EventToken brainUpdated_ = 0;
  engine::Ref<engine::RigBrain> subscribedBrain_;
  int viewedFrame_ = -1;
};

}  // namespace CorvalleTools::CameraManager
