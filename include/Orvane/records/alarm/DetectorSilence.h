#pragma once

// Stopping, resetting or triggering the alarm of a fire detector.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The detector numbers and commands that one channel of a panel accepts.
struct ORVANE_API ChannelDetectorCap {
  int channelID = -1;
  int idMin = -1;
  int idMax = -1;
  std::string cmdOpt;  ///< The commands, separated by commas.
};

/// The detector numbers and commands that a panel accepts.
struct ORVANE_API DetectorSilenceCap {
  explicit DetectorSilenceCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< The reply was JSON, whatever it held.
  JsonStatus jsonStatus;
  int idMin = -1;
  int idMax = -1;
  std::string cmdOpt;  ///< The commands, separated by commas.
  std::vector<ChannelDetectorCap> channels;
};

/// A command for a detector, as a word.
struct ORVANE_API DetectorSilence {
  std::string Make() const;

  std::string cmd;
};

/// A command for a detector, as a number.
struct ORVANE_API AlarmControlConfig {
  std::string make() const;

  int cmd = 0;  ///< 0 stops, 1 resets, 2 triggers sound and light; any other sends an empty word.
};

}  // namespace Orvane
