/*
 * Collects the static fields marked as remotely configurable and keeps them up to date from the
 * analytics service. Initialize builds the list, applies the values stored on the device, then
 * applies the remote ones if they are ready and subscribes for later updates. Apply sets the
 * fields, reports them as events, and then calls the registered methods and the waiting actions.
 */
#include "framework/RemoteConfigs/RemoteConfigMaster.h"

#include <algorithm>
#include <map>

#include "core/ScriptingSymbolAttribute.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/analytics/AnalyticsSdk.h"
#include "framework/RemoteConfigs/RemoteConfigAttribute.h"

namespace CorvalleTools::RemoteConfigs {

namespace {
std::map<std::string, void (*)()>& Methods() {
  // A local static is built on first use, so static initialisers in other source files can
  // register whatever order they run in.
  static std::map<std::string, void (*)()> m;
  return m;
}
}  // namespace

bool OnRemoteConfigsUpdatedAttribute::Register(std::string fullName, void (*method)()) {
  // Registering a name again replaces the earlier method.
  Methods()[std::move(fullName)] = method;
  return true;
}

std::vector<OnRemoteConfigsUpdatedAttribute::Entry> OnRemoteConfigsUpdatedAttribute::All() {
  std::vector<Entry> out;
  for (auto& [name, fn] : Methods()) out.push_back({name, fn});
  return out;
}

GM_REGISTER(RemoteConfigMaster, "CorvalleTools.RemoteConfigs.RemoteConfigMaster") {
  t.Field("initializeAtStart", &RemoteConfigMaster::initializeAtStart);
  t.Field("backend", &RemoteConfigMaster::backend);
  t.Field("debugRemoteConfigs", &RemoteConfigMaster::debugRemoteConfigs);
  t.Attr(Core::ScriptingSymbolAttribute::kName, Core::ScriptingSymbolAttribute("EASYREMOTECONFIG").ToJson());
}

void RemoteConfigMaster::Start() {
  if (initializeAtStart) Initialize();
}

void RemoteConfigMaster::OnDestroy() {
  if (updatedToken_) engine::AnalyticsSdk::Current().RemoteConfigsUpdated().Unsubscribe(updatedToken_);
  Singleton<RemoteConfigMaster>::OnDestroy();
}

void RemoteConfigMaster::Register() {
  // Both lists are rebuilt from scratch, so calling Initialize again adds no duplicates.
  remoteConfigs_.clear();
  onRemoteConfigsUpdateds_.clear();
  auto types = engine::TypeRegistry::All();
  // Sorting by full name makes the order of entries, and so of applying, independent of
  // registration order.
  std::sort(types.begin(), types.end(), [](auto* a, auto* b) { return a->fullName < b->fullName; });
  for (const engine::TypeInfo* type : types)
    for (const engine::FieldInfo& f : type->fields) {
      if (!f.isStatic) continue;
      const engine::FieldAttribute* a = f.FindAttribute(RemoteConfigAttribute::kName);
      if (!a || !a->args.is_object()) continue;
      // An attribute without a key falls back to the field's name.
      remoteConfigs_.emplace_back(a->args.value("key", f.name), a->args.value("description", ""), f,
                                  RemoteConfig::CurrentText(f));
    }
  for (auto& e : OnRemoteConfigsUpdatedAttribute::All())
    if (e.method) onRemoteConfigsUpdateds_.push_back(e.method);
}

void RemoteConfigMaster::Initialize() {
  Register();
  // Stored values come first, so they hold until remote ones arrive and are replaced by them.
  for (auto& c : remoteConfigs_) c.ResetToPlayerPrefValue();
  engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Current();
  if (sdk.IsRemoteConfigsReady()) Apply();
  // Dropping the earlier subscription keeps a repeated Initialize from applying each update twice.
  if (updatedToken_) sdk.RemoteConfigsUpdated().Unsubscribe(updatedToken_);
  // The callback holds a Ref, so an update after this object's destruction does nothing.
  engine::Ref<RemoteConfigMaster> self(this);
  updatedToken_ = sdk.RemoteConfigsUpdated().Subscribe([self] {
    if (self) self->Apply();
  });
}

void RemoteConfigMaster::Apply() {
  engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Current();
  for (auto& c : remoteConfigs_) {
    // The current value goes along as the fallback for a key the service does not have. The event
    // below reads Value() afterwards and so reports the old value if the new one was refused.
    c.SetValue(sdk.GetRemoteConfigsValueAsString(c.Key(), c.Value()));
    sdk.NewDesignEvent("RemoteConfig:RemoteConfigs:" + c.Key() + ":" + c.Value());
  }
  sdk.NewDesignEvent("RemoteConfig:ABTesting:" + sdk.GetABTestingId() + ":" + sdk.GetABTestingVariantId());
  // Called once all fields are set, so no method sees a mix of old and new values.
  for (auto* m : onRemoteConfigsUpdateds_) m();
  fetched_ = true;
  // Waiting actions run once, unlike the methods above. The list is moved out first, and fetched_
  // is already true, so an action that calls WhenRemoteConfigFetched runs its own action at once
  // without touching this loop.
  auto pending = std::move(whenRemoteConfigFetched_);
  whenRemoteConfigFetched_.clear();
  for (auto& action : pending)
    if (action) action();
}

void RemoteConfigMaster::WhenRemoteConfigFetched(std::function<void()> action) {
  if (fetched_) {
    if (action) action();
    return;
  }
  whenRemoteConfigFetched_.push_back(std::move(action));
}

}  // namespace CorvalleTools::RemoteConfigs
