#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The network cards to which a channel can be bound.
struct ORVANE_API chanNICConfig {
  explicit chanNICConfig(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool nicSelect = false;
  OptElement<std::string> nicType;
};

/// A channel's choice of network card and its 3D positioning.
struct ORVANE_API DynChannelAbility {
  explicit DynChannelAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetDynChannelAbility(DynChannelAbility& out, unsigned int& error, int userId,
                                   int channel);

  /// Remembers whether a channel of the device that two texts name has 3D positioning. The first
  /// value stays.
  static bool SaveIsSupper3DPTZAbilityWithChannel(bool supported, const std::string& key1,
                                                  const std::string& key2, const int& channel);
  /// False, and `supported` untouched, when nothing was saved for this channel under these texts.
  static bool GetIsSupper3DPTZAbilityWithChannel(bool& supported, const std::string& key1,
                                                 const std::string& key2, const int& channel);

  bool present = false;
  unsigned int channelNO = 0xFFFFFFFF;  ///< All bits set when not reported.
  Orvane::chanNICConfig chanNICConfig;
  bool support3DPTZ = false;
};

}  // namespace Orvane
