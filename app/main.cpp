// The game's executable: loads the first scene of the build list and steps it.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "app/autoplay/Bot.h"
#include "core/BeforeFirstScene.h"
#include "engine/core/Debug.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchTimeline.h"
#include "engine/math/Random.h"
#include "engine/reflect/DataError.h"
#include "engine/render/gl/DesktopWindow.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/WallClock.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/audio/SdlMixer.h"
#include "engine/assets/AssetDatabase.h"
#include "framework/LoaderManager/LoaderManager.h"

namespace {

// One simulated frame. Headless steps, the conversion from seconds to frames and the touch
// timeline all use it, so they agree on the frame a given moment falls in.
constexpr double kDt = 1.0 / 60.0;

// CLI11 clamps an integer too large for its type, so the text is checked here.
std::string CheckFrameCount(const std::string& text) {
  // from_chars skips no blanks and accepts no plus sign, and end must reach the last character:
  // "12abc" fails on the leftover, an empty text on ec, and "-1" on the sign test.
  long long n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 0)
    return "expected a whole number of frames from 0 to " + std::to_string(std::numeric_limits<long long>::max()) +
           ", not " + text;
  // To CLI11 an empty string means the value is accepted; any other text is the error it reports.
  return {};
}

// The frame count of a length in seconds, or none when it is not a finite length whose count fits.
std::optional<long long> FramesOf(double seconds) {
  // Adding a half before the cast truncates rounds to the nearest frame: 0.5 s gives 30.5 and so
  // 30 frames, 0.01 s gives 1.1 and so 1.
  const double frames = seconds / kDt + 0.5;
  // 2^63 is exact in double; everything below it converts to a long long.
  if (!std::isfinite(seconds) || seconds < 0 || !(frames < 9223372036854775808.0)) return std::nullopt;
  // The range test has to come first, because converting a double that does not fit a long long is
  // undefined behaviour.
  return static_cast<long long>(frames);
}

// Shares FramesOf with main, so a text that passes here also has a frame count when main asks for
// it.
std::string CheckSeconds(const std::string& text) {
  char* end = nullptr;
  // strtod stops at the first character it cannot read, so "1.5s" leaves end short of the string's
  // end and fails. It does read "inf" and "nan", which FramesOf then turns away.
  const double seconds = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || !FramesOf(seconds))
    return "expected a finite, non-negative number of seconds whose frame count fits in 64 bits, not " + text;
  return {};
}

// "WIDTHxHEIGHT" in window units, each 100 to 4096.
std::optional<std::pair<int, int>> WindowSizeOf(const std::string& text) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The fourth conversion is there to fail. Three matches mean the text ended with the height, as
  // in "540x960"; "540x960p" yields four and is refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return std::nullopt;
  if (w < 100 || h < 100 || w > 4096 || h > 4096) return std::nullopt;
  return std::pair{w, h};
}

std::string CheckWindowSize(const std::string& text) {
  return WindowSizeOf(text) ? std::string() : "expected WIDTHxHEIGHT, each 100 to 4096, not " + text;
}

}  // namespace

