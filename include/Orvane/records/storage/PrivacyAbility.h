#pragma once

#include <map>
#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The playback tracks in which a privacy mosaic can be undone.
struct ORVANE_API PrivacyAbility {
  explicit PrivacyAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Adds to what `out` already holds.
  static bool GetRecordPrivacyAbility(PrivacyAbility& out, unsigned int& error, int userId);

  bool present = false;
  std::map<int, int> mosaicRestoreTracks;  ///< From a channel to its stream.
  bool hasMosaicRestoreStreamList = false;
};

/// Whether a device can mask parts of its picture.
struct ORVANE_API DevicePrivacyAbility {
  explicit DevicePrivacyAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Adds to what `out` already holds.
  static bool GetDeviceRecordPrivacyAbility(DevicePrivacyAbility& out, unsigned int& error,
                                            int userId);

  bool present = false;
  bool isSupportPrivacyMask = false;
};

}  // namespace Orvane
