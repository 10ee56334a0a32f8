#include "Orvane/records/switching/PortRateList.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void PortRate::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("id", id)
      .Read("limitSendRateEnabled", limitSendRateEnabled)
      .Read("maxSendRate", maxSendRate)
      .Read("limitRecvRateEnabled", limitRecvRateEnabled)
      .Read("maxRecvRate", maxRecvRate);
}

xmlNode* PortRate::CreateXmlNodePtr() const {
  return xml::Tree("PortRate")
      .Leaf("id", id)
      .Leaf("limitSendRateEnabled", limitSendRateEnabled)
      .Leaf("maxSendRate", maxSendRate)
      .Leaf("limitRecvRateEnabled", limitRecvRateEnabled)
      .Leaf("maxRecvRate", maxRecvRate)
      .Release();
}

void PortRateList::Parse(xmlNode* element) { xml::Children(element).Read("PortRate", portRate); }

void PortRateList::Parse(const std::string& text) {
  ParseFromXmlString(*this, text, "PortRateList");
}

xmlNode* PortRateList::CreateXmlNodePtr() const {
  return xml::Tree("PortRateList").Adopt(portRate.CreateXmlNodePtr()).Release();
}

}  // namespace Orvane
