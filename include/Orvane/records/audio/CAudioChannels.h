#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// One audio channel of a device.
struct ORVANE_API CAudioChannelNode {
  explicit CAudioChannelNode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string id;
  std::string type;  ///< "audioIn" for a channel that names none.
  std::string name;
  bool enabled = false;
};

/// The audio channels of a device.
struct ORVANE_API CAudioChannels {
  explicit CAudioChannels(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<CAudioChannelNode> audioChannelList;
};

}  // namespace Orvane
