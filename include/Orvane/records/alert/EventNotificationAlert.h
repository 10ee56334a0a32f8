#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// An event that an alarm host reports.
struct ORVANE_API PanelEvent {
  explicit PanelEvent(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int cidcode = 0;
  std::string name;
  std::string trigger;
  std::string upload;
  std::string account;
  int type = 0;
  std::string user;
  std::string keypad;
  std::string system;
  std::string zone;
  std::string repeater;
  std::string siren;
  std::string outputs;
  int spareNumber = -1;  ///< For the client's own use.
};

/// The state of a zone.
struct ORVANE_API ZoneStatus {
  explicit ZoneStatus(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  int status = 0;
  int remember = 0;
  int charge = 0;
};

/// The state of a sub-system.
struct ORVANE_API PanelSubSystemStatus {
  explicit PanelSubSystemStatus(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  int status = 0;
};

/// The state and the charge of something that an alarm host drives.
struct ORVANE_API PanelPeripheralStatus {
  explicit PanelPeripheralStatus(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  int status = 0;
  int charge = 0;
};

/// The state of an output.
struct ORVANE_API OutputsStatus : PanelPeripheralStatus {
  using PanelPeripheralStatus::PanelPeripheralStatus;
};

/// The state of a siren.
struct ORVANE_API SirensStatus : PanelPeripheralStatus {
  using PanelPeripheralStatus::PanelPeripheralStatus;
};

/// The state of a battery.
struct ORVANE_API BatteryStatus {
  explicit BatteryStatus(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  float value = 0;
};

/// The state of an alarm host's connections.
struct ORVANE_API CommunicationStatus {
  explicit CommunicationStatus(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int wiredNet = 0;
  int wifiStatus = 0;
  int wifiSignal = 0;
  int wirelessNet = 0;
  float flow = 0;
  int cloud = 0;
};

/// The state of an alarm host.
struct ORVANE_API AlarmPanelStatus {
  explicit AlarmPanelStatus(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  ZoneStatus zone;
  PanelSubSystemStatus system;
  OutputsStatus outputs;
  SirensStatus siren;
  BatteryStatus battery;
  CommunicationStatus communication;
};

/// What an alarm host pushes as XML: an event or its state, as `eventType` tells.
struct ORVANE_API EventNotificationAlert {
  explicit EventNotificationAlert(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string eventType;
  int spareNumber = -1;  ///< For the client's own use.
  std::string eventDescription;
  AlarmPanelStatus panelStatus;
  PanelEvent panelEvent;
};

}  // namespace Orvane
