#pragma once

// Listing an alarm host's sub-systems, output modules, zones and sirens page by page. A condition's
// `CreatJsonParser` writes the body for its argument, not for its own record. A result gathers the
// matches of every page that is parsed into it.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The page that a search asks for.
struct ORVANE_API AlarmHostSearchPage {
  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 30;
};

/// The shape of a search that can be narrowed to one device status.
struct ORVANE_API AlarmHostStatusSearch : AlarmHostSearchPage {
  std::string deviceStatus;  ///< Empty for any.
};

/// What the latest page said about a search.
struct ORVANE_API AlarmHostSearchResult {
  JsonStatus jsonStatus;
  std::string responseStatusStrg;
  int numOfMatches = 0;
  int totalMatches = 0;
};

/// A search for sub-systems.
struct ORVANE_API AlarmHostSubSystemSearchConditon : AlarmHostStatusSearch {
  std::string CreatJsonParser(const AlarmHostSubSystemSearchConditon& condition) const;
};

/// One sub-system that a search found.
struct ORVANE_API AlarmHostSubSystemInfo {
  AlarmHostSubSystemInfo() = default;
  explicit AlarmHostSubSystemInfo(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  int id = -1;
  std::string arming;
  bool alarm = false;
  bool enabled = false;
  std::string devIndex;
  std::string devName;
  std::string name;
  bool isAvailable = true;
  bool isSupportSubsysControl = true;
};

/// The sub-systems that a search found.
struct ORVANE_API AlarmHostSubSystemsInfo : AlarmHostSearchResult {
  explicit AlarmHostSubSystemsInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<AlarmHostSubSystemInfo> subSystems;
};

/// A search for output modules.
struct ORVANE_API AlarmHostOutputsModuleSearchConditon : AlarmHostSearchPage {
  std::string CreatJsonParser(const AlarmHostOutputsModuleSearchConditon& condition) const;

  int outputModuleNo = -1;  ///< -1 for any.
  std::string moduleType;   ///< Empty for any.
};

/// One output module that a search found.
struct ORVANE_API AlarmHostOutputsModuleInfo {
  AlarmHostOutputsModuleInfo() = default;
  explicit AlarmHostOutputsModuleInfo(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  int id = -1;
  std::string name;
  std::string status;
  bool tamperEvident = false;
  std::string linkage;
  std::string devIndex;
  std::string devName;
  bool isSupportRelayControl = true;
  bool isAvailable = true;
};

/// The output modules that a search found.
struct ORVANE_API AlarmHostOutputsModulesInfo : AlarmHostSearchResult {
  explicit AlarmHostOutputsModulesInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<AlarmHostOutputsModuleInfo> outputModules;
};

/// A search for zones.
struct ORVANE_API AlarmHostZoneSearchConditon : AlarmHostStatusSearch {
  std::string CreatJsonParser(const AlarmHostZoneSearchConditon& condition) const;
};

/// One zone that a search found.
struct ORVANE_API AlarmHostZoneInfo {
  AlarmHostZoneInfo() = default;
  explicit AlarmHostZoneInfo(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  int id = -1;
  std::string name;
  std::string status;
  bool alarm = false;
  std::string charge;
  std::string devIndex;
  std::string devName;
  bool tamperEvident = false;
  bool shielded = false;
  bool bypassed = false;
  bool armed = false;
  bool isBypassedAvailable = true;
  bool isAvailable = true;
};

/// The zones that a search found.
struct ORVANE_API AlarmHostZonesInfo : AlarmHostSearchResult {
  explicit AlarmHostZonesInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<AlarmHostZoneInfo> zones;
};

/// A search for sirens.
struct ORVANE_API AlarmHostSirenSearchConditon : AlarmHostStatusSearch {
  std::string CreatJsonParser(const AlarmHostSirenSearchConditon& condition) const;
};

/// One siren that a search found.
struct ORVANE_API AlarmHostSirenInfo {
  AlarmHostSirenInfo() = default;
  explicit AlarmHostSirenInfo(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  int id = -1;
  std::string name;
  std::string status;
  bool isAvailable = true;
  std::string devIndex;
  std::string devName;
  bool tamperEvident = false;
  bool isSupportSirenControl = true;
};

/// The sirens that a search found.
struct ORVANE_API AlarmHostSirensInfo : AlarmHostSearchResult {
  explicit AlarmHostSirensInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<AlarmHostSirenInfo> sirens;
};

}  // namespace Orvane
