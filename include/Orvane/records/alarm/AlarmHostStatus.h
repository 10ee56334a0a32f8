#pragma once

// What an alarm host reports about its links, zones, sirens and outputs.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The state of an alarm host's communication links. A number that was not reported is -1.
struct ORVANE_API AlarmHostCommunicationStatus {
  explicit AlarmHostCommunicationStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  std::string wired;
  std::string wifi;
  int wifiSignal = -1;
  std::string mobile;
  int mobileSignal = -1;
  float flow = -1;
  int monFlowLimit = -1;
  std::string cloud;
  std::string wired2;
  JsonStatus jsonStatus;  ///< Not filled by `Parse`.
};

/// The state of one zone.
struct ORVANE_API SecurityCPZoneStatus {
  int id = 0;
  std::string name;
  std::string status;
  bool alarm = false;
  std::string alarmText;  ///< "true" or "false"; empty when not reported.
};

/// The state of an alarm host itself and of its zones.
struct ORVANE_API SecurityCPHostStatus {
  explicit SecurityCPHostStatus(const std::string& text = "") { Parse(text); }
  /// Starts from an empty list.
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  bool tamperEvident = false;
  std::string tamperEvidentText;  ///< "true" or "false"; empty when not reported.
  bool ACConnect = false;
  std::string ACConnectText;  ///< "true" or "false"; empty when not reported.
  std::vector<SecurityCPZoneStatus> zones;
  JsonStatus jsonStatus;  ///< Not filled by `Parse`.
};

/// The state of one siren.
struct ORVANE_API SirenStatus {
  int id = 0;
  std::string seq;
  std::string name;
  std::string status;
  bool tamperEvident = false;
  std::string sirenAttrib;
  std::string charge;
  std::string signal;
};

/// The state of an alarm host's sirens.
struct ORVANE_API AlarmSirenStatus {
  explicit AlarmSirenStatus(const std::string& text = "") { Parse(text); }
  /// Starts from an empty list.
  void Parse(const std::string& text);
  /// A status is never sent, so its body is empty.
  std::string Make() const { return {}; }

  std::vector<SirenStatus> sirens;
  JsonStatus jsonStatus;  ///< Not filled by `Parse`.
};

/// The state of one output of an extension device.
struct ORVANE_API ExDevOutputStatus {
  int id = -1;
  std::string name;
  std::string status;
  bool tamperEvident = false;
  std::string charge;
};

/// The state of the outputs of an alarm host's extension devices.
struct ORVANE_API AlarmHostStatus {
  explicit AlarmHostStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// A status is never sent, so its body is empty.
  std::string Make(int /*ignored*/) const { return {}; }

  std::vector<ExDevOutputStatus> outputs;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
