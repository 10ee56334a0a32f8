#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The attributes of a face that counts can be broken down by, and the values of each.
struct ORVANE_API FaceAttributeCap {
  explicit FaceAttributeCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool isSupportFaceExpression = false;
  bool isSupportGender = false;
  bool isSupportMask = false;
  bool isSupportAgeGroup = false;
  bool isSupportGlass = false;
  std::vector<std::string> faceExpression;
  std::vector<std::string> gender;
  std::vector<std::string> mask;
  std::vector<std::string> ageGroup;
  std::vector<std::string> glass;
};

/// What a query for counting statistics may ask.
struct ORVANE_API PeopleCountingAnalysisCap {
  explicit PeopleCountingAnalysisCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< `regionsID` alone does not set it.
  bool isSupportChild = false;
  FaceAttributeCap faceAttribute;
  OptElement<int> regionsID;
  std::vector<std::string> statisticType;
  std::vector<std::string> minTimeInterval;
};

}  // namespace Orvane
