/*
 * Turns tagged UTF-8 into a flat list of items, each pointing at an entry in a table of styles.
 * Parser::Run walks the text once: a recognised tag changes the current state or adds a break or
 * sprite, and everything else becomes characters. Each style tag has its own stack of earlier
 * states, so tags may close in a different order than they opened. A new state enters the table
 * only when an item first uses it.
 */
#include "engine/ui/text/RichTextParser.h"

#include <charconv>
#include <cmath>

#include "engine/math/ColorUtility.h"

namespace engine {

namespace {

// Counted from the '<' to the '>', which leaves at most 127 characters between them.
constexpr std::size_t kMaxTagLength = 128;

// One code point from UTF-8 at `i`, advancing it; a malformed byte reads as U+FFFD.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  // Plain char may be signed, and bytes from 0x80 up would then fail the comparisons below.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text skips one byte only, and the rest is decoded anew:
  // E2 82 at the end gives two U+FFFD.
  if (i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: C3 A9 starts as 0x03, and (0x03 << 6) | 0x29 gives
    // 0xE9.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// Folds ASCII letters of the first argument only, so the second must be passed in lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    char x = a[k], y = b[k];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string_view Trim(std::string_view v) {
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return v;
}

std::string_view Unquote(std::string_view v) {
  v = Trim(v);
  // The length check keeps a lone quote from counting as both opening and closing. One pair is
  // removed, and spaces inside it stay.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

// A finite number within [low, high]; "inf" and "nan" read as numbers but are not values here.
bool ParseFloat(std::string_view v, float low, float high, float& out) {
  // from_chars accepts a minus sign but no plus.
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // Requiring the whole view to be consumed rejects input such as "12abc". The output may have
  // been written even when the result is false, so callers use it only on true.
  return ec == std::errc() && end == v.data() + v.size() && std::isfinite(out) && out >= low && out <= high;
}

bool ParseInt(std::string_view v, int& out) {
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  return ec == std::errc() && end == v.data() + v.size();
}

// The value of attribute `name` in `attrs` (` index="3"`), unquoted; empty when absent.
bool Attribute(std::string_view attrs, std::string_view name, std::string_view& value) {
  attrs = Trim(attrs);
  if (attrs.size() <= name.size() || !EqualsNoCase(attrs.substr(0, name.size()), name)) return false;
  std::string_view rest = Trim(attrs.substr(name.size()));
  if (rest.empty() || rest.front() != '=') return false;
  // The attribute has to come first in the tag, and everything after its '=' is taken as the
  // value.
  value = Unquote(rest.substr(1));
  return !value.empty();
}

class Parser {
 public:
  explicit Parser(RichText& out) : out_(out) {
    out_.Clear();
    // Matches the default state_, so text before any tag uses style 0 without a new entry.
    out_.styles.push_back(RichTextStyle{});
  }

  void Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '<') {
        const std::size_t close = FindTagEnd(text, i);
        // ApplyTag changes neither state nor output when it returns false. The '<' can then be
        // added as a character and the scan resumed right behind it, so "a<b" yields three
        // characters.
        if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
        Add(U'<');
        ++i;
        continue;
      }
      if (c == '\n') {
        Break();
        ++i;
        continue;
      }
      // Dropped, so CR LF makes one line break and not two.
      if (c == '\r') {
        ++i;
        continue;
      }
      const char32_t cp = DecodeUtf8(text, i);
      Add(cp == U'\t' ? U' ' : cp);
    }
  }

 private:
  static std::size_t FindTagEnd(std::string_view text, std::size_t open) {
    for (std::size_t k = open + 1; k < text.size() && k - open <= kMaxTagLength; ++k) {
      if (text[k] == '>') return k;
      // Stopping at another '<' lets a stray one stay literal without swallowing a real tag: in "<
      // <b>x" the <b> still applies.
      if (text[k] == '<' || text[k] == '\n') return std::string_view::npos;
    }
    return std::string_view::npos;
  }

  void Add(char32_t cp) {
    RichTextItem item;
    item.style = CurrentStyle();
    item.codepoint = cp;
    out_.items.push_back(item);
  }
  void Break() {
    RichTextItem item;
    item.kind = RichTextItem::Kind::LineBreak;
    item.style = CurrentStyle();
    out_.items.push_back(item);
  }

  std::uint32_t CurrentStyle() {
    // Waiting for an item keeps "<b></b>" from adding styles. "a<b>b</b>c" gives its items styles
    // 0, 1 and 2; the return to plain text is a new entry, not a reuse of 0.
    if (styleChanged_) {
      out_.styles.push_back(state_);
      styleChanged_ = false;
    }
    return static_cast<std::uint32_t>(out_.styles.size() - 1);
  }
  void SetState(const RichTextStyle& s) {
    state_ = s;
    styleChanged_ = true;
  }

