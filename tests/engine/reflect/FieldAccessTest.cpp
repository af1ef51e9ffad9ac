/*
 * Exercises reading, writing and invoking by name on a registered component, as opposed to through
 * its C++ members. Two small classes, one derived from the other, register fields, an enumeration
 * and methods with different visibility, and the tests look these up in the TypeInfo. Writes and
 * calls take JSON values that are checked first: a refused one returns false, logs a warning and
 * leaves the object as it was. The fixture supplies an engine and one component with its default
 * values, on which the refusal test relies.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/FieldAccess.h"
#include "engine/runtime/Engine.h"

namespace {

// The numbers have a gap, so 4 lies between valid values without being one. The tests use it to
// tell a lookup among the listed values from a mere range check.
enum class Mode { Off = 0, On = 1, Far = 5 };
GM_ENUM(Mode, "Tests.Access.Mode", {{"Off", 0}, {"On", 1}, {"Far", 5}});

class AccessBase : public engine::Behaviour {
  GM_OBJECT(AccessBase, engine::Behaviour)
 public:
  int count = 3;
  // Sets 0 where the derived Reset sets -1, so count tells which of the two ran.
  void Reset() { count = 0; }
};

class Accessed : public AccessBase {
  GM_OBJECT(Accessed, AccessBase)
 public:
  float speed = 1.f;
  Mode mode = Mode::Off;
  engine::Vector3 pos{0.f};
  std::string label = "a";
  std::string last;
  // Writes its arguments into last as one string, so a test can see that they arrived converted
  // and in order: "x", 1, 2 becomes "x:1:2".
  void Place(std::string name, Mode m, int times) { last = name + ":" + std::to_string(static_cast<int>(m)) + ":" + std::to_string(times); }
  void Fail() { throw std::runtime_error("broken on purpose"); }
  void Reset() { count = -1; }

 private:
  int secret_ = 7;
  void Hidden() {}
};

GM_REGISTER(AccessBase, "Tests.Access.AccessBase") {
  t.Field("count", &AccessBase::count);
  t.Method("Reset", &AccessBase::Reset);
}
GM_REGISTER(Accessed, "Tests.Access.Accessed") {
  t.Field("speed", &Accessed::speed);
  t.Field("mode", &Accessed::mode);
  t.Field("pos", &Accessed::pos);
  t.Field("label", &Accessed::label);
  // Registered under a name that differs from the member's. Marking it private changes what the
  // description reports, but the field is still listed.
  t.Field("secret", &Accessed::secret_).Private();
  // Describes the first two parameters only: name has the default "who" and m has none. The third
  // gets a name made from its position, "arg2".
  t.Method("Place", &Accessed::Place, {}, engine::MethodOptions::Params({{"name", "who"}, {"m", std::nullopt}}));
  t.Method("Fail", &Accessed::Fail);
  t.Method("Reset", &Accessed::Reset);
  t.Method("Hidden", &Accessed::Hidden, {}, engine::MethodOptions::Private());
}

// Members are initialised in order, so the engine exists before the object is created. GoogleTest
// builds a new fixture for each test, so changed fields do not leak into the next one.
struct FieldAccessTest : ::testing::Test {
  engine::Engine eng;
  Accessed* a = engine::GameObject::Create("A")->AddComponent<Accessed>();
};

TEST_F(FieldAccessTest, DescribesVisibilityEnumNamesAndParameters) {
  const engine::TypeInfo& t = Accessed::StaticType();
  EXPECT_FALSE(t.FindField("secret")->isPublic);
  EXPECT_TRUE(t.FindField("speed")->isPublic);
  const engine::EnumInfo* e = t.FindField("mode")->Enum();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->values.size(), 3u);
  EXPECT_EQ(*e->NameOf(5), "Far");

  const engine::MethodInfo* place = t.FindMethod("Place");
  ASSERT_EQ(place->params.size(), 3u);
  EXPECT_EQ(place->params[0].name, "name");
  EXPECT_EQ(*place->params[0].defaultValue, "who");
  EXPECT_EQ(place->params[1].kind, engine::FieldKind::Enum);
  // Compares pointers: the field and the parameter of the same enumeration type must share one
  // description.
  EXPECT_EQ(place->params[1].Enum(), e);
  EXPECT_FALSE(place->params[1].defaultValue.has_value());
  EXPECT_EQ(place->params[2].name, "arg2");
  EXPECT_FALSE(t.FindMethod("Hidden")->isPublic);
  EXPECT_EQ(t.FindMethod("Hidden")->visibility, engine::Visibility::Private);
  EXPECT_EQ(t.FindField("secret")->visibility, engine::Visibility::Private);
  EXPECT_EQ(t.FindField("speed")->visibility, engine::Visibility::Public);
  EXPECT_EQ(t.FindMethod("Place")->visibility, engine::Visibility::Public);
}

TEST_F(FieldAccessTest, WalksBasesWithHiddenMethodsOnce) {
  const engine::TypeInfo& t = Accessed::StaticType();
  std::vector<std::string> fields, methods;
  for (auto* f : t.AllFields()) fields.push_back(f->name);
  for (auto* m : t.AllMethods()) methods.push_back(m->owner->shortName + "." + m->name);
  // Fields run from the base class down, each class in registration order, beginning with
  // "enabled" from the engine's own base.
  EXPECT_EQ(fields, (std::vector<std::string>{"enabled", "count", "speed", "mode", "pos", "label", "secret"}));
  // Reset is registered in both classes, but the derived one hides the base one, so the list has a
  // single entry for it.
  EXPECT_EQ(methods, (std::vector<std::string>{"Accessed.Place", "Accessed.Fail", "Accessed.Reset", "Accessed.Hidden"}));
}

TEST_F(FieldAccessTest, ReadsAndWritesByName) {
  EXPECT_TRUE(engine::WriteField(*a, "count", 12));
  EXPECT_TRUE(engine::WriteField(*a, "speed", 2.5));
  EXPECT_TRUE(engine::WriteField(*a, "mode", 5));
  EXPECT_TRUE(engine::WriteField(*a, "pos", engine::Json{{"x", 1}, {"y", 2}, {"z", 3}}));
  EXPECT_EQ(a->count, 12);
  EXPECT_EQ(a->speed, 2.5f);
  EXPECT_EQ(a->mode, Mode::Far);
  EXPECT_EQ(a->pos.z, 3.f);
  EXPECT_EQ(*engine::ReadField(*a, "label"), "a");
  // An unknown name gives an empty optional, which keeps it apart from a field that holds a null
  // or zero value.
  EXPECT_FALSE(engine::ReadField(*a, "nothing").has_value());
}

struct BadWrite {
  const char* field;
  engine::Json value;
};

TEST_F(FieldAccessTest, BadValuesAreRefusedWithAWarning) {
  const double inf = std::numeric_limits<double>::infinity();
  // The rows cover wrong kinds, lost fractions, values beyond the target type, and names or
  // numbers that do not exist. For example, 3000000000 is a proper integer but exceeds the int
  // limit of 2147483647, and 1e300 is finite as a double but not as a float.
  const std::vector<BadWrite> cases = {
      {"count", "12"},                 // kind mismatch
      {"count", 12.5},                 // a fraction for an int
      {"count", 1e12},                 // a float too big for an int
      {"count", 3000000000LL},         // out of the int's range
      {"speed", std::nan("")},         // nan
      {"speed", inf},                  // inf
      {"speed", 1e300},                // too big for a float
      {"speed", true},
      {"mode", 4},                     // no such enumeration value
      {"pos", engine::Json{{"x", "NaN"}}},
      {"pos", engine::Json{{"x", 1}, {"w", 2}}},
      {"label", 3},
      {"missing", 1},
  };
  for (const auto& c : cases) {
    // Created anew for each row, so the expected count of one warning belongs to that write alone.
    engine::LogCapture logs;
    EXPECT_FALSE(engine::WriteField(*a, c.field, c.value)) << c.field << " " << c.value.dump();
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 1) << c.field;
  }
  EXPECT_EQ(a->count, 3);
  EXPECT_EQ(a->speed, 1.f);
  EXPECT_EQ(a->mode, Mode::Off);
  // One refused row held a good x of 1 beside an unknown member w. An x that is still 0 shows that
  // the vector is not written in part.
  EXPECT_EQ(a->pos.x, 0.f);
  EXPECT_EQ(a->label, "a");
}

TEST_F(FieldAccessTest, InvokesWithCheckedArgumentsAndCatchesExceptions) {
  const engine::TypeInfo& t = Accessed::StaticType();
  EXPECT_TRUE(engine::InvokeMethod(*a, *t.FindMethod("Place"), {"x", 1, 2}));
  EXPECT_EQ(a->last, "x:1:2");
  engine::LogCapture logs;
  // Refused because 3 is not a value of Mode. The next call is refused because m and times are
  // left out and have no defaults.
  EXPECT_FALSE(engine::InvokeMethod(*a, *t.FindMethod("Place"), {"x", 3, 2}));
  EXPECT_FALSE(engine::InvokeMethod(*a, *t.FindMethod("Place"), {"x"}));
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 2);
  // The exception thrown inside the method must not reach the caller: it turns into a false result
  // and a log entry that carries its message.
  EXPECT_FALSE(engine::InvokeMethod(*a, *t.FindMethod("Fail"), {}));
  EXPECT_TRUE(logs.Contains(engine::LogType::Exception, "broken on purpose"));
  EXPECT_TRUE(engine::InvokeMethod(*a, *t.FindMethod("Reset"), {}));
  // The value -1 comes from the derived Reset. The base version would have left 0.
  EXPECT_EQ(a->count, -1);
}

}  // namespace
