#pragma once
#include <memory>

#include "engine/core/Debug.h"
#include "engine/object/Ref.h"
#include "engine/reflect/JsonParse.h"
#include "engine/reflect/Serial.h"
#include "framework/Datastores/Element.h"
#include "framework/Datastores/StoreSave.h"

namespace CorvalleTools::Core {

// An element that keeps its state in its store's save file.
class ElementSaveable : public Element {
  GM_OBJECT(ElementSaveable, Element)
 public:
  void SetStoreSave(StoreSave* save) { storeSave = save; }
  virtual void Save() {}

 protected:
  engine::Ref<StoreSave> storeSave;
};

// Base of the records that saveable elements write.
struct ElementSave {
  GM_RECORD(ElementSave, engine::NoBase)
};

// T is the element's record (deriving from ElementSave, registered).
template <class T>
class ElementSaveableOf : public ElementSaveable {
 public:
  // Reads this element's entry; a missing or unreadable one is passed as none.
  void Initialize() override {
    std::unique_ptr<T> record;
    std::string text = storeSave ? storeSave->GetData(guid) : std::string();
    if (!text.empty()) {
      try {
        auto parsed = std::make_unique<T>();
        engine::FromJson(*parsed, engine::ParseJson(text, "element " + guid), "element " + guid);
        record = std::move(parsed);
      } catch (const std::exception& e) {
        engine::Debug::LogError("Stored element " + guid + " could not be read: " + e.what());
      }
    }
    FromElementSave(record.get());
    Element::Initialize();
  }
  void Save() override {
    if (storeSave) storeSave->SetData(guid, engine::ToJson(ToElementSave()).dump());
  }
  virtual void FromElementSave(const T* save) = 0;
  virtual T ToElementSave() const = 0;
};

}  // namespace CorvalleTools::Core
