#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The rate limits of one switch port.
struct ORVANE_API PortRate {
  explicit PortRate(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  int id = 0;
  bool limitSendRateEnabled = false;
  int maxSendRate = 0;
  bool limitRecvRateEnabled = false;
  int maxRecvRate = 0;
};

/// A list of rate limits, of which only the first is held.
struct ORVANE_API PortRateList {
  explicit PortRateList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  void Parse(const std::string& text);
  xmlNode* CreateXmlNodePtr() const;

  PortRate portRate;
};

}  // namespace Orvane
