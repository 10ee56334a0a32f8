#pragma once

// Input proxy channels: those through which a recorder takes in the streams of other devices.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The range of the channels' identifiers, as the device wrote it.
struct ORVANE_API GetMaxChannels {
  explicit GetMaxChannels(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string idMin;
  std::string idMax;
};

/// The stream that a channel takes from its source.
struct ORVANE_API SrcInPortDescriptor {
  explicit SrcInPortDescriptor(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string streamType;
};

/// The state of a channel whose source is a radar.
struct ORVANE_API GetRadarChannelsStatus {
  explicit GetRadarChannelsStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Only the source counts, not `online`.
  SrcInPortDescriptor sourceInputPortDescriptor;
  bool online = false;
};

/// The connection and the battery of a channel's source.
struct ORVANE_API ChannelsStatus {
  explicit ChannelsStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string chanDetectResult;
  int batteryPercentage = 101;  ///< 101 when none is reported.
};

/// Where one channel comes from.
struct ORVANE_API InputProxyChannelStatus {
  bool present = false;
  std::string id;
  std::string ipAddress;
  int managePortNo = 0;
};

/// Where each channel comes from.
struct ORVANE_API InputProxyChannelStatusList {
  explicit InputProxyChannelStatusList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<InputProxyChannelStatus> channels;
};

/// The identifier of the device behind a channel.
struct ORVANE_API GetSubDeviceIDXML {
  explicit GetSubDeviceIDXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string devIndex;
};

/// Whether the devices behind the channels have identifiers.
struct ORVANE_API GetSubDeviceTransCapDXML {
  explicit GetSubDeviceTransCapDXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string isSupportDevIndex;  ///< As the device wrote it.
};

}  // namespace Orvane
