#pragma once

// The events that alarm hosts and access terminals push as JSON. A record here is present only when
// it was read to its end.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// In place of a number that a CID event did not report.
inline constexpr int kCidUnreported = 65535;

/// A camera, or a recorder's channel, that is linked to a CID event.
struct ORVANE_API CIDLinkageCamera {
  int id = -1;
  std::string ip;
  int channel = -1;
  int port = -1;
};

/// The rule on alarm lines that raised a CID event.
struct ORVANE_API CIDAlarmLineRule {
  CIDAlarmLineRule() = default;
  explicit CIDAlarmLineRule(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  int id = kCidUnreported;
  int alarmLineNo1 = kCidUnreported;
  int alarmLineNo2 = kCidUnreported;
  int ruleType = kCidUnreported;
};

/// An alarm host's report: its code, the parts involved and the target seen.
struct ORVANE_API CIDEventJson {
  CIDEventJson() = default;
  explicit CIDEventJson(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  bool present = false;
  int code = 0;
  std::string name;
  std::string trigger;
  std::string upload;
  std::string centerAccount;
  std::string type;
  std::string userName;
  std::string cardType;
  int keypad = kCidUnreported;
  int system = kCidUnreported;
  int zone = kCidUnreported;
  int repeater = kCidUnreported;
  int siren = kCidUnreported;
  int outputModule = kCidUnreported;
  bool zoneCompatible = false;
  int ipcChannel = kCidUnreported;
  int cardReader = kCidUnreported;
  int alarmCenterNo = kCidUnreported;
  std::vector<CIDLinkageCamera> cameraList;  ///< The cameras, then the recorders.
  CIDAlarmLineRule alarmRule;
  int alarmLineNo = kCidUnreported;
  int extensionModule = kCidUnreported;
  int remoteCtrl = kCidUnreported;
  std::string subDeviceID;
  std::string triggerDeviceName;
  int netID = kCidUnreported;
  int targetID = kCidUnreported;
  int shipID = kCidUnreported;
  float speed = 0;
  float sog = -1;          ///< The speed over ground, or -1.
  float cog = -1;          ///< The course over ground, or -1.
  float angle = -1;        ///< -1 unless reported.
  float distance = -1;     ///< -1 unless reported.
  float longitude = -181;  ///< -181 unless reported.
  float latitude = -91;    ///< -91 unless reported.
  std::string targetType;
};

/// Someone has shown an identity card to a reader.
struct ORVANE_API CertificateCaptureEventJson {
  CertificateCaptureEventJson() = default;
  explicit CertificateCaptureEventJson(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  bool present = false;
  std::string deviceName;
  int majorEventType = -1;
  int subEventType = -1;
  int cardReaderNo = -1;
  int doorNo = -1;
  int deviceNo = -1;
  int serialNo = -1;
  bool currentEvent = false;
  int frontSerialNo = -1;
  std::string thermometryUnit;
  float currTemperature = 255;  ///< 255 unless measured.
  std::string mask;
  int isAbnomalTemperature = 0;  ///< 1 or 0.
};

/// An event of an access controller, and the card that was used.
struct ORVANE_API AccessControllerEventJson {
  AccessControllerEventJson() = default;
  explicit AccessControllerEventJson(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  bool present = false;
  std::string deviceName;
  int majorEventType = 0;
  int subEventType = 0;
  std::string cardNo;
};

/// Someone who showed no identity card has been compared with the data of one.
struct ORVANE_API UncertificateCompareEventJson {
  UncertificateCompareEventJson() = default;
  explicit UncertificateCompareEventJson(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  bool present = false;
  std::string name;
  std::string idCardNo;
  int serialNo = -1;
  int frontSerialNo = -1;
  std::string thermometryUnit;
  float currTemperature = 255;  ///< 255 unless measured.
  std::string mask;
  int similarity = -1;
  std::string result;
  std::string reason;
  int isAbnomalTemperature = 0;  ///< 1 or 0.
};

/// Which device raised which event and when. `eventType` tells which event, if any, is read.
struct ORVANE_API EventNotificationAlertJson {
  explicit EventNotificationAlertJson(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string ipAddress;
  std::string dateTime;
  std::string eventType;
  std::string eventDescription;
  std::string deviceID;
  std::string eventState;
  CIDEventJson cidEvent;
  CertificateCaptureEventJson certificateCaptureEvent;
  AccessControllerEventJson accessControllerEvent;
  UncertificateCompareEventJson uncertificateCompareEvent;
  JsonStatus status;
};

}  // namespace Orvane
