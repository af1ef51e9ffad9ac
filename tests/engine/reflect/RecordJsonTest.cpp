/*
 * Converts registered plain structs to JSON and back, without an engine or components. The
 * registrations decide which members are written and in which order, with those of the base first.
 * Reading changes only the members present in the JSON, and it either succeeds as a whole or
 * throws a DataError and leaves the record untouched. The last test pins the limits of integer
 * fields of different widths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/reflect/TypeRegistry.h"

namespace {

// Big is 2 although it is the second entry, so the output shows whether the value or the position
// is written.
enum class Kind { None = 0, Big = 2 };

struct BaseRecord {
  GM_RECORD(BaseRecord, engine::NoBase)
 public:
  int level = 1;
};

struct Item {
  GM_RECORD(Item, engine::NoBase)
 public:
  Kind kind = Kind::None;
  bool alive = true;
  engine::Vector3 position{0.f};
  // The constructor takes w first, so this is the identity rotation. The JSON form puts w last.
  engine::Quaternion rotation{1.f, 0.f, 0.f, 0.f};
};

struct SaveRecord : BaseRecord {
  GM_RECORD(SaveRecord, BaseRecord)
 public:
  float metal = 0.5f;
  std::string name = "p";
  std::vector<Item> items;
  // Registered as a method so that the registry test can call it through JSON arguments and see
  // the effect on the inherited level.
  void Heal(int amount) { level += amount; }
};

GM_REGISTER(BaseRecord, "Tests.BaseRecord") { t.Field("level", &BaseRecord::level); }
GM_REGISTER(Item, "Tests.Item") {
  t.Field("kind", &Item::kind);
  t.Field("alive", &Item::alive);
  t.Field("position", &Item::position);
  t.Field("rotation", &Item::rotation);
}
GM_REGISTER(SaveRecord, "Tests.SaveRecord") {
  t.Field("metal", &SaveRecord::metal);
  t.Field("name", &SaveRecord::name);
  t.Field("items", &SaveRecord::items);
  t.Method("Heal", &SaveRecord::Heal);
}

TEST(RecordJsonTest, CompactDeclarationOrderBaseFirstEnumsAsNumbers) {
  SaveRecord r;
  r.items.push_back({});
  r.items[0].kind = Kind::Big;
  r.items[0].position = {1, 2, 3};
  // Compared as text, so member order, compact spacing and number style are all fixed:
  // enumerations are written as numbers, and whole floats keep their ".0".
  EXPECT_EQ(engine::ToJson(r).dump(),
            R"({"level":1,"metal":0.5,"name":"p","items":[{"kind":2,"alive":true,)"
            R"("position":{"x":1.0,"y":2.0,"z":3.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}}]})");
}

TEST(RecordJsonTest, ReadingOverChangesOnlyPresentMembersAndFailsWhole) {
  SaveRecord r;
  r.name = "keep";
  // The members come in the reverse of declaration order, and metal is an integer meant for a
  // float. Both are accepted, and name, which is absent, keeps its value.
  engine::FromJson(r, engine::Json::parse(R"({"metal": 7, "level": 3})"));
  EXPECT_EQ(r.level, 3);
  EXPECT_FLOAT_EQ(r.metal, 7.f);
  EXPECT_EQ(r.name, "keep");
  try {
    // The level of 9 is valid, and only the nested item is wrong. The check after the catch shows
    // that the good part is not applied either.
    engine::FromJson(r, engine::Json::parse(R"({"level": 9, "items": [{"alive": "yes"}]})"), "player.save");
    FAIL();
  } catch (const engine::DataError& e) {
    EXPECT_EQ(e.path(), "/items/0/alive");
    EXPECT_EQ(e.expected(), "a boolean");
    EXPECT_EQ(e.file(), "player.save");
  }
  EXPECT_EQ(r.level, 3);  // nothing half-read
}

TEST(RecordJsonTest, RegistryDescribesBaseChainFieldsAndMethods) {
  const engine::TypeInfo* t = engine::TypeRegistry::Find("Tests.SaveRecord");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->base, &BaseRecord::StaticType());
  std::vector<std::string> names;
  SaveRecord r;
  // The callback must see the inherited level before the record's own fields, the same order as in
  // the written JSON.
  t->ForEachField(static_cast<void*>(&r), [&](const engine::FieldInfo& f, void*) { names.push_back(f.name); });
  EXPECT_EQ(names, (std::vector<std::string>{"level", "metal", "name", "items"}));
  const engine::MethodInfo* heal = t->FindMethod("Heal");
  ASSERT_NE(heal, nullptr);
  heal->invoke(&r, {engine::Json(4)});
  // The record starts at level 1, and invoking Heal with 4 makes it 5.
  EXPECT_EQ(r.level, 5);
  EXPECT_EQ(t->shortName, "SaveRecord");
  auto subs = engine::TypeRegistry::SubclassesOf(BaseRecord::StaticType(), false);
  EXPECT_NE(std::find(subs.begin(), subs.end(), t), subs.end());
}

// One field for each integer width under test. They start at 7, a value that no row uses, so a
// changed or unchanged field is easy to tell.
struct Widths {
  GM_RECORD(Widths, engine::NoBase)
 public:
  int i = 7;
  unsigned u = 7;
  long long ll = 7;
  std::uint8_t byte = 7;
};
GM_REGISTER(Widths, "Tests.Widths") {
  t.Field("i", &Widths::i);
  t.Field("u", &Widths::u);
  t.Field("ll", &Widths::ll);
  t.Field("byte", &Widths::byte);
}

// An integer field takes a whole float ("3.0", "1e3") only when it fits, like an integer literal.
TEST(RecordJsonTest, IntegerFieldsRefuseValuesOutsideTheirRange) {
  struct Case {
    const char* field;
    engine::Json value;
    const char* expected;  // nullptr: accepted
    // The value expected back from accepted rows. Refused rows leave it out.
    long long read = 0;
  } cases[] = {
      {"i", engine::Json::parse("1e10"), "an integer in range"},
      {"i", engine::Json::parse("-1e10"), "an integer in range"},
      {"i", engine::Json::parse("2147483648.0"), "an integer in range"},
      {"i", engine::Json::parse("2147483647.0"), nullptr, 2147483647},
      {"i", engine::Json::parse("-2147483648.0"), nullptr, -2147483648LL},
      {"i", engine::Json::parse("1e3"), nullptr, 1000},
      {"i", engine::Json::parse("1.5"), "an integer"},
      {"i", engine::Json::parse("18446744073709551615"), "an integer in range"},
      {"i", engine::Json(std::nan("")), "an integer"},
      {"i", engine::Json(HUGE_VAL), "an integer"},
      {"u", engine::Json::parse("-1.0"), "an integer in range"},
      {"u", engine::Json::parse("4294967295.0"), nullptr, 4294967295LL},
      {"ll", engine::Json::parse("9223372036854775808"), "an integer in range"},
      {"ll", engine::Json::parse("9.3e18"), "an integer in range"},
      {"ll", engine::Json::parse("-9223372036854775808"), nullptr, std::numeric_limits<long long>::min()},
      {"byte", engine::Json::parse("256"), "an integer in range"},
      {"byte", engine::Json::parse("255.0"), nullptr, 255},
  };
  // The rows sit on both sides of the limits: 2147483647.0 fits an int and 2147483648.0 is one too
  // many, while -2147483648.0 is still its lowest value. The message also depends on the cause:
  // 1.5, NaN and infinity are not integers at all, while 1e10 is one that does not fit.
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    Widths w;
    engine::Json j = engine::Json::object();
    j[c.field] = c.value;
    if (!c.expected) {
      engine::FromJson(w, j);
      // Reads back through JSON as long long, which holds the accepted values of all four widths,
      // so one column serves them all.
      EXPECT_EQ(engine::ToJson(w)[c.field].get<long long>(), c.read);
      continue;
    }
    try {
      engine::FromJson(w, j, "save.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.path(), std::string("/") + c.field);
      EXPECT_EQ(e.expected(), c.expected);
    }
    // Reached only by refused rows, since accepted ones continue above. A refused value must not
    // be stored in a shortened form.
    EXPECT_EQ(w.i, 7);
  }
}

}  // namespace
