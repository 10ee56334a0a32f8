#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// What a search of the temperatures that a channel has recorded accepts.
struct ORVANE_API HistoryTempCapability {
  explicit HistoryTempCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetHistoryTempCap(HistoryTempCapability& out, unsigned int& error, int userId,
                                int channel);

  bool present = false;
  MinMaxElement id;
  OptElement<std::string> thermometryUnit;
  MinMaxElement ruleId;
  bool isSupportAsync = false;
};

}  // namespace Orvane
