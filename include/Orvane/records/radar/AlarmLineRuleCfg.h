#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Numbered texts on two levels, for a client's own lists of rules.
struct ORVANE_API StruAlarmLineRule {
  struct Item {
    int id = 0;
    std::string name;
  };

  struct Entry {
    int id = 0;
    std::string name;
    std::vector<Item> items;
  };

  std::vector<Entry> entries;
};

/// A rule that combines two alarm lines.
struct ORVANE_API AlarmLineRuleCfg {
  explicit AlarmLineRuleCfg(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}
  std::string Make() const;

  JsonStatus status;        ///< Never filled.
  int alarmLineRuleNo = 0;  ///< Never sent.
  int alarmLineNo1 = 0;
  int alarmLineNo2 = 0;
  int ruleType = 0;
  int distance = 0;
};

/// Every alarm-line rule of a radar.
struct ORVANE_API allAlarmLineRuleCfg {
  explicit allAlarmLineRuleCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::vector<AlarmLineRuleCfg> RuleList;
};

}  // namespace Orvane
