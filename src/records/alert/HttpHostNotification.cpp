#include "Orvane/records/alert/HttpHostNotification.h"

#include "core/XmlWriter.h"

namespace Orvane {

xmlNode* korva_Event::CreateXmlNodePtr() const {
  return xml::Tree("Event").Leaf("type", type).Release();
}

xmlNode* korva_SubscribeEvent::CreateXmlNodePtr() const {
  return xml::Tree("SubscribeEvent")
      .Leaf("heartbeat", heartbeat)
      .Leaf("eventMode", eventMode)
      .Adopt(event.CreateXmlNodePtr())
      .Release();
}

xmlNode* korva_HttpHostNotification::CreateXmlNodePtr() const {
  return xml::Tree("SubscribeEvent")
      .Leaf("id", id)
      .Leaf("url", url)
      .Leaf("protocolType", protocolType)
      .Leaf("parameterFormatType", parameterFormatType)
      .Leaf("addressingFormatType", addressingFormatType)
      .Leaf("ipAddress", ipAddress)
      .Leaf("portNo", portNo)
      .Leaf("httpAuthenticationMethod", httpAuthenticationMethod)
      .Adopt(subscribeEvent.CreateXmlNodePtr())
      .Release();
}

}  // namespace Orvane
