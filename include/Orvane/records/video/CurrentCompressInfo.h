#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The frame rates and bit rates that one resolution allows.
struct ORVANE_API VideoResolutionEntry {
  explicit VideoResolutionEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int index = 0;
  RangeElement videoFrameRate;
  MinMaxOrRangeElement videoBitrate;
};

/// The resolutions of one sub stream.
struct ORVANE_API SubChannelEntryOfCCI {
  explicit SubChannelEntryOfCCI(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int index = 0;
  std::vector<VideoResolutionEntry> videoResolutionList;
};

/// What a channel can encode, given an encoding type and a resolution.
struct ORVANE_API CurrentCompressInfo {
  explicit CurrentCompressInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetCurrentCompressInfo(CurrentCompressInfo& out, unsigned int& error, int userId,
                                     int channel, int encodeType, int resolution);

  bool present = false;
  unsigned int channelNumber = 0;
  std::vector<int> videoEncodeType;
  std::vector<int> videoResolution;
  RangeElement videoFrameRate;
  MinMaxOrRangeElement videoBitrate;
  std::vector<SubChannelEntryOfCCI> subChannelList;
};

}  // namespace Orvane
