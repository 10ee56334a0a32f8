#pragma once

// The alarms that devices push over the access protocol Ulmar. A record here is present only when
// it was read to its end.

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Which device raised which alarm and when.
struct ORVANE_API UlmarAlarmInfoJson {
  explicit UlmarAlarmInfoJson(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string ipAddress;
  std::string ipv6Address;
  unsigned int portNo = 0;
  std::string protocol;
  std::string macAddress;
  std::string channelID;
  std::string dateTime;
  unsigned int activePostCount = 0;
  std::string eventType;
  std::string eventState;
  std::string eventDescription;
};

/// Someone has shown an identity card to a reader.
struct ORVANE_API UlmarCertificateCaptureAlarmInfoJson {
  explicit UlmarCertificateCaptureAlarmInfoJson(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  UlmarAlarmInfoJson header;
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
  std::string pictureURL;
  std::string certificatePicURL;
  std::string contentId;
  std::string certificateContentId;
  int picturesNumber = -1;
  int isAbnomalTemperature = 0;  ///< 1 or 0.
};

/// Someone who showed no identity card has been compared with the data of one.
struct ORVANE_API UlmarUncertificateCompareAlarmInfoJson {
  explicit UlmarUncertificateCompareAlarmInfoJson(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  UlmarAlarmInfoJson header;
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
  std::string facePicURL;
  std::string contentId;
  int picturesNumber = -1;
  int isAbnomalTemperature = 0;  ///< 1 or 0.
};

}  // namespace Orvane
