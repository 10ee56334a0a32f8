#pragma once

// Where a client finds the rules, targets and sounds in an AI alarm. Texts are kept unchanged.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// Where an alarm describes one kind of target.
struct ORVANE_API AIOPAlarmConfigTargetInfo {
  /// Always true.
  bool Parse(xmlNode* first);

  std::string reservedText;
  int targetType = 0;
  std::string targetNode;
  std::string targetIdNode;
  std::string targetModelNode;
  std::string targetTypeNode;
  std::string cmpInfoNode;
  std::string childRuleNode;
  std::string ruleIDNode;
};

/// Where an alarm describes the sub-rule of a combined rule.
struct ORVANE_API AIOPAlarmCombineConfigEventInfo {
  /// Always false, which is no failure.
  bool Parse(xmlNode* first);

  std::string ruleNode;
  std::string ruleidNode;
  std::string rulenameNode;
  int ruletype = 0;
  std::vector<AIOPAlarmConfigTargetInfo> targets;
};

/// Where an alarm describes one type of rule.
struct ORVANE_API AIOPAlarmConfigEventInfo {
  /// Always true.
  bool Parse(xmlNode* first);

  std::string ruleNode;
  std::string ruleidNode;
  std::string rulenameNode;
  int ruletype = 0;
  std::vector<AIOPAlarmConfigTargetInfo> targets;
  /// Of several sub-rules, the values of the last and the targets of all.
  AIOPAlarmCombineConfigEventInfo subRule;
};

/// Where an alarm describes a sound.
struct ORVANE_API AIOPAlarmConfigAudioInfo {
  /// Always true.
  bool Parse(xmlNode* first);

  std::string targetModelNode;
  std::string targetNode;
  std::string targetIdNode;
};

/// The AI alarm configuration.
struct ORVANE_API AIOPAlarmParseConfig {
  /// Whether the document was read to its end, which `parsed` then tells too.
  bool Parse(const std::string& text);

  std::vector<AIOPAlarmConfigEventInfo> events;
  bool parsed = false;
  AIOPAlarmConfigAudioInfo audioInfo;
};

}  // namespace Orvane
