#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The state of one wireless link.
struct ORVANE_API Transmission {
  explicit Transmission(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  int id = 0;
  std::string mac;
  std::string ipAddress;
  int singnalIntensity = 0;  ///< Devices spell it so.
  int noise = 0;
  float sendRate = 0;
  float receptionRate = 0;
  float realTimeSendRate = 0;
  float realTimeRecvRate = 0;
  float distance = 0;
  int linkHoldTime = 0;
};

/// The state of all wireless links of a device.
struct ORVANE_API TransmissionList {
  explicit TransmissionList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<Transmission> transmission;
};

}  // namespace Orvane
