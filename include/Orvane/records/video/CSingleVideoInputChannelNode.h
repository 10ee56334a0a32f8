#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The configuration of one video input channel.
struct ORVANE_API CSingleVideoInputChannelNode {
  explicit CSingleVideoInputChannelNode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// `channel` is the device's own number.
  static bool GetSingleVideoInputCfg(CSingleVideoInputChannelNode& out, unsigned int& error,
                                     int userId, int channel);

  bool present = false;
  std::string id;
  std::string inputPort;
  std::string name;
  std::string videoFormat;
  std::string portType;
  std::string resDesc;
  std::string channelType;
  std::string channelDescription;
  bool videoInputEnabled = false;
  std::vector<int> twoWayAudioChannelIDList;
  int spare = -1;  ///< The caller's; nothing reads or fills it.
};

}  // namespace Orvane
