#pragma once

#include <string>
#include <vector>

#include "Orvane/records/ai/DataCenterTask.h"

namespace Orvane {

/// A request for the detail of one AI task of an analysis server.
struct ORVANE_API DataCenterAITaskInfoCondition {
  std::string Make() const;

  std::string taskID;
};

/// The sources that one AI task analyses, each with its rules and its smart stream.
struct ORVANE_API DataCenterAITaskInfoResult {
  void Parse(const std::string& text);

  std::string taskID;
  std::string taskName;
  std::string streamSourceType;
  std::string reservedText;
  /// A smart stream that belongs to none of the sources is listed as one of its own.
  std::vector<DataCenterAITaskRuleInfo> sourceList;
};

}  // namespace Orvane
