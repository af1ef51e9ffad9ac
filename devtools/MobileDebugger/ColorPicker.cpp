#include "devtools/MobileDebugger/ColorPicker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/Texture2DX.h"
#include "devtools/MobileDebugger/PaletteButton.h"
#include "devtools/MobileInputs/MobileInputs.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/math/ColorUtility.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(ColorPicker, "CorvalleTools.MobileDebugger.ColorPicker") {
  t.Field("TextureRectTransform", &ColorPicker::TextureRectTransform);
  t.Field("AimRT", &ColorPicker::AimRT);
  t.Field("TextureImage", &ColorPicker::TextureImage);
  t.Field("Text", &ColorPicker::Text);
  t.Field("Inputfield", &ColorPicker::Inputfield);
  t.Field("PaletteButtonTemplate", &ColorPicker::PaletteButtonTemplate);
  t.Field("PaletteHolder", &ColorPicker::PaletteHolder);
  t.Field("Previews", &ColorPicker::Previews);
  t.Field("textures", &ColorPicker::textures);
  t.Field("Sensitivity", &ColorPicker::Sensitivity);
  t.Method("Initialize", &ColorPicker::Initialize);
  t.Method("Validate", &ColorPicker::Validate);
  t.Method("Cancel", &ColorPicker::Cancel);
  t.Method("Show", &ColorPicker::Show);
  t.Method("Hide", &ColorPicker::Hide);
  t.Method("SelectPaletteButon", &ColorPicker::SelectPaletteButon);
}

void ColorPicker::Start() {
  if (engine::InputField* in = Inputfield.get())
    endEdit_ = in->onEndEdit().Subscribe([this](const std::string& text) { TrySetColor(text); });
  if (paletteButtons.empty()) Initialize();
}

void ColorPicker::Initialize() {
  LoadPaletteButtons();
  SelectPaletteButon(0);
}

void ColorPicker::LoadPaletteButtons() {
  for (auto& sprite : textures)
    if (engine::Sprite* s = sprite.get()) CreatePaletteButton(*s);
}

PaletteButton* ColorPicker::CreatePaletteButton(engine::Sprite& sprite) {
  if (!PaletteButtonTemplate) return nullptr;
  engine::GameObject* go = engine::Instantiate(*PaletteButtonTemplate, PaletteHolder.get());
  PaletteButton* b = go->GetComponent<PaletteButton>();
  if (!b) {
    engine::Object::Destroy(go);
    return nullptr;
  }
  b->gameObject()->SetActive(true);
  if (b->Text) b->Text->SetText(sprite.name());
  if (b->Image) b->Image->sprite = &sprite;
  const int index = static_cast<int>(paletteButtons.size());
  if (engine::Button* button = b->Button.get()) {
    button->onClick().Clear();
    button->onClick().Subscribe([this, index] { SelectPaletteButon(index); });
  }
  paletteButtons.emplace_back(b);
  return b;
}

void ColorPicker::ClearPaletteButtons() {
  for (auto& b : paletteButtons)
    if (b) engine::Object::Destroy(b->gameObject());
  paletteButtons.clear();
}

void ColorPicker::SelectPaletteButon(int index) {
  if (index < 0 || index >= static_cast<int>(paletteButtons.size())) return;
  for (int i = 0; i < static_cast<int>(paletteButtons.size()); ++i)
    if (PaletteButton* b = paletteButtons[static_cast<std::size_t>(i)].get())
      if (b->Image) b->Image->SetColor(i == index ? engine::Color::white() : engine::Color::grey());
  const std::size_t i = static_cast<std::size_t>(index);
  if (i < textures.size() && textures[i]) SetTexture(*textures[i]);
}

void ColorPicker::SetTexture(engine::Sprite& sprite) {
  if (TextureImage) TextureImage->sprite = &sprite;
  _texture = nullptr;
  if (!sprite.texture.empty()) {
    // Each picture is decoded once, on its first selection.
    engine::Ref<engine::Texture2D>& picture = pictures_[sprite.texture];
    if (!picture) {
      const std::string root = engine::Engine::Get().assets().root();
      picture = CorvalleTools::Core::Texture2DX::LoadTexture2D((std::filesystem::path(root) / sprite.texture).string());
    }
    _texture = picture;
  }
  if (!_texture) engine::Debug::LogWarning("The palette \"" + sprite.name() + "\" has no readable picture");
}

