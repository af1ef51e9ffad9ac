#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextGeometry.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextSettings.h"
#include "engine/ui/text/TextSpriteAsset.h"

namespace engine {

class RectTransform;

// A UI graphic showing a rich text (tags: engine/ui/text/RichTextParser.h) in its
// RectTransform's rect. Shaping is lazy: geometry(), the preferred sizes and lineCount()
// lay the text out again only when the text, font, size, sprite asset, layout settings or
// the rect changed since the last time, and recolour in place when only the colour did.
class Text : public Graphic, public ILayoutElement {
  GM_OBJECT(Text, Graphic)
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The font set on this text, or none (then the default font draws it).
  Font* font() const { return font_.get(); }
  void SetFont(Font* font) { font_ = font; }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  TextSpriteAsset* spriteAsset() const { return spriteAsset_.get(); }
  void SetSpriteAsset(TextSpriteAsset* asset) { spriteAsset_ = asset; }

  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }

  // Characters shown from the start, tags not counted (spaces and sprites are); the rest
  // keeps its place in the layout but is not drawn.
  int maxVisibleCharacters() const { return maxVisibleCharacters_; }
  void SetMaxVisibleCharacters(int count) { maxVisibleCharacters_ = count; }

  // Width of the widest line when nothing wraps; height of all lines at the rect's width.
  // Layout groups size the text by these.
  float preferredWidth() const override;
  float preferredHeight() const override;
  int lineCount() const { return static_cast<int>(geometry().lines.size()); }

  // The laid-out quads for the renderer, up to date.
  const TextGeometry& geometry() const;

 private:
  struct Inputs {
    const Font* font = nullptr;
    const TextSpriteAsset* spriteAsset = nullptr;
    float fontSize = 0.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 0.f;
    int maxVisibleCharacters = 0;
    Rect rect;
    bool bounded = false;
    bool operator==(const Inputs&) const = default;
  };
  Inputs CurrentInputs() const;
  const Font* DrawingFont() const;
  void ParseIfChanged() const;
  TextSettings SettingsFor(const Inputs& in) const;

  std::string text_;
  Ref<Font> font_;
  float fontSize_ = 14.f;
  Ref<TextSpriteAsset> spriteAsset_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.f;
  int maxVisibleCharacters_ = 99999;

  mutable Ref<Font> defaultFont_;
  mutable bool defaultFontLooked_ = false;
  // What the cached results were made from; refreshed by the const queries.
  mutable std::string parsedText_;
  mutable bool parsed_ = false;
  mutable RichText rich_;
  mutable Inputs laidOut_;
  mutable bool hasGeometry_ = false;
  mutable Color laidColor_;
  mutable TextGeometry geometry_;
  mutable TextLayout layout_;
  mutable Inputs widthInputs_;
  mutable bool hasPreferredWidth_ = false;
  mutable float preferredWidth_ = 0.f;
};

}  // namespace engine
