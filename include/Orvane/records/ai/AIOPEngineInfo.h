#pragma once

// What the AI open platform of a device has loaded and running.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// An analysis engine and the model package that is loaded on it.
struct ORVANE_API AIOPEngine {
  int engine = -1;
  int status = -1;
  std::string MPID;
  int reservedValue = 4;
  std::vector<std::string> reservedList;
  bool reservedFlag = false;
};

/// The analysis engines of a device.
struct ORVANE_API AIOPEngineInfo {
  explicit AIOPEngineInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<AIOPEngine> LoadingInfoList;
  JsonStatus jsonStatus;
};

/// A library of targets to compare against.
struct ORVANE_API AITargetCmpLibInfo {
  std::string AITargetLibID;
  std::string AITargetLibName;
  int threshold = 0;
};

/// The target libraries of a device.
struct ORVANE_API AITargetCmpLibInfoList {
  explicit AITargetCmpLibInfoList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<AITargetCmpLibInfo> AITargetLibInfo;
  JsonStatus jsonStatus;
};

/// The target libraries that are linked to one model package.
struct ORVANE_API AIModleLinkLibInfo {
  std::string MPID;
  std::vector<std::string> AITargetLibID;
};

/// The target libraries of each model package.
struct ORVANE_API AIModleLinkLibInfoList {
  explicit AIModleLinkLibInfoList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<AIModleLinkLibInfo> ModelsLinkAITargetLibList;
  JsonStatus jsonStatus;
};

/// The state of one analysis task.
struct ORVANE_API AIOPTaskState {
  std::string taskID;
  int engine = -1;
  int status = -1;
};

/// The state of every analysis task.
struct ORVANE_API AIOPAllTaskState {
  explicit AIOPAllTaskState(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<AIOPTaskState> Tasks;
  JsonStatus jsonStatus;
};

/// The names of the configured rules, by which alarms can be searched.
struct ORVANE_API AIOPSearchRuleNameList {
  explicit AIOPSearchRuleNameList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<std::string> RuleNameList;
  JsonStatus jsonStatus;  ///< Not read from the reply.
};

}  // namespace Orvane
