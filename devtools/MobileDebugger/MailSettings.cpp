#include "devtools/MobileDebugger/MailSettings.h"

#include "core/SingletonSettingsAssetAttribute.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(MailSettings, "CorvalleTools.MobileDebugger.MailSettings") {
  t.Field("host", &MailSettings::host);
  t.Field("port", &MailSettings::port);
  t.Field("caFile", &MailSettings::caFile);
  t.Field("timeout", &MailSettings::timeout);
  t.Attr(CorvalleTools::Core::SingletonSettingsAssetAttribute::kName,
         CorvalleTools::Core::SingletonSettingsAssetAttribute("MailSettings").ToJson());
}

}  // namespace CorvalleTools::MobileDebugger
