#pragma once

#include <string>
#include <vector>

#include "Orvane/core/JsonElements.h"

namespace Orvane {

/// Whether the power that one port supplies can be switched.
struct ORVANE_API PortPoeInfoCap {
  explicit PortPoeInfoCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int id = 0;
  OptJsonElement enabled;
};

/// The ports of a switch that can supply power.
struct ORVANE_API PortPoeInfoListCap {
  explicit PortPoeInfoListCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<PortPoeInfoCap> PortPOEInfo;
};

}  // namespace Orvane
