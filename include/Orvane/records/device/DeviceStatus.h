#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The reading of one temperature sensor.
struct ORVANE_API Temperature {
  explicit Temperature(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string tempSensorDescription;
  float temperature = 0;
};

/// The temperature sensors of a device.
struct ORVANE_API TemperatureList {
  explicit TemperatureList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::vector<Temperature> temperature;
};

/// The speed of a fan.
struct ORVANE_API Fan {
  explicit Fan(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string fanDescription;
  int speed = 0;
};

/// The fans of a device, of which only the first is held.
struct ORVANE_API FanList {
  explicit FanList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  Fan fan;
};

/// The reading of one pressure sensor.
struct ORVANE_API Pressure {
  explicit Pressure(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string pressureSensorDescription;
  int pressure = 0;
};

/// The pressure sensors of a device.
struct ORVANE_API PressureList {
  explicit PressureList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::vector<Pressure> pressure;
};

/// The state of one tamper sensor.
struct ORVANE_API Tamper {
  explicit Tamper(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string tamperSensorDescription;
  bool tamper = false;
};

/// The tamper sensors of a device.
struct ORVANE_API TamperList {
  explicit TamperList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::vector<Tamper> tamper;
};

/// The load of one processor.
struct ORVANE_API CPU {
  explicit CPU(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string cpuDescription;
  int cpuUtilization = 0;
};

/// The processors of a device.
struct ORVANE_API CPUList {
  explicit CPUList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::vector<CPU> cpu;
};

/// The use of one memory.
struct ORVANE_API Memory {
  explicit Memory(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string memoryDescription;
  float memoryUsage = 0;
  float memoryAvailable = 0;
};

/// The memories of a device.
struct ORVANE_API MemoryList {
  explicit MemoryList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::vector<Memory> memory;
};

/// The power drawn over Ethernet from one supply.
struct ORVANE_API POEPower {
  explicit POEPower(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  float usedPower = 0;  ///< Written as "currentPower".
  float fullPower = 0;
  float weekPOECrest = -1;  ///< The week's peak; -1 when not reported.
};

/// The Power over Ethernet supplies of a device.
struct ORVANE_API POEPowerList {
  explicit POEPowerList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::vector<POEPower> poePower;
};

/// The present health of a device.
struct ORVANE_API DeviceStatus {
  explicit DeviceStatus(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  void Parse(const std::string& text);
  xmlNode* CreateXmlNodePtr() const;

  std::string currentDeviceTime;
  int deviceUpTime = 0;
  TemperatureList temperatureList;
  FanList fanList;
  PressureList pressureList;
  TamperList tamperList;
  CPUList cpuList;
  MemoryList memoryList;
  int openFileHandles = 0;
  POEPowerList poePowerList;
};

}  // namespace Orvane
