/*
 * Checks the small helper classes for components, strings, lists, numbers, vectors, colours and
 * textures. Most checks are fixed inputs with exact results, including the empty, zero and
 * mismatched inputs where a helper throws, logs or returns null. The texture test writes real
 * files to a temporary folder and reads them back, and its later checks depend on the files saved
 * earlier.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ColorX.h"
#include "core/ComponentX.h"
#include "core/ListX.h"
#include "core/MathX.h"
#include "core/SceneObjectX.h"
#include "core/StringX.h"
#include "core/TempDataDir.h"
#include "core/Texture2DX.h"
#include "core/VectorX.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/services/images/Texture2D.h"

namespace {

using namespace CorvalleTools::Core;

// Has a number, a string and an object reference, so that copying is tested on three kinds of
// field.
class Gauge : public engine::Behaviour {
  GM_OBJECT(Gauge, engine::Behaviour)
 public:
  int level = 1;
  std::string label = "none";
  engine::Ref<engine::GameObject> target;
};
GM_REGISTER(Gauge, "Tests.Core.Gauge") {
  t.Field("level", &Gauge::level);
  t.Field("label", &Gauge::label);
  t.Field("target", &Gauge::target);
}

class Dial : public engine::Behaviour {
  GM_OBJECT(Dial, engine::Behaviour)
};
GM_REGISTER(Dial, "Tests.Core.Dial") {}

TEST(ComponentXTest, CopiesFieldsBetweenComponentsOfOneClassOnly) {
  engine::Engine eng;
  auto* source = engine::GameObject::Create("A")->AddComponent<Gauge>();
  source->level = 7;
  source->label = "hot";
  // The reference points to the source's own object, which would reveal a copy that redirected it
  // to the destination's object.
  source->target = source->gameObject();
  source->SetEnabled(false);
  auto* into = engine::GameObject::Create("B")->AddComponent<Gauge>();
  // Returns the destination on success, and null when the two classes differ, as with the Dial
  // below.
  EXPECT_EQ(ComponentX::CopyFieldsOf(*into, *source), into);
  EXPECT_EQ(into->level, 7);
  EXPECT_EQ(into->label, "hot");
  EXPECT_EQ(into->target.get(), source->gameObject()) << "references are copied as they are";
  EXPECT_FALSE(into->enabled());
  auto* other = engine::GameObject::Create("C")->AddComponent<Dial>();
  EXPECT_EQ(ComponentX::CopyFieldsOf(*other, *source), nullptr);

  engine::GameObject* holder = engine::GameObject::Create("D");
  // Unlike the copy above, this adds a new component to the holder and fills that.
  Gauge* copy = SceneObjectX::CopyComponent(*holder, *source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->gameObject(), holder);
  EXPECT_EQ(copy->level, 7);
  EXPECT_EQ(holder->GetComponent<Gauge>(), copy);
}

TEST(StringXTest, Formats) {
  struct Case {
    double v;
    // From 1000 up a suffix is used, and whole results drop their decimals: 1500 gives 1.50K but
    // 1000 gives 1K. Below that the decimal mark is a comma, and 12.345 rounds to 12,35. Q stands
    // for 1e15, so 3e18 is 3000 Q, written 3KQ.
    const char* text;
  } cases[] = {{999, "999"}, {1500, "1.50K"}, {1000, "1K"}, {1234, "1.23K"}, {2000000, "2M"},
               {0.5, "0,5"}, {0, "0"},        {12.345, "12,35"}, {3e18, "3KQ"}, {4e15, "4Q"}};
  for (auto c : cases) EXPECT_EQ(StringX::ToStringFormated(c.v), c.text) << c.v;
  EXPECT_EQ(StringX::SeparateThousands(1234567, ","), "1,234,567");
  // Exactly six digits must not get a separator in front, and in the negative cases below the sign
  // must not count as a digit.
  EXPECT_EQ(StringX::SeparateThousands(123456, ","), "123,456");
  EXPECT_EQ(StringX::SeparateThousands(-1234, ","), "-1,234");
  EXPECT_EQ(StringX::SeparateThousands(-123, ","), "-123");
}

TEST(ListXTest, RandomPicks) {
  engine::Engine eng;
  std::vector<int> empty;
  // Caught by hand because the message is compared as well as the type; FAIL reports the case
  // where nothing is thrown.
  try {
    ListX::RandomItem(empty);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Can't get a random item from an empty list !");
  }
  EXPECT_THROW(ListX::ShuffleRandomItem(empty, 1), std::out_of_range);
  std::vector<char> three{'a', 'b', 'c'};
  std::vector<char> dealt;
  // Steps 0, 1 and 2 over the same list must deal each item once. The list is already in order, so
  // sorting the dealt items is enough to compare them.
  for (int s = 0; s < 3; ++s) dealt.push_back(ListX::ShuffleRandomItem(three, s));
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(dealt, three);
  std::vector<int> v{1, 2};
  // Adding 2 and 3 to {1, 2} skips the 2 already there and gives {1, 2, 3}; removing 1 then leaves
  // {2, 3}.
  ListX::AddIfNotContains(v, std::vector<int>{2, 3});
  ListX::RemoveIfContains(v, 1);
  EXPECT_EQ(v, (std::vector<int>{2, 3}));
}

TEST(MathXTest, ZeroDivisorsLogAndGiveZero) {
  engine::LogCapture cap;
  int r = 5;
  EXPECT_EQ(MathX::EuclidianDivision(7, 0, r), 0);
  // The source range runs from 2 to 2, so its width, the divisor, is zero.
  EXPECT_EQ(MathX::Remap(3, 2, 2, 0, 1), 0.f);
  EXPECT_EQ(cap.Count(engine::LogType::Error), 2);
  // The quotient is cut towards zero and the remainder takes the sign of the dividend: -3 * 2 + -1
  // = -7.
  EXPECT_EQ(MathX::EuclidianDivision(-7, 2, r), -3);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(MathX::PGCD(12, 18), 6);
  // The result is held inside the target range: 15 in 0 to 10 would otherwise give 1.5.
  EXPECT_EQ(MathX::Remap(15, 0, 10, 0, 1), 1.f);
  // The first component goes to z and the second to x, with y left at zero.
  EXPECT_EQ(VectorX::ToVector3ZX({1, 2}), engine::Vector3(2, 0, 1));
  EXPECT_EQ(ColorX::HexToColor("FF0080").b, 128 / 255.f);
}

TEST(Texture2DXTest, ImagesRoundTripInEveryFormat) {
  TempDataDir dir;
  engine::Engine eng;
  auto* t = ColorX::ToTexture2D(engine::Color(1, 0, 0, 1), 4, 3);
  // One green corner in a red picture shows whether a format brings rows or columns back flipped.
  t->SetPixel(0, 0, engine::Color(0, 1, 0, 1));
  for (auto type : {Texture2DX::EEncodingType::PNG, Texture2DX::EEncodingType::TGA,
                    Texture2DX::EEncodingType::EXR, Texture2DX::EEncodingType::JPG}) {
    SCOPED_TRACE(Texture2DX::ToExtStr(type));
    ASSERT_TRUE(Texture2DX::SaveTexture2D(t, dir.path(), "shot_", "a", "", type, false));
    std::string path = dir.File("shot_a" + Texture2DX::ToExtStr(type));
    // The last argument forbids overwriting, so a second save to the same path must fail.
    EXPECT_FALSE(Texture2DX::SaveTexture2D(t, path, false));  // exists
    engine::Texture2D* back = Texture2DX::LoadTexture2D(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->height(), 3);
    // JPG is lossy, so its colours need a wider tolerance.
    float tol = type == Texture2DX::EEncodingType::JPG ? 0.2f : 0.01f;
    EXPECT_NEAR(back->GetPixel(3, 2).r, 1.f, tol);
    // A single green pixel among red ones is smeared by JPG compression, so it is not checked
    // there.
    if (type != Texture2DX::EEncodingType::JPG) {
      EXPECT_NEAR(back->GetPixel(0, 0).g, 1.f, tol);
    }
  }
  // One file for each format saved above. This count has to be taken before the junk file is
  // written to the same folder.
  EXPECT_EQ(Texture2DX::LoadAllTexture2D(dir.path()).size(), 4u);
  EXPECT_EQ(Texture2DX::LoadAllTexture2D(dir.path(), "*.png").size(), 4u) << "the pattern selects nothing";
  EXPECT_TRUE(Texture2DX::LoadAllTexture2D(dir.File("missing"), "*").empty());
  // The path has no extension here; the given type supplies it, and with None no file is found.
  EXPECT_NE(Texture2DX::LoadTexture2D(dir.File("shot_a"), Texture2DX::EEncodingType::TGA), nullptr);
  EXPECT_NE(Texture2DX::LoadTexture2D(dir.path(), "shot_a", Texture2DX::EEncodingType::PNG), nullptr);
  EXPECT_EQ(Texture2DX::LoadTexture2D(dir.File("shot_a"), Texture2DX::EEncodingType::None), nullptr);
  EXPECT_FALSE(Texture2DX::SaveTexture2D(nullptr, dir.File("x.png"), true));
  EXPECT_FALSE(Texture2DX::SaveTexture2D(t, dir.File("x.bmp"), true));
  // The extension is valid but the content is not, so loading gets as far as decoding and must
  // return null.
  TempDataDir::Write(dir.File("junk.png"), "not an image");
  EXPECT_EQ(Texture2DX::LoadTexture2D(dir.File("junk.png")), nullptr);
  EXPECT_EQ(Texture2DX::ToEncodingExt(".exr"), Texture2DX::EEncodingType::EXR);
}

}  // namespace
