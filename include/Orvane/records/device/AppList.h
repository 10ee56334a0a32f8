#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// An analysis application that is installed on a device.
struct ORVANE_API App {
  explicit App(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  void Parse(const std::string& text);
  std::string Make() const;
  /// A new element, which the caller owns.
  xmlNode* CreateXmlNodePtr() const;

  int id = 0;
  std::string AppID;
  std::string packageName;
  std::string vendor;
  std::string softVersion;
  std::string runStatus;
  std::string licenseInstalled;
  int expirationDateLeft = 0;
  int memory = 0;
  int flash = 0;
  bool bStartedOnce = false;
  std::string appPackageUUID;
  std::string buildTime;
  std::string status;
  float CPU = 0;
  float caculation = 0;  ///< Devices spell it so.
  int intelligentMemory = 0;
  float GFLOPS = 0;
  std::string extendRunStatus;
  int totalEffectiveDays = 0;
  int surplusEffectiveDays = 0;
  int totalAnalysisNum = 0;
  int surplusAnalysisNum = 0;
};

/// The analysis applications of a device. Copies of a list share its applications.
struct ORVANE_API AppList {
  explicit AppList(xmlNode* element = nullptr) { Parse(element); }
  /// Replaces the list, unless the element is empty.
  void Parse(xmlNode* element);
  void Parse(const std::string& text);
  std::string Make() const;
  /// A new element, which the caller owns.
  xmlNode* CreateXmlNodePtr() const;

  std::vector<std::shared_ptr<App>> apps;
};

}  // namespace Orvane