void ColorPicker::SetColor(engine::Color c) {
  _color = c;
  if (engine::InputField* in = Inputfield.get()) {
    in->SetTextWithoutNotify("#" + engine::ColorUtility::ToHtmlStringRGB(c));
    in->SetTextColor(engine::Color::Lerp(engine::Color::white(), engine::Color::black(), GetColorDarknessRatio()));
  }
  for (auto& p : Previews)
    if (p) p->SetColor(c);
}

void ColorPicker::TrySetColor(const std::string& hexa) {
  if (auto c = engine::ColorUtility::ParseHtmlString(hexa)) {
    SetColor(*c);
    if (AimRT) AimRT->gameObject()->SetActive(false);
  } else {
    SetColor(_color);
  }
}

void ColorPicker::TrySetColor(engine::Vector2Int pixel) {
  engine::Texture2D* tex = _texture.get();
  if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
  // The far edge rounds to one past the last pixel.
  const int x = std::clamp(pixel.x, 0, tex->width() - 1);
  const int y = std::clamp(pixel.y, 0, tex->height() - 1);
  SetColor(tex->GetPixel(x, y));
  if (AimRT) AimRT->gameObject()->SetActive(true);
}

void ColorPicker::Validate() {
  Validated.Raise(_color);
  Hide();
}

void ColorPicker::Cancel() {
  Cancelled.Raise();
  Hide();
}

void ColorPicker::Show() { gameObject()->SetActive(true); }
void ColorPicker::Hide() { gameObject()->SetActive(false); }

void ColorPicker::Step(bool down, bool hold, engine::Vector2 pointer) {
  if (down && Inside(pointer)) {
    position = pointer;
    PlaceAim();
    movement = {0.f, 0.f};
  } else if (hold && Inside(pointer)) {
    movement = pPosition - pointer;
    position = pPosition = pointer;
    Move(movement);
    TrySetColor(TextureCoordinate(position));
  }
}

void ColorPicker::Update() {
  // The developer tools' poller, ticked by whoever drives it this frame.
  using CorvalleTools::MobileInputs::MobileInputs;
  Step(MobileInputs::down, MobileInputs::hold, MobileInputs::position);
}

void ColorPicker::Move(engine::Vector2 by) {
  position += by * Sensitivity;
  const engine::Rect r = Rect();
  position.x = std::clamp(position.x, r.xMin(), r.xMax());
  position.y = std::clamp(position.y, r.yMin(), r.yMax());
  PlaceAim();
}

void ColorPicker::PlaceAim() {
  if (AimRT) AimRT->SetPosition({position.x, position.y, 0.f});
}

engine::Rect ColorPicker::Rect() const {
  if (!TextureRectTransform) return {};
  const engine::Rect own = TextureRectTransform->rect();
  const engine::Vector3 c = TextureRectTransform->position();
  return engine::Rect(c.x - own.width / 2.f, c.y - own.height / 2.f, own.width, own.height);
}

bool ColorPicker::Inside(engine::Vector2 p) const {
  const engine::Rect r = Rect();
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

engine::Vector2 ColorPicker::ImageCoordinate(engine::Vector2 p) const {
  const engine::Rect r = Rect();
  if (r.width == 0.f || r.height == 0.f) return {0.f, 0.f};
  return {(p.x - r.xMin()) / r.width, (p.y - r.yMin()) / r.height};
}

engine::Vector2Int ColorPicker::TextureCoordinate(engine::Vector2 p) const {
  const engine::Texture2D* tex = _texture.get();
  if (!tex) return {0, 0};
  const engine::Vector2 uv = ImageCoordinate(p);
  return {static_cast<int>(std::nearbyint(uv.x * static_cast<float>(tex->width()))),
          static_cast<int>(std::nearbyint(uv.y * static_cast<float>(tex->height())))};
}

}  // namespace CorvalleTools::MobileDebugger
