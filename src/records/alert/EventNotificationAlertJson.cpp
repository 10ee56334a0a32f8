#include "Orvane/records/alert/EventNotificationAlertJson.h"

#include "core/JsonReader.h"
#include "records/alert/AccessEvents.h"

namespace Orvane {
namespace {

void ReadRule(json::Reader rule, CIDAlarmLineRule& out) {
  rule.Read("id", out.id)
      .Read("alarmLineNo1", out.alarmLineNo1)
      .Read("alarmLineNo2", out.alarmLineNo2)
      .Read("ruleType", out.ruleType);
}

void ReadCidEvent(json::Reader event, CIDEventJson& out) {
  const auto addCamera = [&](json::Reader item) {
    CIDLinkageCamera camera;
    item.With(json::kIfPresent)
        .Read("id", camera.id)
        .Read("ip", camera.ip)
        .Read("port", camera.port)
        .Read("channel", camera.channel);
    if (camera.id != 0) out.cameraList.push_back(std::move(camera));
  };
  event.Read("code", out.code)
      .Read("name", out.name)
      .Read("type", out.type)
      .Read("trigger", out.trigger)
      .Read("upload", out.upload)
      .Read("centerAccount", out.centerAccount);
  event.With(json::kIfPresent)
      .Read("keypad", out.keypad)
      .Read("cardReader", out.cardReader)
      .Read("system", out.system)
      .Read("zone", out.zone)
      .Read("repeater", out.repeater)
      .Read("siren", out.siren)
      .Read("outputModule", out.outputModule)
      .VisitEach("CameraList", addCamera, json::kIfArray)
      .VisitEach("NVRList", addCamera, json::kIfArray)
      .Read("AlarmRule", out.alarmRule, ReadRule)
      .Read("alarmLineNo", out.alarmLineNo)
      .Read("userName", out.userName)
      .Read("zoneCompatible", out.zoneCompatible)
      .Read("ipcChannel", out.ipcChannel)
      .Read("cardType", out.cardType)
      .Read("alarmCenterNo", out.alarmCenterNo)
      .Read("extensionModule", out.extensionModule)
      .Read("remoteCtrl", out.remoteCtrl)
      .Read("subDeviceID", out.subDeviceID)
      .Read("triggerDeviceName", out.triggerDeviceName)
      .Read("netID", out.netID)
      .Read("targetID", out.targetID)
      .Read("shipID", out.shipID)
      .Read("speed", out.speed)
      .Read("sog", out.sog)
      .Read("cog", out.cog)
      .Read("Coordinate", "angle", out.angle)
      .Read("Coordinate", "distance", out.distance)
      .Read("GPSInfo", "longitude", out.longitude)
      .Read("GPSInfo", "latitude", out.latitude)
      .Read("targetType", out.targetType);
  out.present = true;
}

void ReadCaptureEvent(json::Reader event, CertificateCaptureEventJson& out) {
  ReadCertificateCapture(event, out);
  FinishAccessEvent(event, out);
}

void ReadControllerEvent(json::Reader event, AccessControllerEventJson& out) {
  event.Read("deviceName", out.deviceName)
      .Read("majorEventType", out.majorEventType)
      .Read("subEventType", out.subEventType)
      .Read("cardNo", out.cardNo);
  out.present = true;
}

void ReadCompareEvent(json::Reader event, UncertificateCompareEventJson& out) {
  ReadUncertificateCompare(event, out);
  FinishAccessEvent(event, out);
}

void ReadNotification(json::Reader root, EventNotificationAlertJson& out) {
  root.Read("ipAddress", out.ipAddress)
      .Read("dateTime", out.dateTime)
      .Read("eventType", out.eventType)
      .Read("eventDescription", out.eventDescription)
      .Read("deviceID", out.deviceID)
      .Read("eventState", out.eventState);

  const json::Reader events = root.With(json::kIfPresent);
  if (out.eventType == "cidEvent") {
    events.Read("CIDEvent", out.cidEvent, ReadCidEvent);
  } else if (out.eventType == "CertificateCaptureEvent") {
    events.Read("CertificateCaptureEvent", out.certificateCaptureEvent, ReadCaptureEvent);
  } else if (out.eventType == "AccessControllerEvent") {
    events.Read("AccessControllerEvent", out.accessControllerEvent, ReadControllerEvent);
  } else if (out.eventType == "UncertificateCompareEvent") {
    events.Read("UncertificateCompareEvent", out.uncertificateCompareEvent, ReadCompareEvent);
  }
  out.present = true;
}

}  // namespace

void CIDAlarmLineRule::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadRule, json::kStopAtNullRoot);
}

void CIDEventJson::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadCidEvent, json::kStopAtNullRoot);
}

void CertificateCaptureEventJson::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadCaptureEvent, json::kStopAtNullRoot);
}

void AccessControllerEventJson::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadControllerEvent, json::kStopAtNullRoot);
}

void UncertificateCompareEventJson::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadCompareEvent, json::kStopAtNullRoot);
}

void EventNotificationAlertJson::Parse(const std::string& text) {
  json::ReadReply(
      text, status, [&](json::Reader root) { ReadNotification(root, *this); },
      json::kEmptyKeepsStatus);
}

}  // namespace Orvane
