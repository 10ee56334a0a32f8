#pragma once

// Cameras that answer an alarm with light and sound.

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether an event can switch on the white light or play a sound.
struct ORVANE_API LightAlarmCap {
  explicit LightAlarmCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Fails with `kErrorNotSupported` when the device mentions neither.
  static bool GetLightAlarmCapability(LightAlarmCap& out, unsigned int& error, int userId);

  bool present = false;
  bool isSupportWhiteLightAction = false;
  bool isSupportAudioTrigger = false;
};

/// The shape of a request to trigger a sound or the light.
struct ORVANE_API AlarmTriggerConfig {
  std::string triggerType;
  int spareNumber = 0;  ///< Not sent.
  int frequency = 0;
  bool spareFlag = false;  ///< Not sent.
  JsonStatus jsonStatus;
};

/// A request to trigger the audio alarm.
struct ORVANE_API setAudioAlarmConfig : AlarmTriggerConfig {
  explicit setAudioAlarmConfig(const std::string& /*ignored*/ = "") {}
  std::string Make() const;
};

/// A request to trigger the white-light alarm.
struct ORVANE_API setLightAlarmConfig : AlarmTriggerConfig {
  explicit setLightAlarmConfig(const std::string& /*ignored*/ = "") {}
  std::string Make() const;
};

}  // namespace Orvane
