#include "Orvane/records/alert/UlmarAlarmInfoJson.h"

#include "core/JsonReader.h"
#include "records/alert/AccessEvents.h"

namespace Orvane {
namespace {

void ReadHeader(json::Reader root, UlmarAlarmInfoJson& out) {
  root.Read("ipAddress", out.ipAddress)
      .Read("ipv6Address", out.ipv6Address)
      .Read("portNo", out.portNo)
      .Read("protocol", out.protocol)
      .Read("macAddress", out.macAddress)
      .Read("channelID", out.channelID)
      .Read("dateTime", out.dateTime)
      .Read("activePostCount", out.activePostCount)
      .Read("eventType", out.eventType)
      .Read("eventState", out.eventState)
      .Read("eventDescription", out.eventDescription);
  out.present = true;
}

/// Replaces `header` and then reads the event under `key`. Neither one's failure stops the other.
void ReadAlarm(const std::string& text, UlmarAlarmInfoJson& header, const char* key, Where where,
               FunctionRef<void(json::Reader)> readEvent) {
  if (text.empty()) return;
  header = UlmarAlarmInfoJson();
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        json::ReadValue(root.Value(), header, ReadHeader);
        root.Inside(key, readEvent, json::kIfPresent);
      },
      {}, where);
}

}  // namespace

void UlmarAlarmInfoJson::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadHeader);
}

void UlmarCertificateCaptureAlarmInfoJson::Parse(const std::string& text) {
  ReadAlarm(text, header, "CertificateCaptureEvent", Where::current(), [&](json::Reader event) {
    ReadCertificateCapture(event, *this)
        .Read("pictureURL", pictureURL)
        .Read("certificatePicURL", certificatePicURL)
        .Read("contentId", contentId)
        .Read("certificateContentId", certificateContentId)
        .Read("picturesNumber", picturesNumber, json::kIfPresent);
    FinishAccessEvent(event, *this);
  });
}

void UlmarUncertificateCompareAlarmInfoJson::Parse(const std::string& text) {
  ReadAlarm(text, header, "UncertificateCompareEvent", Where::current(), [&](json::Reader event) {
    ReadUncertificateCompare(event, *this)
        .Read("facePicURL", facePicURL)
        .Read("contentId", contentId)
        .Read("picturesNumber", picturesNumber, json::kIfPresent);
    FinishAccessEvent(event, *this);
  });
}

}  // namespace Orvane
