#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// What a payment terminal offers.
struct ORVANE_API ConsumeTotalCapbility {
  explicit ConsumeTotalCapbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool isSupportTransactionRecordEvent = false;
  bool isSupportModeWeekPlan = false;
  bool isSupportModeHolidayPlan = false;
  bool isSupportModeHolidayGroup = false;
  bool isSupportModePlanTemplate = false;
  bool isSupportModePlan = false;
  bool isSupportClearPlans = false;
  bool isSupportAudio = false;
  bool isSupportAudioCustom = false;
  bool isSupportVerifyMode = false;
  bool isSupportOfflineMode = false;
  bool isSupportOnlineLocalCfg = false;
  bool isSupportDefaultMode = false;
};

}  // namespace Orvane
