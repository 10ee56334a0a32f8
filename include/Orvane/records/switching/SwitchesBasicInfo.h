#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The identity of one switch port.
struct ORVANE_API PortInfo {
  explicit PortInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  int id = 0;
  std::string portName;
  std::string speed;
  std::string portType;
};

/// The ports of a switch.
struct ORVANE_API PortInfoList {
  explicit PortInfoList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::vector<PortInfo> portInfo;
};

/// A switch's type, management settings and ports.
struct ORVANE_API SwitchesBasicInfo {
  explicit SwitchesBasicInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  void Parse(const std::string& text);
  xmlNode* CreateXmlNodePtr() const;

  std::string devType;
  std::string devTypeName;  ///< Written as "strDevTypeName", which devices rely on.
  int portNum = 0;
  int macAging = 0;
  int manageVlan = 0;
  PortInfoList portInfoList;
};

}  // namespace Orvane
