#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The kinds of video analysis that a device offers.
struct ORVANE_API SmartCap {
  explicit SmartCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Fails with `kErrorNotSupported` when the reply describes nothing. The answer holds for the
  /// whole device, so the channel is not sent.
  static bool GetSmartCapAbility(SmartCap& out, unsigned int& error, int userId,
                                 unsigned int channel);

  bool present = false;
  bool isSupportROI = false;
  bool isSupportFaceDetect = false;
  bool isSupportIntelliTrace = false;
  bool isSupportFieldDetection = false;
  bool isSupportDefocusDetection = false;
  bool isSupportAudioDetection = false;
  bool isSupportSceneChangeDetection = false;
  bool isSupportLineDetection = false;
  bool isSupportRegionEntrance = false;
  bool isSupportRegionExiting = false;
  bool isSupportLoitering = false;
  bool isSupportGroup = false;
  bool isSupportRapidMove = false;
  bool isSupportParking = false;
  bool isSupportUnattendedBaggage = false;
  bool isSupportAttendedBaggage = false;
  bool isSupportShipsDetection = false;
};

}  // namespace Orvane
