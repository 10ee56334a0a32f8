#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// How many audio outputs a device has.
struct ORVANE_API AudioAbility {
  explicit AudioAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetAudioAbility(AudioAbility& out, unsigned int& error, int userId);

  bool present = false;
  int audioOutputNums = 0;
};

}  // namespace Orvane
