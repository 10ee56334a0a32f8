#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a device supports custom streams.
struct ORVANE_API StreamingCap {
  explicit StreamingCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetStreamAbility(StreamingCap& out, unsigned int& error, int userId);

  bool present = false;
  bool isSupportCustomStream = false;
};

/// The identifiers that the custom streams of a channel may take.
struct ORVANE_API CustomStreamCap {
  explicit CustomStreamCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// The channel is sent as it is given.
  static bool GetCustomStreamAbility(CustomStreamCap& out, unsigned int& error, int userId,
                                     int channel);

  bool present = false;
  int minStreamID = 0;
  int maxStreamID = 0;
};

}  // namespace Orvane
