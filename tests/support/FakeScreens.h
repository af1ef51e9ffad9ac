/*
 * Lets a test drive the level flow without real screens and read the order of events from a list
 * of strings. Stage owns the log and one set of fakes, and its chained methods register chosen
 * fakes under the seam names. A call through a seam then reaches a fake, which appends a line and,
 * for the curtain, the level and the menus, keeps the caller's callback for later. The texts are
 * what tests compare against, so changing one changes their expectations.
 */
#pragma once
// Stand-ins for the screens, the level and touch input that the level flow reaches through
// the seam: each records what it was asked, in one shared log, and finishes its animation
// when the test says so (or at once when `instant`).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Transform.h"
#include "framework/Seams/LevelFlow.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"

namespace fakes {

using Log = std::vector<std::string>;

struct FakeCurtain : CorvalleFramework::Screens::Curtain {
  Log* log;
  bool closed = false;
  // Set to false to hold the curtain mid-movement until Finish() is called.
  bool instant = true;
  std::function<void()> pending;
  explicit FakeCurtain(Log* l, bool startClosed = false) : log(l), closed(startClosed) {}
  bool IsClosed() const override { return closed; }
  void Close(std::function<void()> onEnd) override { Move(true, "curtain close", std::move(onEnd)); }
  void Open(std::function<void()> onEnd) override { Move(false, "curtain open", std::move(onEnd)); }
  // Logs at the start of the movement, while closed changes only when it finishes. Without
  // instant, a second movement begun before Finish() replaces the pending one, whose callback is
  // then never run.
  void Move(bool close, const char* what, std::function<void()> onEnd) {
    log->push_back(what);
    // The lambda holds this, so the curtain must stay at the same address while a movement is
    // pending.
    pending = [this, close, onEnd = std::move(onEnd)] {
      closed = close;
      if (onEnd) onEnd();
    };
    if (instant) Finish();
  }
  // The pending step is taken out and cleared before it runs, so a callback may start a new
  // movement without having it wiped afterwards. With nothing pending this does nothing.
  void Finish() {
    auto p = std::move(pending);
    pending = nullptr;
    if (p) p();
  }
};

struct FakeMenu : CorvalleFramework::Screens::Menu {
  Log* log;
  std::string name;
  bool shown = false;
  std::function<void()> onHide;
  FakeMenu(Log* l, std::string n) : log(l), name(std::move(n)) {}
  void Show(std::function<void()> hide) override {
    log->push_back(name + " show");
    shown = true;
    onHide = std::move(hide);
  }
  // Runs the callback handed to Show(), after shown has been cleared. The callback is used once: a
  // second Hide() logs again but calls nothing.
  void Hide() override {
    log->push_back(name + " hide");
    shown = false;
    auto h = std::move(onHide);
    onHide = nullptr;
    if (h) h();
  }
};

struct FakeMetalCounter : CorvalleFramework::Screens::MetalCounter {
  Log* log;
  explicit FakeMetalCounter(Log* l) : log(l) {}
  // The callback is dropped, so a flow waiting for it would not go on.
  void Show(std::function<void()>) override { log->push_back("counter show"); }
  void Hide() override { log->push_back("counter hide"); }
  // The cast cuts off the fraction: 12.9 is logged as 12.
  void SetInstantly(float v) override { log->push_back("counter set " + std::to_string(static_cast<int>(v))); }
  void Refresh(float v) override { log->push_back("counter refresh " + std::to_string(static_cast<int>(v))); }
  void RefreshPlayingCollect(float v, engine::Vector3) override {
    log->push_back("counter collect from position " + std::to_string(static_cast<int>(v)));
  }
  // The two overloads log different words, so a test can tell which one the caller picked; the
  // place itself is not recorded.
  void RefreshPlayingCollect(float v, engine::Transform&) override {
    log->push_back("counter collect from transform " + std::to_string(static_cast<int>(v)));
  }
};

// Only the text and the kind of target are logged, not the asset or the place.
struct FakeFeedback : CorvalleFramework::Screens::Feedback {
  Log* log;
  explicit FakeFeedback(Log* l) : log(l) {}
  void Text(const engine::Asset*, const std::string& text, engine::Transform&) override {
    log->push_back("pop-up on transform " + text);
  }
  void Text(const engine::Asset*, const std::string& text, engine::Vector3) override {
    log->push_back("pop-up at position " + text);
  }
};

struct FakeLevel : CorvalleFramework::LevelFlow::Level {
  Log* log;
  bool instant = true;
  std::function<void()> pending;
  explicit FakeLevel(Log* l) : log(l) {}
  void Initializing(std::function<void()> onEnd) override {
    log->push_back("level initializing");
    pending = std::move(onEnd);
    if (instant) Finish();
  }
  // Logs the end only when a callback was waiting, so calling it twice, or after a null callback,
  // adds no line.
  void Finish() {
    auto p = std::move(pending);
    pending = nullptr;
    if (p) {
      log->push_back("level initialized");
      p();
    }
  }
  void StartLevel() override { log->push_back("level start"); }
};

struct FakeTouchInput : CorvalleFramework::LevelFlow::TouchInput {
  Log* log;
  explicit FakeTouchInput(Log* l) : log(l) {}
  void SetActive(bool a) override { log->push_back(a ? "touch on" : "touch off"); }
};

struct FakeJoystick : CorvalleFramework::LevelFlow::Joystick {
  Log* log;
  explicit FakeJoystick(Log* l) : log(l) {}
  void SetIgnoreOnUi(bool ignore) override { log->push_back(ignore ? "joystick ignores UI" : "joystick on UI"); }
};

// Stand-ins provided for the life of this object; `with` names the ones to provide.
struct Stage {
  // Declared first because the fakes below keep its address; a Stage must therefore stay where it
  // was built.
  Log log;
  FakeCurtain curtain{&log};
  FakeMenu start{&log, "start"}, defeat{&log, "defeat"}, portraits{&log, "portraits"}, quests{&log, "quests"};
  FakeMetalCounter counter{&log};
  FakeFeedback feedback{&log};
  FakeLevel level{&log};
  FakeTouchInput touch{&log};
  FakeJoystick joystick{&log};
  // Declared last, so the seams are destroyed before the fakes they were given.
  std::vector<std::unique_ptr<CorvalleFramework::ScopedSeam>> seams;

