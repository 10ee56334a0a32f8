#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A request to switch an alarm output, and the device's answer to it.
struct ORVANE_API AlarmIOControlConfig {
  explicit AlarmIOControlConfig(const std::string& text = "") { Parse(text); }
  /// Reads the answer, whose status text takes the place of `outputState`. Its root has to be
  /// SubscribeEventResponse; for a ResponseStatus use the record of that name.
  void Parse(const std::string& text);

  static std::string StructToXML(AlarmIOControlConfig config);
  /// The attributes of the request's root element.
  static std::string GetVersion();

  bool present = false;   ///< Never set.
  std::string spareText;  ///< The client's own.
  std::string outputState;
};

}  // namespace Orvane
