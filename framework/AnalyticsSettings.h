#pragma once
#include "engine/assets/Asset.h"

namespace CorvalleFramework {

// The analytics options of the framework settings.
class AnalyticsSettings : public engine::Asset {
  GM_OBJECT(AnalyticsSettings, engine::Asset)
 public:
  bool _logEventsSentInEditor = false;
  bool _sendFpsEvents = true;

  bool LogEventsSentInEditor() const { return _logEventsSentInEditor; }
  bool SendFpsEvents() const { return _sendFpsEvents; }
};

}  // namespace CorvalleFramework