  template <class I>
  Stage& Provide(const char* name, I* instance) {
    seams.push_back(std::make_unique<CorvalleFramework::ScopedSeam>(name, instance));
    return *this;
  }
  Stage& Curtain() { return Provide<CorvalleFramework::Screens::Curtain>("Transitioner", &curtain); }
  // Also provides the metal counter and the feedback, not just the four menus.
  Stage& Menus() {
    Provide<CorvalleFramework::Screens::Menu>("MenuStart", &start);
    Provide<CorvalleFramework::Screens::Menu>("MenuDefeat", &defeat);
    Provide<CorvalleFramework::Screens::Menu>("MenuPlayerSquad", &portraits);
    Provide<CorvalleFramework::Screens::Menu>("MenuQuests", &quests);
    Provide<CorvalleFramework::Screens::MetalCounter>("MenuCurrencyInfo", &counter);
    return Provide<CorvalleFramework::Screens::Feedback>("UiFeedback", &feedback);
  }
  Stage& Level() { return Provide<CorvalleFramework::LevelFlow::Level>("LevelController", &level); }
  Stage& Input() {
    Provide<CorvalleFramework::LevelFlow::TouchInput>("TouchInputHandler", &touch);
    return Provide<CorvalleFramework::LevelFlow::Joystick>("Joystick", &joystick);
  }
  Stage& All() { return Curtain().Menus().Level().Input(); }
};

}  // namespace fakes
