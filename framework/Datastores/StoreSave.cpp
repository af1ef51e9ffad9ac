/*
 * Registers the save file's fields and finds entries by scanning for their guid.
 */
#include "framework/Datastores/StoreSave.h"

namespace CorvalleTools::Core {

GM_REGISTER(StoreSave::Data, "CorvalleTools.Core.StoreSave.Data") {
  t.Field("guid", &Data::guid);
  t.Field("value", &Data::value);
}
GM_REGISTER(StoreSave, "CorvalleTools.Core.StoreSave") { t.Field("datas", &StoreSave::datas); }

std::string StoreSave::GetData(const std::string& guid) const {
  for (auto& d : datas)
    if (d.guid == guid) return d.value;
  return {};
}

// Overwrites the first entry with this guid or appends one, so saving an element repeatedly keeps
// a single entry.
void StoreSave::SetData(const std::string& guid, std::string data) {
  for (auto& d : datas)
    if (d.guid == guid) {
      d.value = std::move(data);
      return;
    }
  datas.emplace_back(guid, std::move(data));
}

}  // namespace CorvalleTools::Core
