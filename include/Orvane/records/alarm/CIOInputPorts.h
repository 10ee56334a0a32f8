#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The events of a channel that an alarm input is combined with.
struct ORVANE_API CCombinationAlarm {
  explicit CCombinationAlarm(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int channel = -1;
  std::vector<std::string> eventTypeList;
};

/// One alarm input.
struct ORVANE_API CIOInputPortNode {
  explicit CIOInputPortNode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int id = -1;
  bool enabled = false;
  std::string triggering;
  std::string name;
  std::string ioUseType;
  std::string inputType;
  CCombinationAlarm combinationAlarm;
};

/// The alarm inputs of a device.
struct ORVANE_API CIOInputPorts {
  explicit CIOInputPorts(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<CIOInputPortNode> ports;
};

}  // namespace Orvane
