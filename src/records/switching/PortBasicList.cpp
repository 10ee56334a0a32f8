#include "Orvane/records/switching/PortBasicList.h"

#include "core/XmlReader.h"

namespace Orvane {

void PortBasic::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("id", id)
      .Read("enabled", enabled)
      .Read("speed", speed)
      .Read("portMode", portMode)
      .Read("flowCtrlEnabled", flowCtrlEnabled)
      .Read("poeEnabled", poeEnabled)
      .Read("priorVlaue", priorVlaue);
}

void PortBasicList::Parse(xmlNode* element) { xml::Children(element).Each("PortBasic", portBasic); }

void PortBasicList::Parse(const std::string& text) {
  ParseFromXmlString(*this, text, "PortBasicList");
}

}  // namespace Orvane
