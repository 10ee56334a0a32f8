#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A device's model.
struct ORVANE_API GetReaderMode {
  explicit GetReaderMode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string model;
};

/// Whether the camera on one channel of a radar is online.
struct ORVANE_API GetRadarChannelStatus {
  explicit GetRadarChannelStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string id;
  std::string sourceInputPortDescriptor;  ///< All text inside the descriptor, run together.
  bool online = false;
};

/// How a radar reaches a camera.
struct ORVANE_API RadarIPCName {
  explicit RadarIPCName(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string adminProtocol;
  std::string addressingFormatType;
  std::string hostName;
  std::string ipAddress;
  std::string ipv6Address;
  std::string adminPortNo;
  std::string srcInputPort;
  std::string userName;
  std::string password;
};

/// The camera on one channel of a radar.
struct ORVANE_API RadarIPC {
  explicit RadarIPC(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string id;
  std::string name;
  RadarIPCName sourceInputPortDescriptor;
};

/// The cameras on a radar's channels.
struct ORVANE_API RadarIPCListXML {
  explicit RadarIPCListXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<RadarIPC> RadarIPCList;
};

}  // namespace Orvane
