#include "Orvane/records/alert/ANPRAlarmInfo.h"

#include "core/XmlReader.h"
#include "records/alert/AlarmTime.h"

namespace Orvane {

void ANPR::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("licensePlate", licensePlate)
      .Read("confidenceLevel", confidenceLevel)
      .Read("plateType", plateType)
      .Read("plateColor", plateColor);
}

bool ANPRAlarmInfo::Parse(const std::string& text) {
  return xml::ReadDocument(text, "EventNotificationAlert", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("ipAddress", ipAddress)
        .Read("protocol", protocol)
        .Read("channelID", channelID)
        .Read("dateTime", dateTime, ReadAlarmTime)
        .Read("ANPR", anpr, xml::kPresentOnHit);
  });
}

}  // namespace Orvane
