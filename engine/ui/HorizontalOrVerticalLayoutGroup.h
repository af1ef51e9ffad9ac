#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. Along each axis the group either sets
// the children's sizes from what they ask for (control child size) or keeps them; with
// force-expand they also share the room left over. Room nobody takes is placed by
// childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  GM_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
 public:
  float spacing = 0.f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  Vector3 Input(int axis) const override;
  void Arrange(std::vector<Placement>& out) const override;
  std::uint64_t SettingsHash() const override;

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  void ArrangeAxis(int axis, std::vector<Placement>& out) const;
  bool vertical_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  GM_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  GM_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
