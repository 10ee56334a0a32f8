#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The basic settings of one switch port.
struct ORVANE_API PortBasic {
  explicit PortBasic(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  int id = 0;
  bool enabled = false;
  std::string speed;
  std::string portMode;
  bool flowCtrlEnabled = false;
  bool poeEnabled = false;
  int priorVlaue = 0;  ///< The port's priority; devices spell it so.
};

/// The basic settings of all ports of a switch.
struct ORVANE_API PortBasicList {
  explicit PortBasicList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  void Parse(const std::string& text);

  std::vector<PortBasic> portBasic;
};

}  // namespace Orvane
