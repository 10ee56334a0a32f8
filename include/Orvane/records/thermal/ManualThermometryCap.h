#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The temperatures that can be measured on a point.
struct ORVANE_API ManualPoint {
  explicit ManualPoint(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement tempValue;
};

/// The temperatures that can be measured on a region.
struct ORVANE_API ManualRegion {
  explicit ManualRegion(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement highestTempValue;
  MinMaxElement lowestTempValue;
  MinMaxElement averageTempValue;
  MinMaxElement diffTempValue;
};

/// The temperatures that can be measured along a line.
struct ORVANE_API Line {
  explicit Line(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement highestTempValue;
  MinMaxElement lowestTempValue;
};

/// What a rule for measuring by hand accepts.
struct ORVANE_API ThermometryRule {
  explicit ThermometryRule(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement ruleId;
  bool enabled = false;
  OptElement<std::string> type;
  ManualPoint point;
  ManualRegion region;
  Line line;
};

/// How many rules a channel takes; the first one that it lists describes them all.
struct ORVANE_API ThermometryRegionList {
  explicit ThermometryRegionList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int size = 0;
  ThermometryRule thermometryRule;
};

/// How a user can measure temperatures by hand on a thermal channel.
struct ORVANE_API ManualThermometryCap {
  explicit ManualThermometryCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetManualThermometryAbility(ManualThermometryCap& out, unsigned int& error,
                                          int userId, unsigned int channel);

  bool present = false;
  MinMaxElement id;
  OptElement<std::string> temperatureUnit;
  ThermometryRegionList thermometryRuleList;
};

}  // namespace Orvane
