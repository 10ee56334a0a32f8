#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// What the controller of wireless access points can manage.
struct ORVANE_API AcCapabilities {
  explicit AcCapabilities(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetAcCapabilities(AcCapabilities& out, unsigned int& error, int userId);

  int APMaxNum = 0;
  int terminalMaxNum = 0;
  int APLicensesNum = 0;
  std::string webJumpFormat;
  bool isSupportAPGroup = false;
  bool isSupportAPReboot = false;
  bool isSupportWifiOptimize = false;
  bool isSupportAPUpgrade = false;
  bool isSupportSearchAPGroupBSSPara = false;
};

}  // namespace Orvane
