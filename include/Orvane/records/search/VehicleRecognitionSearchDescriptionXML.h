#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The span of time to search.
struct ORVANE_API VehicleTimeSpanList {
  explicit VehicleTimeSpanList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string startTime;
  std::string endTime;
};

/// A vehicle by attributes. The sub-logo, the model and a logo of -1 are not sent.
struct ORVANE_API VehicleInfo {
  explicit VehicleInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string licensePlate;
  int vehicleLogoRecog = -1;
  int vehicleSubLogoRecog = -1;
  int vehicleModel = -1;
  std::string vehicleColor;
  std::string vehicleType;
};

/// A vehicle by model. It is read, but never sent.
struct ORVANE_API VehicleModeInfo {
  explicit VehicleModeInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int similarity = -1;
  std::string modeData;
};

/// A vehicle to look for.
struct ORVANE_API VehicleMode {
  explicit VehicleMode(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  VehicleInfo vehicleInfo;
  VehicleModeInfo modeInfo;
};

/// The vehicles to look for.
struct ORVANE_API VehicleModeList {
  explicit VehicleModeList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<VehicleMode> modes;
};

/// A channel to search.
struct ORVANE_API VehicleChannel {
  explicit VehicleChannel(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int channelID = -1;
};

/// The channels to search. One that is read without a number gets 0.
struct ORVANE_API VehicleChannelList {
  explicit VehicleChannelList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<VehicleChannel> channels;
};

/// A search for recorded vehicles.
struct ORVANE_API VehicleRecognitionSearchDescriptionXML {
  explicit VehicleRecognitionSearchDescriptionXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string searchID;
  int searchResultPosition = -1;
  int maxResults = -1;
  VehicleTimeSpanList timeSpanList;
  std::string eventType;
  VehicleModeList vehicleModeList;
  VehicleChannelList channelList;
  int totalSearchResults = -1;  ///< -1 is not sent.
};

}  // namespace Orvane