// Exit codes: CLI11's own for a command line it rejects, 2 when the run cannot start as asked, 1
// for a logged fault, an exception while stepping or a screenshot that could not be saved, and 0
// otherwise.
int main(int argc, char** argv) {
  CLI::App cli{"Gravelmarch: lead a squad of robots through turn-based fights."};
  bool headless = false;
  bool window = false;
  std::string screenshot;
  // Both limits stay empty unless given, so a request for 0 frames differs from having no limit at
  // all.
  std::optional<long long> frames;
  std::optional<double> seconds;
  std::string dataDir, assetsDir, inputFile;
  std::optional<int> seed;
  bool autoplay = false;
  bool deterministic = false;
  int levels = 0;
  cli.add_flag("--headless", headless, "Run without a window, on the simulated clock");
  cli.add_flag("--window", window, "Open the window or fail (exit code 2) instead of running headless");
  cli.add_option("--screenshot", screenshot, "After the last frame, write the next one to this PNG file");
  std::string windowSize;
  cli.add_option("--window-size", windowSize, "Window size in window units, WIDTHxHEIGHT (default 540x960)")
      ->check(CheckWindowSize);
  cli.add_option("--frames", frames, "Number of frames to step, then quit")->check(CheckFrameCount);
  cli.add_option("--seconds", seconds, "Seconds of simulated time to step, then quit")->check(CheckSeconds);
  cli.add_option("--data-dir", dataDir, "Persistent data folder (saves, preferences)");
  cli.add_option("--assets", assetsDir, "Folder of the game's data files");
  cli.add_option("--seed", seed, "Seed of the random generator");
  cli.add_option("--input", inputFile, "JSON timeline of touches to play instead of live input");
  cli.add_flag("--autoplay", autoplay, "Play by itself through touches: start screen, quests, fights, shops, portal")
      ->excludes("--input");
  cli.add_option("--levels", levels, "With --autoplay: stop at the start of play once this many levels have ended")
      ->check(CLI::NonNegativeNumber)
      ->needs("--autoplay");
  cli.add_flag("--deterministic", deterministic,
               "Dates in saves and records from the simulated clock (from 2026-01-01 12:00 UTC), so runs repeat exactly");
  CLI11_PARSE(cli, argc, argv);
  if (headless && window) {
    std::fprintf(stderr, "error: --headless and --window exclude each other\n");
    return 2;
  }
  // Checked before the run, so a mistyped folder fails at once and not after the last frame.
  // absolute() gives a bare name such as shot.png the current folder as its parent.
  if (!screenshot.empty()) {
    const auto folder = std::filesystem::absolute(screenshot).parent_path();
    if (!std::filesystem::is_directory(folder)) {
      std::fprintf(stderr, "error: cannot write the screenshot \"%s\": no folder %s\n", screenshot.c_str(),
                   folder.string().c_str());
      return 2;
    }
  }

  std::optional<engine::TouchTimeline> timeline;
  if (!inputFile.empty()) {
    try {
      timeline = engine::TouchTimeline::Load(inputFile);
    } catch (const engine::DataError& e) {
      std::fprintf(stderr, "error: %s\n", e.what());
      return 2;
    }
  }

  // The clock and the data folder are chosen before the engine is constructed, so whatever reads
  // them from then on already sees the choice.
  if (deterministic) engine::WallClock::SetDeterministic(engine::WallClock::DefaultStart());
  if (!dataDir.empty()) setenv("GRAVELMARCH_DATA_DIR", dataDir.c_str(), 1);
  engine::EngineConfig config;
  config.assetsRoot = assetsDir;
#ifdef GRAVELMARCH_ASSETS_DIR
  // Run from anywhere: without a choice, the data next to the sources of this build.
  if (assetsDir.empty() && !std::getenv("GRAVELMARCH_ASSETS_DIR") && !std::filesystem::is_directory("assets"))
    config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
#endif
  engine::Engine eng(config);
  // Seeded before the first scene loads, so random draws made during that load already follow the
  // seed.
  if (seed) engine::Random::InitState(*seed);

  int fatal = 0;
  std::string fatalText;
  // A load that can never finish leaves the start chain waiting for ever: stop there.
  auto token = engine::Debug::MessageReceived().Subscribe([&](const engine::LogMessage& m) {
    const bool stalled = CorvalleTools::LoaderManager::LoaderManager::IsStallMessage(m);
    // The first fault wins: the test of fatal keeps later messages, which may only follow from it,
    // from replacing the text printed at the end. Both loops below also test fatal and stop on it.
    if ((m.type == engine::LogType::Exception || stalled) && !fatal) {
      fatal = 1;
      fatalText = m.text;
    }
  });
  try {
    if (!eng.scenes().LoadBuildList("build")) return 2;
    if (eng.scenes().sceneCountInBuildSettings() == 0) {
      std::fprintf(stderr, "error: the build list holds no scene\n");
      return 2;
    }
    CorvalleTools::Core::BeforeFirstScene::Run();
    eng.scenes().LoadScene(0, engine::LoadSceneMode::Single);
  } catch (const engine::DataError& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    // Anything else escaping the start is a fault too: say so and fail rather than terminate.
    std::fprintf(stderr, "error: the game could not start: %s\n", e.what());
    return 2;
  }
  std::unique_ptr<engine::DesktopWindow> desktop;
  if (!headless) {
    std::string why;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) why = "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
    else {
      engine::WindowOptions options;
      if (const auto size = WindowSizeOf(windowSize)) std::tie(options.width, options.height) = *size;
      desktop = engine::DesktopWindow::Open(eng, options, why);
    }
    if (!desktop) {
      // Only --window makes a failed open an error. Otherwise the reason goes to stderr and the
      // run continues headless.
      if (window) {
        std::fprintf(stderr, "error: cannot open the window: %s\n", why.c_str());
        return 2;
      }
      std::fprintf(stderr, "window: %s; running headless\n", why.c_str());
    }
  }
  // The mixer is opened only beside a window. If it fails, the game loses its sound but still
  // runs.
  if (desktop) {
    std::string why;
    if (auto mixer = engine::SdlMixer::Open(eng.assets().root(), why)) engine::AudioMixer::Install(std::move(mixer));
    else std::fprintf(stderr, "audio: %s; sounds are silent\n", why.c_str());
  }
  // Tests the window itself and not the --headless flag, since the run may also have fallen back
  // to headless above.
  if (!screenshot.empty() && !desktop) {
    std::fprintf(stderr, "error: --screenshot needs the window\n");
    return 2;
  }

  // Touches from the file replace the window's: frames are counted at the headless rate.
  if (timeline) timeline->QueueOn(engine::ScriptedInput::Get(), kDt);
  std::optional<Autoplay::Bot> bot;
  if (autoplay) bot.emplace(levels);
  long long frameLimit = frames ? *frames : -1;
  // In a headless run --seconds takes precedence over --frames: 2 seconds become 120 frames even
  // beside --frames 10. The dereference relies on CheckSeconds having accepted the value.
  if (seconds) frameLimit = *FramesOf(*seconds);
  if (frameLimit < 0 && !desktop) frameLimit = 600;  // a window runs until it is closed
  try {
    if (!desktop) {
      for (long long i = 0; i < frameLimit && !eng.quitRequested() && !fatal; ++i) {
        if (bot) {
          // The bot acts before the step, so touches it queues are there for the frame about to
          // run. Asking Finished in between ends the run without one more frame.
          bot->BeforeStep();
          if (bot->Finished()) break;
        }
        eng.Step(kDt);
      }
    } else {
      // Real time, capped so a stall (a dragged window, a breakpoint) never makes a huge step.
      constexpr double kMaxDt = 0.1;
      double elapsed = 0.0;
      // The result is dropped: the call only begins a new interval, so time spent loading is not
      // charged to the first frame.
      desktop->TakeFrameTime();
      auto frame = [&] {
        desktop->PumpEvents();
        if (bot) bot->BeforeStep();
        const double dt = std::min(desktop->TakeFrameTime(), kMaxDt);
        // Sums the capped times, so --seconds measures what the game was stepped by: a stall of 2
        // s adds only 0.1.
        elapsed += dt;
        eng.Step(dt);
        desktop->Pace(engine::Application::targetFrameRate());
      };
      for (long long i = 0; !eng.quitRequested() && !desktop->closed() && !fatal; ++i) {
        // With a window, whichever limit is reached first ends the run. With neither, the loop
        // goes on until the game quits, the window closes, the bot finishes or a fault is logged.
        if (frames && i >= *frames) break;
        if (seconds && elapsed >= *seconds) break;
        if (bot && bot->Finished()) break;
        frame();
      }
      if (!screenshot.empty() && !fatal) {
        // The request must precede the frame it captures, and saving must follow it. With --frames
        // 10 the picture shows the eleventh frame.
        desktop->RequestScreenshot();
        frame();
        std::string why;
        if (!desktop->SaveScreenshot(screenshot, why)) {
          std::fprintf(stderr, "error: %s\n", why.c_str());
          return 1;
        }
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: the game stopped: %s\n", e.what());
    return 1;
  }
  // The handler holds references to fatal and fatalText, which are destroyed before eng because
  // they were declared after it. Removing it here keeps messages logged during the engine's
  // teardown from reaching them.
  engine::Debug::MessageReceived().Unsubscribe(token);
  if (fatal) {
    std::fprintf(stderr, "error: %s\n", fatalText.c_str());
    return 1;
  }
  return 0;
}
