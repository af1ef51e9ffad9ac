#pragma once
#include <functional>
#include <string>

#include "engine/math/Types.h"

namespace engine {
class Asset;
class Transform;
}  // namespace engine

// What the level flow asks of the screens; the menu framework and the game's screens
// provide them through the Seam under the names in `Names`.
namespace CorvalleFramework::Screens {

namespace Names {
inline constexpr const char* Transitioner = "Transitioner";
inline constexpr const char* MenuManager = "MenuManager";
inline constexpr const char* MenuStart = "MenuStart";
inline constexpr const char* MenuDefeat = "MenuDefeat";
inline constexpr const char* MenuCurrencyInfo = "MenuCurrencyInfo";
inline constexpr const char* MenuPlayerSquad = "MenuPlayerSquad";
inline constexpr const char* MenuQuests = "MenuQuests";
inline constexpr const char* UiFeedback = "UiFeedback";
}  // namespace Names

// The screen curtain: each call ends with `onEnd` once its animation is done.
class Curtain {
 public:
  virtual ~Curtain() = default;
  virtual bool IsClosed() const = 0;
  virtual void Close(std::function<void()> onEnd) = 0;
  virtual void Open(std::function<void()> onEnd) = 0;
};

// A menu: `onHide` is called once, when it starts hiding.
class Menu {
 public:
  virtual ~Menu() = default;
  virtual void Show(std::function<void()> onHide) = 0;
  virtual void Hide() = 0;
};

class MenuRegistry {
 public:
  virtual ~MenuRegistry() = default;
  virtual void HideAllMenusImmediately() = 0;
};

// The metal counter.
class MetalCounter : public Menu {
 public:
  virtual void SetInstantly(float value) = 0;
  virtual void Refresh(float value) = 0;
  virtual void RefreshPlayingCollect(float value, engine::Vector3 fromWorldPosition) = 0;
  virtual void RefreshPlayingCollect(float value, engine::Transform& fromTransform) = 0;
};

// Text pop-ups of the feedback overlay, in the look of a pop-up data asset.
class Feedback {
 public:
  virtual ~Feedback() = default;
  virtual void Text(const engine::Asset* data, const std::string& text, engine::Transform& follow) = 0;
  virtual void Text(const engine::Asset* data, const std::string& text, engine::Vector3 position) = 0;
};

}  // namespace CorvalleFramework::Screens
