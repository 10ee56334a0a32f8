#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"
#include "Orvane/records/ai/AlarmRegionPoint.h"

namespace Orvane {

/// A request for an analysis task on the AI open platform.
struct ORVANE_API AIOPTask {
  explicit AIOPTask(const std::string& /*ignored*/ = "") {}
  /// The body with the rule for each of `urls`.
  std::string Make() const;
  /// The body for `task` with one rule that names no address, and without one for rule kind 4.
  /// Only `alarmTargetOverlay` is this record's.
  std::string CreatJsonParser(const AIOPTask& task) const;
  /// A detection rule for the models and the region of `task`.
  std::string CreatAIRuleJsonParser(const AIOPTask& task) const;
  /// Reads only the status.
  void Parse(const std::string& text);

  std::string taskID;
  int engine = -1;
  /// 4 and 6: `targetType` within `regionPoints`. 7: comparison with `libIndexes`. 8 and 9: the
  /// ratio of targets in the whole picture. Any other kind has no rule.
  int ruleKind = -1;
  std::string pictureType = "binary";
  std::vector<std::string> reservedList;
  std::vector<AlarmRegionPoint> regionPoints;
  std::vector<std::string> modelIds;
  int maxCmpNum = 15;
  int topN = 5;
  std::vector<std::string> libIndexes;
  int targetType = -1;
  bool alarmTargetOverlay = false;
  std::vector<std::string> urls;
  std::string taskSource;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
