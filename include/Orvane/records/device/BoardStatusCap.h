#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The range of a module's processor load.
struct ORVANE_API MCU {
  explicit MCU(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement mcuUtilization;
};

/// The ranges of a module's physical memory.
struct ORVANE_API PhysiMem {
  explicit PhysiMem(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement physiMemUsage;
  MinMaxElement physiMemAvailable;
};

/// The ranges of a module's display memory.
struct ORVANE_API DispMem {
  explicit DispMem(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement dispMemUsage;
  MinMaxElement dispMemAvailable;
};

/// The ranges of a module's cache memory.
struct ORVANE_API CacheMem {
  explicit CacheMem(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement cacheMemUsage;
  MinMaxElement cacheMemAvailable;
};

/// What the status of one module of a board can hold.
struct ORVANE_API Module {
  explicit Module(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int id = 0;
  OptElement<std::string> modDescription;
  MCU mcu;
  PhysiMem physiMem;
  DispMem dispMem;
  CacheMem cacheMem;
  MinMaxElement temperature;
};

/// The modules of a board. A copy shares its items with the list it was made from.
struct ORVANE_API ModuleList {
  explicit ModuleList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<std::shared_ptr<Module>> modules;
};

/// What the status of a board's network port can hold.
struct ORVANE_API NetPortStatus {
  explicit NetPortStatus(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement id;
  OptElement<std::string> netPortDescription;
  OptElement<std::string> linkStatus;
  MinMaxElement upSpeed;
  MinMaxElement downSpeed;
};

/// The network ports of a board, of which only the first is held.
struct ORVANE_API NetPortStatusList {
  explicit NetPortStatusList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  NetPortStatus netPortStatus;
};

/// What the status of one board can hold.
struct ORVANE_API BoardStatusCap {
  explicit BoardStatusCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int id = 0;
  OptElement<std::string> isOnline;
  OptElement<std::string> type;
  OptElement<std::string> syncStatus;
  ModuleList moduleList;
  NetPortStatusList netPortStatusList;
};

/// The boards of a device. A copy shares its items with the list it was made from.
struct ORVANE_API BoardStatusCapList {
  explicit BoardStatusCapList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<std::shared_ptr<BoardStatusCap>> boardStatusCap;
};

}  // namespace Orvane
