#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;

// Places its object's active children that have a RectTransform. The layout pass rebuilds
// a group, parents first, when its own rect, its settings or anything of its children it
// reads (position, size, pivot, the sizes their layout elements ask for) changed since
// its last rebuild; a group also tells its own parent group the size it needs. Placed
// children are anchored at the group's upper-left corner.
class LayoutGroup : public UiBehaviour, public ILayoutElement {
  GM_OBJECT(LayoutGroup, UiBehaviour)
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Lays the children out now.
  void Rebuild();
  // Rebuilds when anything it depends on changed; true when it did.
  bool RebuildIfChanged();

  float minWidth() const override { return Input(0).x; }
  float preferredWidth() const override { return Input(0).y; }
  float flexibleWidth() const override { return Input(0).z; }
  float minHeight() const override { return Input(1).x; }
  float preferredHeight() const override { return Input(1).y; }
  float flexibleHeight() const override { return Input(1).z; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  struct Child {
    RectTransform* rect = nullptr;
    std::vector<const ILayoutElement*> elements;
  };
  struct Sizes {
    float min = 0.f, preferred = 0.f, flexible = 0.f;
  };
  // A child's place: x from the group's left edge, y down from its top edge.
  struct Placement {
    Vector2 position{0.f}, size{0.f};
  };

  // The active children with a RectTransform, in sibling order.
  const std::vector<Child>& LayoutChildren() const;
  RectTransform* rectTransform() const;
  // What a child asks for along an axis (0 x, 1 y).
  static Sizes ChildSizes(const Child& c, int axis, bool controlSize, bool forceExpand);
  // The offset of content `required` wide (padding excluded) placed by childAlignment.
  float StartOffset(int axis, float required) const;
  float AlignmentOnAxis(int axis) const;

  // min, preferred and flexible size of the group along an axis.
  virtual Vector3 Input(int axis) const = 0;
  // One placement per layout child, in order.
  virtual void Arrange(std::vector<Placement>& out) const = 0;
  // Mixes the subclass's settings into the change check.
  virtual std::uint64_t SettingsHash() const { return 0; }

 private:
  std::uint64_t Signature() const;
  mutable std::vector<Child> children_;
  mutable std::uint32_t childrenVersion_ = ~0u;
  std::uint64_t built_ = 0;
  bool everBuilt_ = false;
};

// Mixes values into a 64-bit hash for change checks.
std::uint64_t HashMix(std::uint64_t h, std::uint64_t v);
std::uint64_t HashMix(std::uint64_t h, float v);

}  // namespace engine
