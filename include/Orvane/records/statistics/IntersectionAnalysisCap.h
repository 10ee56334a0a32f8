#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// What a channel can tell about the flow of people at an intersection.
struct ORVANE_API IntersectionAnalysisCap {
  explicit IntersectionAnalysisCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  JsonStatus status;
  bool isSupportID = false;
  bool isSupportIDPoint = false;
  bool isSupportIDDirection = false;
  std::vector<std::string> searchReportType;
};

}  // namespace Orvane
