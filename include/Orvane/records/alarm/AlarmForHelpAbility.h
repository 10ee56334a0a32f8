#pragma once

// Help points and intercom terminals. The fetches take `error` by value, so a failure shows only
// in the result and in `Base::Error::GetLastError`.

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The commands with which an emergency alarm can be answered.
struct ORVANE_API AlarmForHelpAbility {
  explicit AlarmForHelpAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// True only when the device lists its commands.
  static bool GetAlarmForHelpAbility(AlarmForHelpAbility& out, unsigned int error, int userId,
                                     unsigned int channel);

  bool present = false;
  OptElement<std::string> command;
};

/// The numbers of a terminal's audio channels, by what each is doing.
struct ORVANE_API AlarmForHelpIntercomStatus {
  explicit AlarmForHelpIntercomStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Does not reset `out`, and does not use `channel`.
  static bool GetAlarmForHelpIntercomStatus(AlarmForHelpIntercomStatus& out, unsigned int error,
                                            int userId, unsigned int channel);

  bool present = false;
  std::vector<int> free;
  std::vector<int> intercom;
  std::vector<int> broadcast;
};

/// Whether a terminal can test its audio.
struct ORVANE_API AlarmForAudioDection {
  explicit AlarmForAudioDection(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Does not reset `out`, and does not use `channel`.
  static bool GetAlarmForAudioDection(AlarmForAudioDection& out, unsigned int error, int userId,
                                      unsigned int channel);

  bool present = false;
  bool isSupportAudioTest = false;  ///< True for any text but "false", even an empty one.
};

}  // namespace Orvane
