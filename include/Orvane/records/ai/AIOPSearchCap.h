#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The features of the AI open platform that a device offers.
struct ORVANE_API AIOPSearchCap {
  explicit AIOPSearchCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool getAIOPSearchCapability(AIOPSearchCap& out, unsigned int& error, int userId);

  bool reservedFlag = false;
  bool isSupportAIIntelligentSearch = false;
  bool isSupportAIPictureUpLoad = false;
  bool isSupportPictureTask = false;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
