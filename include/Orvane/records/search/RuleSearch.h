#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A point of the picture, each coordinate from 0 to 1. It is sent in thousandths.
struct ORVANE_API RuleSearchPoint {
  explicit RuleSearchPoint(const std::string& /*ignored*/ = "") {}

  float x = 0;
  float y = 0;
};

/// The rule that a target crosses a line.
struct ORVANE_API RuleSearchTraversePlaneParam {
  explicit RuleSearchTraversePlaneParam(const std::string& /*ignored*/ = "") {}
  xmlNode* CreateXmlNodePtr() const;

  std::vector<RuleSearchPoint> points;  ///< Start and end. Any other number sends no line.
  std::string crossDirection;
  float sensitivity = 0;  ///< 0 is not sent.
  std::string detectionTarget;
};

/// The rule that a target is inside a region.
struct ORVANE_API RuleSearchFieldDetectionParam {
  explicit RuleSearchFieldDetectionParam(const std::string& /*ignored*/ = "") {}
  xmlNode* CreateXmlNodePtr() const;

  std::vector<RuleSearchPoint> points;
  float sensitivity = 0;  ///< 0 is not sent.
  std::string detectionTarget;
};

/// A search of one track for the moments at which a rule holds.
struct ORVANE_API RuleSearchCondition {
  explicit RuleSearchCondition(const std::string& /*ignored*/ = "") {}
  xmlNode* CreateXmlNodePtr() const;

  std::string searchID;
  int maxResults = 0;
  int searchResultPosition = 0;
  int trackID = 0;
  std::string startTime;
  std::string endTime;
  std::string type;  ///< "traversePlaneDetection" or "FieldDetection" picks the rule that is sent.
  RuleSearchTraversePlaneParam traversePlane;
  RuleSearchFieldDetectionParam fieldDetection;
};

/// A span of time in which the rule held.
struct ORVANE_API RuleSearchItem {
  explicit RuleSearchItem(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  std::string startTime;
  std::string endTime;
};

/// One page of what a rule search found.
struct ORVANE_API RuleSearchResult {
  explicit RuleSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string searchID;
  std::string responseStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<RuleSearchItem> items;
};

}  // namespace Orvane
