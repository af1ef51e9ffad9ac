#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/math/Types.h"

namespace CorvalleTools::MobileInputs {

// The developer tools' one-pointer poller, apart from the gameplay touch framework: Tick()
// once a frame reads the first touch (the mouse in the editor) and publishes press, hold
// and release flags, the position and its movement, and tap, release and swipe callbacks.
class MobileInputs {
 public:
  struct SwipeInfo {
    enum class Direction { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };
    engine::Vector2 start{0.f};
    engine::Vector2 end{0.f};
    float angle = 0.f;  // degrees clockwise from screen up, 0..360
    float length = 0.f;
    Direction direction = Direction::UP;
    bool started = false;
    bool ended = false;
    bool cancelled = false;

    void Start(engine::Vector2 position);
    void End(engine::Vector2 position);
    void Cancel();
    float Angle() const;
    float Length() const;
  };

  static inline bool log = false;
  static inline float swipeMaxDuration = 1.f;  // scaled seconds
  static inline float swipeMinLength = 500.f;  // pixels
  static SwipeInfo swipe;

  static engine::Event<engine::Vector2>& onTap();
  static engine::Event<engine::Vector2>& onUp();
  static engine::Event<const SwipeInfo&>& onSwipe();
  // Called once, at the next such event; cleared just before the call.
  static inline std::function<void(engine::Vector2)> onNextTap;
  static inline std::function<void(engine::Vector2)> onNextUp;
  static inline std::function<void(const SwipeInfo&)> onNextSwipe;

  static inline engine::Vector2 position{0.f};
  static inline engine::Vector2 movement{0.f};
  static inline engine::Vector2 direction{0.f};
  static inline engine::Vector2 downPosition{0.f};
  static inline bool down = false;
  static inline bool hold = false;
  static inline bool up = false;
  static inline engine::Vector2 pFingerPosition{0.f};
  static inline float swipeTimer = 0.f;

  static void Tick();
  static void Down(engine::Vector2 position);
  static void Up(engine::Vector2 position);
  static engine::Vector2 GetMovement(engine::Vector2 current);
  static engine::Vector2 GetCurrentMovement();
  static const char* ToString(SwipeInfo::Direction d);

 private:
  static void ArmReset();
};

}  // namespace CorvalleTools::MobileInputs
