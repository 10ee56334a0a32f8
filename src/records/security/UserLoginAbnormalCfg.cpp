#include "Orvane/records/security/UserLoginAbnormalCfg.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {

void UserLoginAbnormalCfg::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.With(json::kIfPresent)
        .Read("enabled", enabled)
        .Read("abnormal", "loginTime", loginTime)
        .Read("abnormal", "ipAddress", ipAddress)
        .Read("abnormal", "failTimes", failTimes);
  });
}

std::string UserLoginAbnormalCfg::Make(UserLoginAbnormalCfg config) const {
  return json::WriteDocument([&](json::Writer root) { root.Write("enabled", config.enabled); });
}

}  // namespace Orvane
