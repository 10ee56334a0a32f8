#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The device that carries an alarm output, and how it is reached.
struct ORVANE_API CIODescriptorNode {
  explicit CIODescriptorNode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int managePortNo = -1;
  int innerIOPortID = -1;
  std::string proxyProtocol;
  std::string userName;
  std::string addressingFormatType;
  std::string hostName;
  std::string ipAddress;
  std::string ipv6Address;
};

/// The state of an alarm output at power-on and when it fires.
struct ORVANE_API CPowerOnStateNode {
  explicit CPowerOnStateNode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int pulseDuration = -1;
  std::string defaultState;
  std::string outputState;
};

/// A span of one day during which an alarm output is armed.
struct ORVANE_API CTimeBlock {
  explicit CTimeBlock(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int dayOfWeek = -1;
  std::string beginTime;
  std::string endTime;
};

/// When an alarm output is armed, by week and on holidays.
struct ORVANE_API CScheduleNode {
  explicit CScheduleNode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<CTimeBlock> timeBlockList;
  std::vector<CTimeBlock> holidayBlockList;
};

/// One alarm output.
struct ORVANE_API CIOOutputPortNode {
  explicit CIOOutputPortNode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int id = -1;
  bool enabled = false;
  std::string name;
  std::string ioType;
  std::string normalStatus;
  std::string ioUseType;
  CIODescriptorNode ioDescriptor;
  CPowerOnStateNode powerOnState;
  CScheduleNode schedule;
};

/// The alarm outputs of a device.
struct ORVANE_API CIOOutputPorts {
  explicit CIOOutputPorts(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<CIOOutputPortNode> ports;
};

}  // namespace Orvane
