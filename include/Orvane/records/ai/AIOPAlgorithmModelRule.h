#pragma once

// What a client asks before it sets up an AI task.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The type of model that an installed algorithm takes as its input.
struct ORVANE_API AIOPAlgorithmModelRule {
  explicit AIOPAlgorithmModelRule(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::string modelType;
};

/// The channels that can run video events of the AI open platform.
struct ORVANE_API ChannelSupportAIOP {
  explicit ChannelSupportAIOP(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::vector<int> channelID;
};

}  // namespace Orvane
