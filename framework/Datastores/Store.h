#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "framework/Datastores/ElementSaveable.h"

namespace CorvalleTools::Core {

class Store : public engine::Asset {
  GM_OBJECT(Store, engine::Asset)
};

// A settings asset holding a list of uniquely identified elements. A concrete store
// registers `elements` as its field.
template <class T>
class StoreOf : public Store {
 public:
  std::vector<engine::Ref<T>> elements;

  const std::vector<engine::Ref<T>>& Elements() const { return elements; }
  T* GetElementByGuid(const std::string& guid) const {
    for (auto& e : elements)
      if (e && e->Guid() == guid) return e.get();
    return nullptr;
  }
  T* GetElementByName(const std::string& name) const {
    for (auto& e : elements)
      if (e && e->Name() == name) return e.get();
    return nullptr;
  }
  virtual void Initialize() {
    for (auto& e : elements)
      if (e) e->Initialize();
  }
};

// A store whose elements keep their state in one save file named `saveName`.
template <class T>
class StoreSaveable : public StoreOf<T> {
 public:
  std::string saveName = Element::NewGuid();

  StoreSave* storeSave() const { return storeSave_.get(); }

  void Initialize() override {
    storeSave_ = SaveData<StoreSave>::Create(saveName);
    storeSave_->Load();
    for (auto& e : this->elements)
      if (e) e->SetStoreSave(storeSave_.get());
    StoreOf<T>::Initialize();
  }
  virtual bool Save() {
    for (auto& e : this->elements)
      if (e) e->Save();
    return storeSave_ && storeSave_->Save();
  }

 private:
  engine::Ref<StoreSave> storeSave_;
};

}  // namespace CorvalleTools::Core
