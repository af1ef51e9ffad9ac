// The remote-config file: read by the recording analytics backend, applied to the remotely
// configured fields by the remote-config master, then used as the shops use it.
#include "JsonMutator.h"
#include "FuzzFixture.h"
#include "_Game/Shops/ShopPrices.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/services/analytics/RecordingAnalytics.h"
#include "framework/RemoteConfigs/RemoteConfigAttribute.h"
#include "framework/RemoteConfigs/RemoteConfigMaster.h"

namespace {

// The remotely configured statics as the program started, put back after every input.
struct Defaults {
  std::vector<std::pair<const engine::FieldInfo*, engine::Json>> values;
  Defaults() {
    for (const engine::TypeInfo* type : engine::TypeRegistry::All())
      for (const engine::FieldInfo& f : type->fields)
        if (f.isStatic && f.FindAttribute(CorvalleTools::RemoteConfigs::RemoteConfigAttribute::kName))
          values.emplace_back(&f, f.toJson(nullptr));
  }
  void Restore() const {
    for (const auto& [field, value] : values) {
      engine::ReadContext ctx;
      field->fromJson(nullptr, value, ctx);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Defaults defaults;
  fuzz::ResetDataDir();
  fuzz::WriteBytes(fuzz::DataDir() / engine::RecordingAnalytics::kConfigFile, data, size);
  {
    engine::Engine eng;
    auto& sdk = static_cast<engine::RecordingAnalytics&>(engine::AnalyticsSdk::Current());
    auto* master = engine::GameObject::Create("RemoteConfigMaster")
                       ->AddComponent<CorvalleTools::RemoteConfigs::RemoteConfigMaster>();
    master->Initialize();
    sdk.PublishNow();
    fuzz::Check(master->isRemoteConfigFetched(), "the remote values are applied once published");
    for (int base : {0, 1, 200, 900, 2000000000}) (void)Gravelmarch::ShopPrices::Apply(base);
  }
  defaults.Restore();
  return 0;
}
