#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// One video input of a device.
struct ORVANE_API CVideoInputChannelNode {
  explicit CVideoInputChannelNode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string id;
  std::string inputPort;
  std::string name;
  std::string videoFormat;
  std::string portType;
  std::string resDesc;  ///< The resolution, in the device's words.
  std::string channelType;
  std::string channelDescription;
  bool videoInputEnabled = false;
};

/// The video inputs of a device.
struct ORVANE_API CVideoInputChannel {
  explicit CVideoInputChannel(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<CVideoInputChannelNode> channels;
};

}  // namespace Orvane
