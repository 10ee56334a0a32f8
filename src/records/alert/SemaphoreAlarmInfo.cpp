#include "Orvane/records/alert/SemaphoreAlarmInfo.h"

#include "records/alert/MarkupAlert.h"

namespace Orvane {

void SemaphoreAlarmInfo::Parse(const std::string& text) {
  ReadMarkupAlert(text, [&](xml::Cursor alert) {
    alert.Read("ipAddress", ipAddress)
        .Read("ipv6Address", ipv6Address)
        .Read("portNo", portNo)
        .Read("protocol", protocol)
        .Read("macAddress", macAddress)
        .Read("channelID", channelID)
        .Read("dateTime", dateTime)
        .Read("activePostCount", activePostCount)
        .Read("eventType", eventType)
        .Read("eventState", eventState)
        .Read("eventDescription", eventDescription)
        .Read("inputIOPortID", inputIOPortID)
        .Read("channelName", channelName);
  });
}

}  // namespace Orvane
