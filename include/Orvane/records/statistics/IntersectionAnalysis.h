#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A point in the picture of an intersection.
struct ORVANE_API IntersectionAnalysisPoint {
  float x = 0;
  float y = 0;
};

/// One tagged way into or out of an intersection, and where its icon is drawn.
struct ORVANE_API IntersectionAnalysisTagIDInfo {
  std::string ID;
  IntersectionAnalysisPoint Point;
  IntersectionAnalysisPoint iconStartPoint;
  IntersectionAnalysisPoint iconEndPoint;
};

/// The region and the tags of the intersection that a channel analyses.
struct ORVANE_API IntersectionAnalysisConfig {
  explicit IntersectionAnalysisConfig(const std::string& text = "") { Parse(text); }
  /// Replaces each list when the reading comes to it.
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::vector<IntersectionAnalysisPoint> Region;
  std::vector<IntersectionAnalysisTagIDInfo> TagID;
};

/// A search for the traffic at one entrance of an intersection.
struct ORVANE_API IntersectionAnalysisCondition {
  std::string Make() const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResultNumber = 0;
  int maxResults = 0;
  std::string reportType;
  std::string startTime;
  std::string endTime;
  std::string entranceID;
};

/// The traffic from one tag to another.
struct ORVANE_API IntersectionAnalysisData {
  std::string startID;
  std::string endID;
  int PDC = 0;
};

/// One page of the traffic that a search found.
struct ORVANE_API IntersectionAnalysisResult {
  explicit IntersectionAnalysisResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<IntersectionAnalysisData> Data;
};

}  // namespace Orvane
