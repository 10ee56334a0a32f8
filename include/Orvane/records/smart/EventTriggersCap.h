#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// What face-comparison and HFPD events can trigger: for each, all the text inside its element.
struct ORVANE_API EventTriggersCap {
  explicit EventTriggersCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string whiteListFaceContrastTriggerCap;
  std::string blackListFaceContrastTriggerCap;
  std::string faceContrastSuccessTriggerCap;
  std::string faceContrastFailureTriggerCap;
  std::string hfpdTriggerCap;
};

}  // namespace Orvane
