/*
 * Builds a one-object template from JSON text for several disc kinds and checks that the kind,
 * radius and thickness arrive on the component.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/Disc.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneBuilder.h"

namespace {

// "type" names the component in data files, so a disc's own kind is read as "discType".
TEST(DiscTest, DataSetsTheKindOfDisc) {
  engine::Engine eng;
  const struct {
    const char* kind;
    engine::DiscType expected;
  } cases[] = {{"", engine::DiscType::Disc}, {R"("discType": 1,)", engine::DiscType::Pie},
               {R"("discType": 2,)", engine::DiscType::Ring}, {R"("discType": 3,)", engine::DiscType::Arc}};
  for (const auto& c : cases) {
    // The kind fragments that set discType end in their own comma, so they can be spliced in just
    // ahead of the radius.
    engine::SceneBuilder builder(
        eng, engine::Json::parse(std::string(R"({"name": "Zone", "components": [{"type": "Disc", )") + c.kind +
                                 R"( "radius": 1.5, "thickness": 0.1}]})"),
        "Templates/Zone.json");
    // Step returns false while work is left, so the build runs to its end before the roots are
    // taken.
    while (!builder.Step(100)) {}
    engine::GameObject* zone = builder.TakeRoots().front();
    const engine::Disc* disc = zone->GetComponent<engine::Disc>();
    ASSERT_NE(disc, nullptr) << c.kind;
    EXPECT_EQ(disc->type, c.expected) << c.kind;
    EXPECT_FLOAT_EQ(disc->radius, 1.5f);
    EXPECT_FLOAT_EQ(disc->thickness, 0.1f);
  }
}

}  // namespace
