#pragma once
#include <string>

#include "core/SingletonSettingsAsset.h"

namespace CorvalleTools::MobileDebugger {

// The log report's mail server, from "MailSettings" in the resources. The account that
// logs in is not here: it comes from the environment or the data folder (engine::MailAccount).
class MailSettings : public CorvalleTools::Core::SingletonSettingsAsset<MailSettings> {
  GM_OBJECT(MailSettings, CorvalleTools::Core::SingletonSettingsAsset<MailSettings>)
 public:
  std::string host;  // empty: no server configured
  int port = 587;
  std::string caFile;  // empty: the system's certificate store
  float timeout = 30.f;  // seconds
};

}  // namespace CorvalleTools::MobileDebugger
