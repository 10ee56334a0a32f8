#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// Whether a remote control can raise alarms, and whether the device can learn new ones.
struct ORVANE_API TeleControl {
  explicit TeleControl(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool alarm = false;
  bool study = false;
};

/// What a channel's remote control can do.
struct ORVANE_API RemoteControlAbility {
  explicit RemoteControlAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetRemoteControlAbility(RemoteControlAbility& out, unsigned int& error, int userId,
                                      unsigned int channel);

  bool present = false;
  unsigned int channelNO = 0;
  TeleControl teleControl;
};

}  // namespace Orvane
