#include "Orvane/records/alert/HttpHostNotification.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void korva_Event::Parse(xmlNode* element) { xml::Children(element).Read("type", type); }

xmlNode* korva_Event::CreateXmlNodePtr() const {
  return xml::Tree("Event").Leaf("type", type).Release();
}

void korva_SubscribeEvent::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("heartbeat", heartbeat)
      .Read("eventMode", eventMode)
      .Read("Event", event);
}

xmlNode* korva_SubscribeEvent::CreateXmlNodePtr() const {
  return xml::Tree("SubscribeEvent")
      .Leaf("heartbeat", heartbeat)
      .Leaf("eventMode", eventMode)
      .Adopt(event.CreateXmlNodePtr())
      .Release();
}

void korva_HttpHostNotification::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("id", id)
      .Read("url", url)
      .Read("protocolType", protocolType)
      .Read("parameterFormatType", parameterFormatType)
      .Read("addressingFormatType", addressingFormatType)
      .Read("ipAddress", ipAddress)
      .Read("portNo", portNo)
      .Read("httpAuthenticationMethod", httpAuthenticationMethod)
      .Read("SubscribeEvent", subscribeEvent);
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
