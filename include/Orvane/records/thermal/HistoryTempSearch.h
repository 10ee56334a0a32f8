#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"
#include "Orvane/core/Markup.h"

namespace Orvane {

/// A search for the temperatures that thermometry rules measured from a start time on.
struct ORVANE_API HistoryTempDataSearchCond {
  explicit HistoryTempDataSearchCond(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}
  /// Adds nothing. `ConfigCapXML::SetHistoryTempDataSearchDescriptionXML` gives the body.
  void CreateXmlNodeParser(CMarkupSTL& /*document*/) const {}

  int spareValue1 = 0;
  int id = -1;
  std::string startTime;
  std::vector<int> ruleIdList;
  int spareValue2 = -1;
  int spareValue3 = 0;
};

/// One measured temperature.
struct ORVANE_API TempInfo {
  explicit TempInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string time;
  float tempValue = 0;
};

/// The temperatures that one rule measured.
struct ORVANE_API TempInfoList {
  explicit TempInfoList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<TempInfo> readings;
};

/// A thermometry rule and its temperatures.
struct ORVANE_API ThemometryRuleInfo {
  explicit ThemometryRuleInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int ruleId = 0;
  TempInfoList tempInfoList;
};

/// The rules that a search asked for.
struct ORVANE_API ThemometryRuleInfoList {
  explicit ThemometryRuleInfoList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<ThemometryRuleInfo> rules;
};

/// The temperatures that a search found at once.
struct ORVANE_API HistoryTempSearchResult {
  explicit HistoryTempSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  ThemometryRuleInfoList ruleInfoList;
};

/// A search that the device carries out in the background.
struct ORVANE_API HistoryTempSearchTaskInfo {
  explicit HistoryTempSearchTaskInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string taskID;
};

/// How far a background search has come, and in the end its temperatures.
struct ORVANE_API HistoryTempResultAsync {
  explicit HistoryTempResultAsync(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int progress = 0;
  ThemometryRuleInfoList ruleInfoList;  ///< Read only when `progress` is 100.
};

}  // namespace Orvane
