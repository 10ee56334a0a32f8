#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A licence plate that a camera has recognised.
struct ORVANE_API ANPR {
  explicit ANPR(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::string licensePlate;
  std::string confidenceLevel;
  std::string plateType;
  std::string plateColor;
};

/// The alarm that a device pushes when it recognises a licence plate.
struct ORVANE_API ANPRAlarmInfo {
  explicit ANPRAlarmInfo(const std::string& text = "") { Parse(text); }
  /// True for any well-formed alert, whichever fields it holds.
  bool Parse(const std::string& text);

  bool present = false;
  std::string ipAddress;
  std::string protocol;
  long long dateTime = 0;  ///< Seconds since 1970.
  int channelID = -1;
  ANPR anpr;
};

}  // namespace Orvane
