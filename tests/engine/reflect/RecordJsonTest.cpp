#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"

namespace {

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
  engine::Quaternion rotation{1.f, 0.f, 0.f, 0.f};
};

struct SaveRecord : BaseRecord {
  GM_RECORD(SaveRecord, BaseRecord)
 public:
  float metal = 0.5f;
  std::string name = "p";
  std::vector<Item> items;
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
  EXPECT_EQ(engine::ToJson(r).dump(),
            R"({"level":1,"metal":0.5,"name":"p","items":[{"kind":2,"alive":true,)"
            R"("position":{"x":1.0,"y":2.0,"z":3.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}}]})");
}

TEST(RecordJsonTest, ReadingOverChangesOnlyPresentMembersAndFailsWhole) {
  SaveRecord r;
  r.name = "keep";
  engine::FromJson(r, engine::Json::parse(R"({"metal": 7, "level": 3})"));
  EXPECT_EQ(r.level, 3);
  EXPECT_FLOAT_EQ(r.metal, 7.f);
  EXPECT_EQ(r.name, "keep");
  try {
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
  t->ForEachField(static_cast<void*>(&r), [&](const engine::FieldInfo& f, void*) { names.push_back(f.name); });
  EXPECT_EQ(names, (std::vector<std::string>{"level", "metal", "name", "items"}));
  const engine::MethodInfo* heal = t->FindMethod("Heal");
  ASSERT_NE(heal, nullptr);
  heal->invoke(&r, {engine::Json(4)});
  EXPECT_EQ(r.level, 5);
  EXPECT_EQ(t->shortName, "SaveRecord");
  auto subs = engine::TypeRegistry::SubclassesOf(BaseRecord::StaticType(), false);
  EXPECT_NE(std::find(subs.begin(), subs.end(), t), subs.end());
}

}  // namespace
