#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A subscription to a device's events: the modes go into the request, the rest is the answer.
struct ORVANE_API SubscribeEventCfg {
  explicit SubscribeEventCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static std::string StructToXML(SubscribeEventCfg cfg);
  /// The attributes of the request's root.
  static std::string GetVersion();

  bool present = false;  ///< The caller's; reading does not set it.
  std::string channelMode;
  std::string eventMode;
  unsigned int id = 0;
  bool failedEventList = false;  ///< Whether some events could not be subscribed to.
};

}  // namespace Orvane
