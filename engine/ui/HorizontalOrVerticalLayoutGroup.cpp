/*
 * Stacks children along one main axis, chosen by vertical_, and fits each of them separately
 * across it. Input adds up what the children ask for, and ArrangeAxis uses those totals to divide
 * the real size among them. Both read ChildSizes with the same control and expand flags, which
 * keeps the totals in step with the sizes handed out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GM_REGISTER(HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup") {
  t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
  t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
  t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
  t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
  t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}
GM_REGISTER(VerticalLayoutGroup, "VerticalLayoutGroup") {}
GM_REGISTER(HorizontalLayoutGroup, "HorizontalLayoutGroup") {}

std::uint64_t HorizontalOrVerticalLayoutGroup::SettingsHash() const {
  std::uint64_t h = HashMix(0, spacing);
  // Each flag gets its own bit, so every combination mixes in a different value.
  return HashMix(h, static_cast<std::uint64_t>(childForceExpandWidth) | static_cast<std::uint64_t>(childForceExpandHeight) << 1 |
                        static_cast<std::uint64_t>(childControlWidth) << 2 | static_cast<std::uint64_t>(childControlHeight) << 3);
}

Vector3 HorizontalOrVerticalLayoutGroup::Input(int axis) const {
  // True when `axis` is the stacking direction: 1 for a vertical group, 0 for a horizontal one.
  const bool main = (axis == 1) == vertical_;
  const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0.f;
  const auto& kids = LayoutChildren();
  for (const Child& c : kids) {
    const Sizes s = ChildSizes(c, axis, Controls(axis), Expands(axis));
    if (main) {
      // Each child brings a spacing, and the one too many comes off after the loop: three children
      // of 50 spaced 10 give 180 - 10 = 170 plus padding.
      totalMin += s.min + spacing;
      totalPreferred += s.preferred + spacing;
      totalFlexible += s.flexible;
    } else {
      // Across the stack children do not add up; the most demanding one decides.
      totalMin = std::max(totalMin, s.min + pad);
      totalPreferred = std::max(totalPreferred, s.preferred + pad);
      totalFlexible = std::max(totalFlexible, s.flexible);
    }
  }
  if (main && !kids.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  return {totalMin, std::max(totalMin, totalPreferred), totalFlexible};
}

void HorizontalOrVerticalLayoutGroup::ArrangeAxis(int axis, std::vector<Placement>& out) const {
  const auto& kids = LayoutChildren();
  const float size = rectTransform()->rect().size()[axis];
  const bool main = (axis == 1) == vertical_;
  const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float alignment = AlignmentOnAxis(axis);
  if (!main) {
    const float inner = size - pad;
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const Sizes s = ChildSizes(kids[i], axis, Controls(axis), Expands(axis));
      const float required = std::clamp(inner, s.min, s.flexible > 0.f ? size : s.preferred);
      const float start = StartOffset(axis, required);
      if (Controls(axis)) {
        out[i].position[axis] = start;
        out[i].size[axis] = required;
      } else {
        // An uncontrolled child keeps its size and is aligned in its slot: 100 wide in a slot of
        // 200 at alignment 0.5 starts 50 in.
        const float own = kids[i].rect->rect().size()[axis];
        out[i].position[axis] = start + (required - own) * alignment;
        out[i].size[axis] = own;
      }
    }
    return;
  }
  const Vector3 in = Input(axis);
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleShare = 0.f;
  const float surplus = size - in.y;
  if (surplus > 0.f) {
    // With no flexible weight the whole stack is moved by alignment; in.y includes padding, so
    // that is taken off first. Otherwise the surplus is split by weight: 60 over a total weight of
    // 3 gives 20 per unit.
    if (in.z == 0.f) pos = StartOffset(axis, in.y - pad);
    else flexibleShare = surplus / in.z;
  }
  // How far all children grow from minimum to preferred: totals of 100 and 300 in a size of 200
  // give 0.5. Below the total minimum it stays 0, so children keep their minimums and overflow.
  const float minToPreferred = in.x != in.y ? Mathf::Clamp01((size - in.x) / (in.y - in.x)) : 0.f;
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const Sizes s = ChildSizes(kids[i], axis, Controls(axis), Expands(axis));
    const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
    if (Controls(axis)) {
      out[i].position[axis] = pos;
      out[i].size[axis] = childSize;
    } else {
      const float own = kids[i].rect->rect().size()[axis];
      out[i].position[axis] = pos + (childSize - own) * alignment;
      out[i].size[axis] = own;
    }
    // Advances by the slot, not by the size an uncontrolled child kept.
    pos += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Arrange(std::vector<Placement>& out) const {
  out.assign(LayoutChildren().size(), {});
  ArrangeAxis(0, out);
  ArrangeAxis(1, out);
}

}  // namespace engine
