#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The kind of event that a subscription asks for.
struct ORVANE_API korva_Event {
  explicit korva_Event(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string type;
};

/// A subscription to a device's events.
struct ORVANE_API korva_SubscribeEvent {
  explicit korva_SubscribeEvent(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  int heartbeat = 0;
  std::string eventMode;
  korva_Event event;
};

/// An HTTP host to which a device pushes events. Its element, too, is called "SubscribeEvent".
struct ORVANE_API korva_HttpHostNotification {
  explicit korva_HttpHostNotification(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string id;
  std::string url;
  std::string protocolType;
  std::string parameterFormatType;
  std::string addressingFormatType;
  std::string ipAddress;
  std::string portNo;
  std::string httpAuthenticationMethod;
  korva_SubscribeEvent subscribeEvent;
};

}  // namespace Orvane
