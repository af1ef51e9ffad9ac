/*
 * Checks what the animation modules write to a UI element for a given ratio. Most tests call
 * UpdateCallback directly on an instance made from a setting, so no time has to pass; the last one
 * plays through AnimationService in 0.125 s frames. The order is the same throughout: prepare the
 * element, add modules to a setting, create the instance, which records the initial state, and
 * then apply ratios.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "AnimationWorld.h"
#include "CorvalleTools/MenuManager/UiAnimation/GraphicModules.h"
#include "CorvalleTools/MenuManager/UiAnimation/TransformModules.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace animtest {
namespace {

using namespace CorvalleTools::Menus;

// One row of the table: `setUp` may be empty and gives the element its initial values, `make`
// builds the module, and `check` reads the element after `ratio` was applied.
struct ModuleCase {
  const char* name;
  std::function<void(engine::RectTransform&)> setUp;
  std::function<AnimationModule*()> make;
  float ratio;
  std::function<void(engine::RectTransform&)> check;
};

// Returns the concrete type so that a row can set the module's own fields before handing it over
// as an AnimationModule.
template <class M>
M* Module() {
  return engine::Asset::Create<M>();
}

engine::Vector2 Anchored(engine::RectTransform& rt) { return rt.anchoredPosition(); }
int Visible(engine::RectTransform& rt) { return rt.gameObject()->GetComponent<engine::Text>()->maxVisibleCharacters(); }

TEST(AnimationModulesTest, EachModuleWritesItsPropertyForARatio) {
  const ModuleCase cases[] = {
      {"bounce squashing horizontally", nullptr,
       [] {
         auto* m = Module<AnimationBounceModule>();
         m->direction = AnimationBounceModule::Direction::SquashHorizontal;
         return m;
       },
       1.f,
       [](engine::RectTransform& rt) {
         // The squash widens x by a tenth and flattens y by a tenth, leaving z alone.
         EXPECT_FLOAT_EQ(rt.localScale().x, 1.1f);
         EXPECT_FLOAT_EQ(rt.localScale().y, 0.9f);
         EXPECT_FLOAT_EQ(rt.localScale().z, 1.f);
       }},
      {"swerve at 0", nullptr, [] { return Module<AnimationSwerveModule>(); }, 0.f,
       [](engine::RectTransform& rt) { EXPECT_NEAR(Anchored(rt).x, 100.f, 1e-3f); }},
      {"swerve at a quarter", nullptr, [] { return Module<AnimationSwerveModule>(); }, 0.25f,
       [](engine::RectTransform& rt) {
         // The swerve crosses the centre at a quarter, midway between x = 100 at ratio 0 and x =
         // -100 at a half.
         EXPECT_NEAR(Anchored(rt).x, 0.f, 1e-3f);
         EXPECT_NEAR(Anchored(rt).y, 0.f, 1e-3f);
       }},
      {"swerve at a half", nullptr, [] { return Module<AnimationSwerveModule>(); }, 0.5f,
       [](engine::RectTransform& rt) { EXPECT_NEAR(Anchored(rt).x, -100.f, 1e-3f); }},
      {"translate in from the left by twice the width",
       [](engine::RectTransform& rt) {
         // Size and position are both set before the instance exists: the width gives the travel
         // distance and the position is where the element will come to rest.
         rt.SetSizeDelta({200.f, 50.f});
         rt.SetAnchoredPosition({10.f, 20.f});
       },
       [] {
         auto* m = Module<AnimationTranslateModule>();
         m->_direction = AnimationTranslateModule::Direction::Left;
         return m;
       },
       0.f,
       [](engine::RectTransform& rt) {
         // Ratio 0 is the far end: twice the width of 200 is 400, so the element starts at x =
         // -390 and its y is kept.
         EXPECT_FLOAT_EQ(Anchored(rt).x, 10.f - 400.f);
         EXPECT_FLOAT_EQ(Anchored(rt).y, 20.f);
       }},
      {"text appearing at a half rounds up",
       [](engine::RectTransform& rt) { rt.gameObject()->AddComponent<engine::Text>()->SetText("abcde"); },
       [] { return Module<AnimationTextAppearModule>(); }, 0.5f,
       [](engine::RectTransform& rt) { EXPECT_EQ(Visible(rt), 3); }},
      {"text disappearing at 0 shows it whole",
       [](engine::RectTransform& rt) { rt.gameObject()->AddComponent<engine::Text>()->SetText("abcde"); },
       [] {
         auto* m = Module<AnimationTextAppearModule>();
         m->_reversed = true;
         return m;
       },
       0.f, [](engine::RectTransform& rt) { EXPECT_EQ(Visible(rt), 5); }},
      {"spin about z, unclamped", nullptr,
       [] {
         auto* m = Module<AnimationSpinModule>();
         // At ratio 1.5 the expected angle is 1.5 * 90 = 135, so the ratio must not be clamped to
         // 1.
         m->_to = 90.f;
         return m;
       },
       1.5f, [](engine::RectTransform& rt) { EXPECT_NEAR(rt.localEulerAngles().z, 135.f, 1e-3f); }},
      {"fade of the group, from 0 to the initial alpha",
       [](engine::RectTransform& rt) { rt.gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.8f; },
       [] { return Module<AnimationFadeModule>(); }, 0.5f,
       [](engine::RectTransform& rt) { EXPECT_FLOAT_EQ(rt.gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 0.4f); }},
      {"colour from black to the initial colour",
       [](engine::RectTransform& rt) { rt.gameObject()->AddComponent<engine::Image>()->SetColor({1.f, 0.5f, 0.f, 1.f}); },
       [] { return Module<AnimationColorModule>(); }, 0.5f,
       [](engine::RectTransform& rt) {
         const engine::Color c = rt.gameObject()->GetComponent<engine::Image>()->color();
         EXPECT_FLOAT_EQ(c.r, 0.5f);
         EXPECT_FLOAT_EQ(c.g, 0.25f);
       }},
  };
  for (const ModuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row keeps components and values of one case out of the next. The module
    // is made after it, inside the loop.
    AnimationWorld w;
    if (c.setUp) c.setUp(*w.rt);
    auto* s = engine::Asset::Create<AnimationSettings>();
    s->AddModule(c.make());
    // Must follow `setUp`, since modules such as the fade and the colour aim at the values
    // recorded here: an alpha of 0.8 at a half gives 0.4.
    auto instance = s->InstanceFromSettings(*AnimationService::Instance(), *w.rt);
    s->UpdateCallback(*instance, c.ratio);
    c.check(*w.rt);
  }
}

// Curves that overshoot far past their ends or give NaN: the text shows between none of
// its characters and all of them.
TEST(AnimationModulesTest, TextAppearingStaysWithinTheTextForAnyRatio) {
  // 0.3 of 5 characters is 1.5, shown as 2. The large ratios probe the conversion to a count: 2e11
  // * 5 is 1e12, beyond a 32-bit int, and 3e38 * 5 is beyond a float. NaN shows nothing in either
  // direction, while the infinities go to the nearer end.
  struct Case {
    float ratio;
    bool reversed;
    int visible;
  } cases[] = {
      {2e11f, false, 5},   {2.3e37f, false, 5},  {1e38f, true, 0},    {-2e11f, false, 0},
      {-3e38f, true, 5},   {NAN, false, 0},      {NAN, true, 0},      {INFINITY, false, 5},
      {-INFINITY, false, 0}, {1.5f, false, 5},   {0.3f, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ratio << (c.reversed ? " reversed" : ""));
    AnimationWorld w;
    w.rt->gameObject()->AddComponent<engine::Text>()->SetText("abcde");
    auto* m = Module<AnimationTextAppearModule>();
    m->_reversed = c.reversed;
    auto* s = engine::Asset::Create<AnimationSettings>();
    s->AddModule(m);
    auto instance = s->InstanceFromSettings(*AnimationService::Instance(), *w.rt);
    s->UpdateCallback(*instance, c.ratio);
    EXPECT_EQ(Visible(*w.rt), c.visible);
  }
}

// Two fades with different targets share one setting, and only the first may take effect. The
// order of the AddModule calls decides which one that is.
TEST(AnimationModulesTest, FirstModuleToRecordAKeyWinsAndRestoringPutsValuesBack) {
  AnimationWorld w;
  auto* group = w.rt->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* image = w.rt->gameObject()->AddComponent<engine::Image>();
  auto* groupFade = engine::Asset::Create<AnimationFadeModule>();
  auto* graphicFade = engine::Asset::Create<AnimationFadeModule>();
  graphicFade->_type = AnimationFadeModule::FadeTarget::Graphic;
  auto* scale = engine::Asset::Create<AnimationScaleModule>();
  auto* s = engine::Asset::Create<AnimationSettings>();
  s->AddModule(groupFade);
  s->AddModule(nullptr);  // empty entries are skipped
  s->AddModule(graphicFade);
  s->AddModule(scale);
  auto instance = s->InstanceFromSettings(*AnimationService::Instance(), *w.rt);
  s->UpdateCallback(*instance, 0.f);
  // Ratio 0 hides the group, which also proves that the first fade is active while the second is
  // held back.
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
  EXPECT_FLOAT_EQ(image->color().a, 1.f);  // the group holds "fadeTarget": the graphic fade writes nothing
  EXPECT_FLOAT_EQ(w.rt->localScale().x, 1.f);
  s->UpdateCallback(*instance, 0.5f);
  EXPECT_FLOAT_EQ(w.rt->localScale().x, 1.f);  // from (1, 1, 1) to the initial (1, 1, 1)
  // The alpha was halfway when this ran, so 1 can only come from the recorded initial state.
  s->RestoreToInitialState(*instance);
  EXPECT_FLOAT_EQ(group->alpha, 1.f);

  // A value of another kind reads as absent.
  float wrongKind = 5.f;
  EXPECT_FALSE(instance->InitialState().TryGetValue("fadeTarget", wrongKind));
  // A failed read still overwrites the output, here from 5 to 0, so callers cannot rely on a
  // default placed in it beforehand.
  EXPECT_FLOAT_EQ(wrongKind, 0.f);
  // Adding under a key that is already taken is refused, the same rule that silenced the second
  // fade.
  EXPECT_FALSE(instance->InitialState().TryAddValue("initialAlpha", 0.3f));
}

TEST(AnimationModulesTest, PingPongScaleStartsBigShrinksAndGrowsBack) {
  AnimationWorld w;
  auto* scale = engine::Asset::Create<AnimationScaleModule>();
  // Without this the scale would end at the element's initial (1, 1, 1), equal to its start, and
  // no movement would be visible.
  scale->_useInitialScaleAsTo = false;
  scale->_toScale = {2.f, 2.f, 2.f};
  auto* s = engine::Asset::Create<AnimationSettings>();
  s->_curve = {};
  s->_playBackType = PlayBack::PingPong;
  s->AddModule(scale);
  auto instance = AnimationService::Play(w.rt, s);
  // Playing writes the first pose at once. It is the ratio-1 scale, because a ping-pong setting
  // begins with its reversed pass, unlike an AnimationLiteral, which goes forward first.
  EXPECT_FLOAT_EQ(w.rt->localScale().x, 2.f);
  w.Frames(4);
  EXPECT_FLOAT_EQ(w.rt->localScale().x, 1.5f);
  w.Frames(4);
  // 8 frames complete the 1 s reversed pass at ratio 0; the forward pass then starts from there.
  EXPECT_FLOAT_EQ(w.rt->localScale().x, 1.f);
  w.Frames(4);
  EXPECT_FLOAT_EQ(w.rt->localScale().x, 1.5f);
  // Stopping a reversed pass leaves the ratio-1 pose.
  w.Frames(6);
  EXPECT_TRUE(instance->Reversed());
  AnimationService::Stop(w.rt);
  EXPECT_FLOAT_EQ(w.rt->localScale().x, 2.f);
}

}  // namespace
}  // namespace animtest
