#pragma once
#include <string>
#include <vector>

#include "core/SaveData.h"

namespace CorvalleTools::Core {

// One save file holding each saveable element's record as JSON text, by guid.
class StoreSave : public SaveData<StoreSave> {
  GM_OBJECT(StoreSave, SaveData<StoreSave>)
 public:
  struct Data {
    GM_RECORD(Data, engine::NoBase)
   public:
    Data() = default;
    Data(std::string g, std::string v) : guid(std::move(g)), value(std::move(v)) {}
    std::string guid;
    std::string value;
  };
  std::vector<Data> datas;

  // "" when no entry has the guid.
  std::string GetData(const std::string& guid) const;
  void SetData(const std::string& guid, std::string data);
};

}  // namespace CorvalleTools::Core
