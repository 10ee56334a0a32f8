#include "Orvane/records/alert/SmokeDetectionAlarmInfo.h"

#include "core/XmlReader.h"
#include "records/alert/AlarmTime.h"

namespace Orvane {

bool SmokeAlarmMessage::Parse(const std::string& text) {
  const auto readTask = [&](xml::Cursor task) {
    task.Read("taskID", taskID)
        .Read("taskName", taskName)
        .Read("ruleID", ruleID)
        .Read("ruleCustomName", ruleCustomName);
  };
  return xml::ReadDocument(text, "EventNotificationAlert", [&](xmlNode* root) {
    xml::Children(root)
        .Read("channelID", channelID)
        .Read("dateTime", dateTime, ReadAlarmTime)
        .Read("visibleLightURL", visibleLightURL)
        .Inside("taskInfo", readTask)
        .Read("cameraIndexCode", cameraIndexCode);
  });
}

}  // namespace Orvane
