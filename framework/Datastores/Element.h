#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace CorvalleTools::Core {

// A uniquely identified element of a datastore.
class Element : public engine::Asset {
  GM_OBJECT(Element, engine::Asset)
 public:
  Element();

  std::string guid;  // 36-character text form
  std::string _name = "Unnamed";

  const std::string& Guid() const { return guid; }
  const std::string& Name() const { return _name; }
  bool initialized() const { return initialized_; }

  virtual void Initialize();
  // Now when initialised, else once at Initialize.
  void AfterInitialization(std::function<void()> callback);

  // A new random id, 32 hexadecimal digits in groups 8-4-4-4-12.
  static std::string NewGuid();

 private:
  bool initialized_ = false;
  std::vector<std::function<void()>> onInitialize_;
};

}  // namespace CorvalleTools::Core
