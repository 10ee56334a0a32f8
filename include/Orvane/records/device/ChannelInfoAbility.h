#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The eagle-eye features of a channel.
struct ORVANE_API EagleEye {
  explicit EagleEye(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool streamFusion = false;
  bool panoramicMetaData = false;
};

/// The features of one channel.
struct ORVANE_API ChannelInfoAbility {
  explicit ChannelInfoAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetChannelInfoAbility(ChannelInfoAbility& out, unsigned int& error, int userId,
                                    int channel, const std::string& /*unused*/);

  /// Remembers the ability under two texts of the caller's choosing, in place of an earlier one.
  static bool SaveChannelInfoAbility(const ChannelInfoAbility& ability, const std::string& key1,
                                     const std::string& key2);
  /// False, and `out` untouched, when nothing was saved under these texts.
  static bool GetChannelInfoAbilityInCache(ChannelInfoAbility& out, const std::string& key1,
                                           const std::string& key2);

  bool present = false;
  EagleEye eagleEye;
};

}  // namespace Orvane
