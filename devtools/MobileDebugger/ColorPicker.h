#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/services/images/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::MobileDebugger {

class PaletteButton;

// The console's colour panel: an aim dragged over a palette picture samples its pixels, or a
// hexadecimal colour is typed; Validate or Cancel closes it.
class ColorPicker : public engine::Behaviour {
  GM_OBJECT(ColorPicker, engine::Behaviour)
 public:
  engine::Ref<engine::RectTransform> TextureRectTransform, AimRT;
  engine::Ref<engine::Image> TextureImage;
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::InputField> Inputfield;
  engine::Ref<engine::GameObject> PaletteButtonTemplate;
  engine::Ref<engine::RectTransform> PaletteHolder;
  std::vector<engine::Ref<engine::Image>> Previews;
  std::vector<engine::Ref<engine::Sprite>> textures;
  float Sensitivity = 1.f;
  engine::Event<engine::Color> Validated;
  engine::Event<> Cancelled;

  engine::Vector2 position{0.f}, pPosition{0.f}, movement{0.f};
  engine::Ref<engine::Texture2D> _texture;
  engine::Color _color = engine::Color::white();
  std::vector<engine::Ref<PaletteButton>> paletteButtons;

  void Initialize();
  void LoadPaletteButtons();
  PaletteButton* CreatePaletteButton(engine::Sprite& sprite);
  void ClearPaletteButtons();
  void SelectPaletteButon(int index);
  void SetTexture(engine::Sprite& sprite);

  void SetColor(engine::Color c);
  engine::Color GetColor() const { return _color; }
  float GetColorDarknessRatio() const { return (_color.r + _color.g + _color.b) / 3.f * 2.f; }
  void TrySetColor(const std::string& hexa);
  void TrySetColor(engine::Vector2Int pixel);

  void Validate();
  void Cancel();
  void Show();
  void Hide();

  // One frame of pointer handling: pressed this frame, held, and where (screen pixels);
  // each frame reads the mobile-input poller's flags.
  void Step(bool down, bool hold, engine::Vector2 pointer);
  void Update() override;
  void Start() override;

  engine::Rect Rect() const;
  bool Inside(engine::Vector2 p) const;
  engine::Vector2 ImageCoordinate(engine::Vector2 p) const;
  engine::Vector2Int TextureCoordinate(engine::Vector2 p) const;

 private:
  void Move(engine::Vector2 by);
  void PlaceAim();
  engine::EventToken endEdit_ = 0;
  std::map<std::string, engine::Ref<engine::Texture2D>> pictures_;
};

}  // namespace CorvalleTools::MobileDebugger
