#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Model.h"

namespace Orvane::SystemMaintenance::WorkStatus {

/// The reading of one temperature sensor.
struct ORVANE_API Temperature : protocol::Model {
  explicit Temperature(cJSON* object = nullptr) { Parse(object); }

  std::string tempSensorDescription;
  int temperature = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The speed of one fan.
struct ORVANE_API Fan : protocol::Model {
  explicit Fan(cJSON* object = nullptr) { Parse(object); }

  std::string fanDescription;
  int speed = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The load of one processor.
struct ORVANE_API CPU : protocol::Model {
  explicit CPU(cJSON* object = nullptr) { Parse(object); }

  std::string cpuDescription;
  int cpuUtilization = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The use of one memory.
struct ORVANE_API Memory : protocol::Model {
  explicit Memory(cJSON* object = nullptr) { Parse(object); }

  std::string memoryDescription;
  float memoryUsage = 0;
  float memoryAvailable = 0;
  int flashErasureTimes = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The state of one thermoelectric cooler.
struct ORVANE_API TEC : protocol::Model {
  explicit TEC(cJSON* object = nullptr) { Parse(object); }

  int id = 0;
  std::string state;
  int temperature = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The wear of the infrared cut filter. Devices say "sports" for movement.
struct ORVANE_API ICRInfo : protocol::Model {
  explicit ICRInfo(cJSON* object = nullptr) { Parse(object); }

  int switchingTimes = 0;
  int sportsTotalStep = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The wear of a lens motor.
struct ORVANE_API LensMotorStatusInfo : protocol::Model {
  explicit LensMotorStatusInfo(cJSON* object = nullptr) { Parse(object); }

  int sportsReverseNumber = 0;
  int sportsTotalStep = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The wear of the zoom motor.
struct ORVANE_API ZoomMotorStatusInfo : LensMotorStatusInfo {
  using LensMotorStatusInfo::LensMotorStatusInfo;
};

/// The wear of the focus motor.
struct ORVANE_API FocusMotorStatusInfo : LensMotorStatusInfo {
  using LensMotorStatusInfo::LensMotorStatusInfo;
};

/// The wear of the pan-tilt motor, in turns.
struct ORVANE_API PTMotorStatusInfo : protocol::Model {
  explicit PTMotorStatusInfo(cJSON* object = nullptr) { Parse(object); }

  int horizontalRotationCircle = 0;
  int verticalDirectionRotationCircle = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The wear of the SD card.
struct ORVANE_API SDCardStatusInfo : protocol::Model {
  explicit SDCardStatusInfo(cJSON* object = nullptr) { Parse(object); }

  int videoRewritingTimes = 0;
  int snapshotRewritingTimes = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The work status of a device. A text named after a component is the state of that component.
struct ORVANE_API CurrentDeviceTimeData : protocol::Model {
  explicit CurrentDeviceTimeData(cJSON* object = nullptr) { Parse(object); }

  std::string currentDeviceTime;
  int deviceUpTime = 0;
  std::string shutdownTime;
  std::vector<Temperature> temperatureList;
  std::vector<Fan> fanList;
  std::vector<CPU> cpuList;
  std::vector<Memory> memoryList;
  int openFileHandles = 0;
  std::vector<TEC> tecList;
  std::string hearter;  ///< The heater; devices spell the key this way.
  std::string supplyVoltage;
  std::string wiper;
  std::string supplementLight;
  std::string gps;
  std::string compass;
  std::string watchdog;
  std::string microphone;
  std::string loudspeaker;
  int batteryPercentage = 0;
  int mainboardTemperature = 0;
  std::string doorLock;
  std::string magneticDoor;
  std::string channelController;
  std::string localController;
  std::string dropArm;
  std::string antiDismantle;
  std::string motor;
  std::string syncWestern;
  std::string thermometryModule;
  std::string cardReaderOnline;
  int previewConnectNum = 0;
  int guardConnectNum = 0;
  std::string sdCard;
  ICRInfo icrInfo;
  ZoomMotorStatusInfo zoomMotorStatusInfo;
  FocusMotorStatusInfo focusMotorStatusInfo;
  PTMotorStatusInfo ptMotorStatusInfo;
  SDCardStatusInfo sdCardStatusInfo;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::SystemMaintenance::WorkStatus
