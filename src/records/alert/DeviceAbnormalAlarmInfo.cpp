#include "Orvane/records/alert/DeviceAbnormalAlarmInfo.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadDisk(xmlNode* element, HddInfo& out) {
  xml::Markup(element).Read("id", out.id).Read("diskNumber", out.diskNumber);
}

void ReadReboot(xmlNode* element, AbnormalRebootInfo& out) {
  xml::Markup(element).Read("rebootTime", out.rebootTime).Read("exceptionType", out.exceptionType);
}

}  // namespace

void HddInfo::Parse(const std::string& text) {
  xml::ReadMarkup(text, "HDD", [&](xmlNode* root) { ReadDisk(root, *this); });
}

void AbnormalRebootInfo::Parse(const std::string& text) {
  xml::ReadMarkup(text, "abnormalReboot", [&](xmlNode* root) { ReadReboot(root, *this); });
}

void DeviceAbnormalAlarmInfo::Parse(const std::string& text) {
  xml::ReadMarkup(text, "EventNotificationAlert", [&](xmlNode* root) {
    xml::Markup(root)
        .Read("ipAddress", ipAddress)
        .Read("ipv6Address", ipv6Address)
        .Read("portNo", portNo)
        .Read("protocol", protocol)
        .Read("macAddress", macAddress)
        .Read("dynChannelID", dynChannelID)
        .Read("channelID", channelID)
        .Read("dateTime", dateTime)
        .Read("activePostCount", activePostCount)
        .Read("eventType", eventType)
        .Read("eventState", eventState)
        .Read("eventDescription", eventDescription)
        .Read("channelName", channelName)
        .Read("deviceID", deviceID)
        .Read("diskNo", diskNo)
        .Inside("HDDList", [&](xml::Cursor disks) { disks.Each("HDD", hddList, ReadDisk); })
        .Read("abnormalReboot", abnormalReboot, ReadReboot);
  });
}

}  // namespace Orvane