  // Applies a tag's content (between '<' and '>'); false when it is not one we know.
  bool ApplyTag(std::string_view tag) {
    if (tag.empty()) return false;
    const bool closing = tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    std::size_t nameEnd = 0;
    while (nameEnd < tag.size() && tag[nameEnd] != '=' && tag[nameEnd] != ' ' && tag[nameEnd] != '/') ++nameEnd;
    const std::string_view name = tag.substr(0, nameEnd);
    const std::string_view rest = tag.substr(nameEnd);
    if (closing) return Close(name, rest);

    // Starts from the current state, so a tag changes its own part and inherits the others.
    RichTextStyle next = state_;
    if (EqualsNoCase(name, "b") && rest.empty()) {
      next.bold = true;
      return Push(bold_, next);
    }
    if (EqualsNoCase(name, "i") && rest.empty()) {
      next.italic = true;
      return Push(italic_, next);
    }
    if (EqualsNoCase(name, "br") && (rest.empty() || rest == "/")) {
      Break();
      return true;
    }
    if (EqualsNoCase(name, "sprite")) return Sprite(rest);
    if (rest.empty() || rest.front() != '=') return false;
    const std::string_view value = Unquote(rest.substr(1));
    if (EqualsNoCase(name, "color")) {
      Color c;
      if (!ColorUtility::TryParseHtmlString(value, c)) return false;
      next.color = c;
      next.hasColor = true;
      return Push(color_, next);
    }
    if (EqualsNoCase(name, "size")) {
      float v = 0.f;
      if (!value.empty() && value.back() == '%') {
        if (!ParseFloat(value.substr(0, value.size() - 1), 0.f, kRichTextMaxSizePercent, v)) return false;
        // Replaces the outer scale and does not multiply it: 50% inside 150% gives 0.5 of the base
        // size.
        next.sizeScale = v / 100.f;
        // An absolute size takes precedence in RichTextStyle::Size, so one from an outer tag has
        // to be cleared for the percentage to count.
        next.sizeAbsolute = 0.f;
      } else {
        std::string_view number = value;
        if (number.size() > 2 && EqualsNoCase(number.substr(number.size() - 2), "px")) number.remove_suffix(2);
        // The range check includes its lower bound, so zero is refused separately; a sizeAbsolute
        // of 0 means that none is set.
        if (!ParseFloat(number, 0.f, kRichTextMaxSizePixels, v) || v <= 0.f) return false;
        next.sizeAbsolute = v;
      }
      return Push(size_, next);
    }
    if (EqualsNoCase(name, "voffset")) {
      float v = 0.f;
      std::string_view number = value;
      const bool em = number.size() > 2 && EqualsNoCase(number.substr(number.size() - 2), "em");
      if (em || (number.size() > 2 && EqualsNoCase(number.substr(number.size() - 2), "px"))) number.remove_suffix(2);
      const float bound = em ? kRichTextMaxVoffsetEm : kRichTextMaxVoffsetPixels;
      if (!ParseFloat(number, -bound, bound, v)) return false;
      // The two parts are added up in VerticalOffset, so setting one clears the other. At size 40,
      // 0.25em gives 10 pixels.
      next.voffsetEm = em ? v : 0.f;
      next.voffsetPixels = em ? 0.f : v;
      return Push(voffset_, next);
    }
    return false;
  }

  bool Sprite(std::string_view attrs) {
    std::string_view value;
    RichTextItem item;
    item.kind = RichTextItem::Kind::Sprite;
    if (Attribute(attrs, "index", value)) {
      if (!ParseInt(value, item.spriteIndex)) return false;
    } else if (Attribute(attrs, "name", value)) {
      // The size before the append is the index of the new name; a name used twice is stored
      // twice.
      item.spriteName = static_cast<int>(out_.spriteNames.size());
      out_.spriteNames.emplace_back(value);
    } else {
      return false;
    }
    item.style = CurrentStyle();
    out_.items.push_back(item);
    return true;
  }

  // Each open tag remembers the state before it, so closing restores exactly that.
  bool Push(std::vector<RichTextStyle>& stack, const RichTextStyle& next) {
    // Saved even if the tag changes nothing, so that every opening tag has an entry for its
    // closing tag to remove.
    stack.push_back(state_);
    SetState(next);
    return true;
  }

  bool Close(std::string_view name, std::string_view rest) {
    if (!Trim(rest).empty()) return false;
    std::vector<RichTextStyle>* stack = nullptr;
    if (EqualsNoCase(name, "b")) stack = &bold_;
    else if (EqualsNoCase(name, "i")) stack = &italic_;
    else if (EqualsNoCase(name, "color")) stack = &color_;
    else if (EqualsNoCase(name, "size")) stack = &size_;
    else if (EqualsNoCase(name, "voffset")) stack = &voffset_;
    else return false;
    if (stack->empty()) return true;
    // Only the closed tag's own part of the state goes back; the others stay as they are.
    RichTextStyle restored = state_;
    // A reference into the stack, so its values must be copied out before pop_back. In
    // "<b><color=red>x</b>y" the y loses bold but stays red.
    const RichTextStyle& before = stack->back();
    if (stack == &bold_) restored.bold = before.bold;
    else if (stack == &italic_) restored.italic = before.italic;
    else if (stack == &color_) restored.color = before.color, restored.hasColor = before.hasColor;
    else if (stack == &size_) restored.sizeScale = before.sizeScale, restored.sizeAbsolute = before.sizeAbsolute;
    else restored.voffsetEm = before.voffsetEm, restored.voffsetPixels = before.voffsetPixels;
    stack->pop_back();
    SetState(restored);
    return true;
  }

  RichText& out_;
  RichTextStyle state_;
  bool styleChanged_ = false;
  std::vector<RichTextStyle> bold_, italic_, color_, size_, voffset_;
};

}  // namespace

// Earlier contents of the output are discarded. Sprite names are copied into it, so the text need
// not outlive the call.
void ParseRichText(std::string_view text, RichText& out) {
  Parser parser(out);
  parser.Run(text);
}

}  // namespace engine
