#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

class CMarkupSTL;

/// How many places of measurement a user can mark by hand.
struct ORVANE_API ManualThermCap {
  explicit ManualThermCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int manualThermRuleNum = 0;
};

/// What a thermal channel can measure.
struct ORVANE_API ThermalCap {
  explicit ThermalCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Fails with `kErrorNotSupported` when the reply describes nothing.
  static bool GetThermalCapability(ThermalCap& out, unsigned int& error, int userId, int channel);

  bool present = false;
  bool thermometry = false;
  ManualThermCap manualThermCap;
  bool secondThermometry = false;  ///< Always set together with `thermometry`.
  bool isSupportFaceThermometry = false;
  bool isSupportFaceSnapThermometry = false;
  bool isSupportGreyScaleAlarm = false;
};

/// The events that a thermal device can detect.
struct ORVANE_API KorvaThermalCap {
  /// Takes a reader that has just entered "ThermalCap", and leaves it at the last element found.
  void Parse(CMarkupSTL* reader);

  bool present = false;  ///< No reader sets it.
  bool fireDetection = false;
  bool secondFireDetection = false;  ///< Always set together with `fireDetection`.
  bool thirdFireDetection = false;   ///< Likewise.
  bool thermometry = false;
  bool secondThermometry = false;  ///< Always set together with `thermometry`.
  bool isSupportFaceThermometry = false;
  bool isSupportShipsDetectionWithScene = false;
  bool isSupportWasteGasDetection = false;
  bool isSupportThermalVehicleDetection = false;
};

}  // namespace Orvane
