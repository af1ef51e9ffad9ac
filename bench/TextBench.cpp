// Text shaping: parse, layout and glyph quads of a rich-text string.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Asset.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// 200 shown-or-tag characters in the shapes the game writes: colours, sizes, offsets, icons.
std::string RichString(char variant) {
  std::string s =
      "<color=#FFCC00FF>Quest</color> <b>complete</b>: collect <voffset=0.25em>30</voffset> "
      "<size=150%><sprite index=\"0\"><size=100%> metal and repair the robots before the portal "
      "opens.<br>Next: <i>upgrade</i> your squad";
  while (s.size() < 200) s += " squad";
  // The literal above is 213 characters long, so the padding loop adds nothing and this cuts the
  // text to 200. The padding matters only if the literal is shortened below that.
  s.resize(200);
  s[0] = '<';
  s.back() = variant;  // the two strings differ, so each change reshapes
  return s;
}

// The engine member is constructed before the constructor body runs, so the assets and the label
// are created with a live engine. The text pointer is not freed here and is for use only while the
// fixture lives.
struct Fixture {
  engine::Engine eng;
  engine::Text* text = nullptr;
  Fixture() {
    auto* font = engine::Asset::Create<engine::Font>("Bench");
    font->file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The sample string has a bold span, so the font is given a bold face as well.
    font->boldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    auto* sprite = engine::Asset::Create<engine::Sprite>("metal");
    sprite->rect = {0.f, 0.f, 32.f, 32.f};
    auto* icons = engine::Asset::Create<engine::TextSpriteAsset>("Icons");
    // First entry in the list, matching the sprite index 0 that the sample string asks for.
    icons->sprites.push_back({"metal", sprite});
    auto* go = engine::CreateUiObject("Label");
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({300.f, 400.f});
    text = go->AddComponent<engine::Text>();
    text->SetFont(font);
    text->SetSpriteAsset(icons);
    text->SetFontSize(24.f);
  }
};

void BM_TextShapeWhenChanged200(benchmark::State& state) {
  Fixture f;
  const std::string a = RichString('a'), b = RichString('b');
  bool flip = false;
  f.text->SetText(a);
  f.text->geometry();  // glyph metrics cached, as after the first frame
  f.text->SetText(b);
  f.text->geometry();
  for (auto _ : state) {
    f.text->SetText(flip ? a : b);
    flip = !flip;
    // Setting and querying are timed together, so the shaping is counted whichever of the two
    // calls does it.
    benchmark::DoNotOptimize(f.text->geometry().glyphs.data());
  }
  // Read after the loop, outside the timing. If either count changes between runs, the amount of
  // work timed has changed too.
  state.counters["glyphs"] = static_cast<double>(f.text->geometry().glyphs.size());
  state.counters["lines"] = static_cast<double>(f.text->lineCount());
}
BENCHMARK(BM_TextShapeWhenChanged200)->Unit(benchmark::kMicrosecond);

void BM_TextQueryWhenUnchanged200(benchmark::State& state) {
  Fixture f;
  f.text->SetText(RichString('a'));
  // Shapes the text before timing starts, so the loop measures only repeated queries of the same
  // text.
  f.text->geometry();
  for (auto _ : state) benchmark::DoNotOptimize(f.text->geometry().glyphs.data());
}
BENCHMARK(BM_TextQueryWhenUnchanged200)->Unit(benchmark::kMicrosecond);

}  // namespace
