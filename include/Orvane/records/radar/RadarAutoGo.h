#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A camera's position.
struct ORVANE_API struRadarPTZ {
  int elevation = 0;
  int azimuth = 0;
  int absoluteZoom = 0;
};

/// A camera's position at a preset.
struct ORVANE_API struRadarPTZPresets {
  int elevation = 0;
  int azimuth = 0;
  int absoluteZoom = 0;
};

/// The position that a linked camera has now.
struct ORVANE_API GetRadarAutoGoPTZ {
  explicit GetRadarAutoGoPTZ(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  int elevation = 0;
  int azimuth = 0;
  int absoluteZoom = 0;
};

/// The position that a linked camera has at a preset.
struct ORVANE_API GetRadarAutoGoPTZPresets {
  explicit GetRadarAutoGoPTZPresets(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  int elevation = 0;
  int azimuth = 0;
  int absoluteZoom = 0;
};

/// A camera's automatic return: read from its XML park action, sent to the radar as JSON.
struct ORVANE_API SetRadarAutoGoCfg {
  explicit SetRadarAutoGoCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  bool enable = false;
  int autoRecoveryTime = 10;  ///< Only sent.
  JsonStatus status;          ///< Never filled.
};

}  // namespace Orvane
