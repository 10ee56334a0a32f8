#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether a device can count people over groups of cameras.
struct ORVANE_API CPCDeviceGroupCap {
  explicit CPCDeviceGroupCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  JsonStatus status;
  bool isSupportGroup = false;
};

/// The limits of a search of the counts of such groups.
struct ORVANE_API CPCDeviceGroupSearchCap {
  explicit CPCDeviceGroupSearchCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  JsonStatus status;
  int searchIDMin = 0;
  int searchIDMax = 0;
  int maxResultNumberMin = 0;
  int maxResultNumberMax = 0;
  int maxResultsMin = 0;
  int maxResultsMax = 0;
  int CameraGroupListSize = 0;
  std::vector<std::string> reportType;
};

/// One group of cameras that count people together.
struct ORVANE_API GroupChannelInfo {
  std::string groupID;
  std::string groupName;
  std::vector<int> channelID;
};

/// The groups of cameras that count people together.
struct ORVANE_API CPCDeviceGroupChannelInfo {
  explicit CPCDeviceGroupChannelInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  JsonStatus status;
  std::vector<GroupChannelInfo> CameraGroupList;
};

}  // namespace Orvane
