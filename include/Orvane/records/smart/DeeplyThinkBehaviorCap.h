#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The limits of searching and counting the results of behaviour analysis.
struct ORVANE_API DeeplyThinkBehaviorCap {
  /// The limits of a count.
  struct Count {
    int endTimeMax = 0;
    int endTimeMin = 0;
    int startTimeMax = 0;
    int startTimeMin = 0;
  };

  /// The limits of a search.
  struct Search {
    int endTimeMax = 0;
    int endTimeMin = 0;
    std::vector<std::string> eventTypes;
    int maxResultsMax = 0;
    int maxResultsMin = 0;
    int searchResultPositionMax = 0;
    int searchResultPositionMin = 0;
    int startTimeMax = 0;
    int startTimeMin = 0;
    std::vector<std::string> dataSource;
  };

  /// The limits of a report on one rule of a task.
  struct Statistics {
    int endTimeMax = 0;
    int endTimeMin = 0;
    std::vector<std::string> reportType;
    int ruleIDMax = 0;
    int ruleIDMin = 0;
    int startTimeMax = 0;
    int startTimeMin = 0;
    int taskIDMax = 0;
    int taskIDMin = 0;
  };

  explicit DeeplyThinkBehaviorCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  Count countByTask;
  Count countByTime;
  Search searchCap;
  Statistics situationStatistics;
  Count countByEventType;
  JsonStatus status;
};

/// Whether the results of situation analysis can be asked for.
struct ORVANE_API SituationAnalysisCap {
  explicit SituationAnalysisCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  bool isSupportAnalysisResult = false;
};

}  // namespace Orvane
