#pragma once

namespace engine {

// A physical display. The main one's native size is what the app would render at full
// resolution; Screen holds the size it actually renders at.
class Display {
 public:
  int systemWidth() const { return systemWidth_; }
  int systemHeight() const { return systemHeight_; }
  int renderingWidth() const;
  int renderingHeight() const;

  // Null when no display is attached. Defaults to a 1080 x 1920 panel until the window
  // backend or a test says otherwise; the defaults return when the engine is torn down.
  static Display* main();
  static void SetMainSystemSize(int width, int height);
  static void SetMainAttached(bool attached);

 private:
  int systemWidth_ = 1080;
  int systemHeight_ = 1920;
};

}  // namespace engine
