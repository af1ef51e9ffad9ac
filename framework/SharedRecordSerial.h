#pragma once
#include <memory>

#include "engine/reflect/Serial.h"

namespace engine {

// Records shared by several holders (roster entries seen by the roster, its events and the
// squad): written like the record itself, null for none; read into a new record.
template <ReflectedRecord T>
struct Serial<std::shared_ptr<T>> {
  static constexpr FieldKind kind = FieldKind::Record;
  static Json Write(const std::shared_ptr<T>& v) { return v ? Serial<T>::Write(*v) : Json(nullptr); }
  static void Read(std::shared_ptr<T>& v, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    auto fresh = v ? std::make_shared<T>(*v) : std::make_shared<T>();
    Serial<T>::Read(*fresh, j, ctx);
    v = std::move(fresh);
  }
  static void Copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, const CopyContext&) {
    d = s ? std::make_shared<T>(*s) : nullptr;
  }
};

}  // namespace engine
