#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace CorvalleFramework {

// Classes of the layers above the framework (the level controller, touch input, the menu
// framework, the game's screens) are reached through interfaces they provide here under their
// own class names, so the framework calls them without including them. This is the one way a
// lower layer reaches the screens. A finder returns the live instance, or none.
class Seam {
 public:
  using Finder = std::function<void*()>;
  struct Entry {
    std::type_index type = typeid(void);
    Finder find;
  };

  // Returns what was provided under `name` before.
  template <class I>
  static Entry Provide(std::string_view name, std::function<I*()> find) {
    return Put(name, Entry{typeid(I), find ? Finder([find = std::move(find)]() -> void* { return find(); }) : Finder{}});
  }
  static Entry Put(std::string_view name, Entry entry);

  // The live instance under `name`, or none.
  template <class I>
  static I* Find(std::string_view name) {
    return static_cast<I*>(Get(name, typeid(I)));
  }
  // As Find; when there is none, logs the error "[Framework] No {name}: {step} skipped".
  template <class I>
  static I* Require(std::string_view name, std::string_view step) {
    I* found = Find<I>(name);
    if (!found) Missing(name, step);
    return found;
  }

  static void Missing(std::string_view name, std::string_view step);

 private:
  static void* Get(std::string_view name, std::type_index type);
};

// Provides a finder for the length of a scope (tests), then puts back what was there.
class ScopedSeam {
 public:
  template <class I>
  ScopedSeam(std::string_view name, std::function<I*()> find)
      : name_(name), previous_(Seam::Provide<I>(name, std::move(find))) {}
  // Provides this very instance.
  template <class I>
  ScopedSeam(std::string_view name, I* instance) : ScopedSeam(name, std::function<I*()>([instance] { return instance; })) {}
  ~ScopedSeam() { Seam::Put(name_, std::move(previous_)); }
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;

 private:
  std::string name_;
  Seam::Entry previous_;
};

}  // namespace CorvalleFramework
