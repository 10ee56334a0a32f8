#include "Orvane/records/switching/SwitchesBasicInfo.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void PortInfo::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("id", id)
      .Read("portName", portName)
      .Read("speed", speed)
      .Read("portType", portType);
}

xmlNode* PortInfo::CreateXmlNodePtr() const {
  return xml::Tree("PortInfo")
      .Leaf("id", id)
      .Leaf("portName", portName)
      .Leaf("speed", speed)
      .Leaf("portType", portType)
      .Release();
}

void PortInfoList::Parse(xmlNode* element) { xml::Children(element).Each("PortInfo", portInfo); }

xmlNode* PortInfoList::CreateXmlNodePtr() const {
  return xml::Tree("PortInfoList").Each(portInfo).Release();
}

void SwitchesBasicInfo::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("devType", devType)
      .Read("devTypeName", devTypeName)
      .Read("portNum", portNum)
      .Read("macAging", macAging)
      .Read("manageVlan", manageVlan)
      .Read("PortInfoList", portInfoList);
}

void SwitchesBasicInfo::Parse(const std::string& text) {
  ParseFromXmlString(*this, text, "SwitchesBasicInfo");
}

xmlNode* SwitchesBasicInfo::CreateXmlNodePtr() const {
  return xml::Tree("SwitchesBasicInfo")
      .Leaf("devType", devType)
      .Leaf("strDevTypeName", devTypeName)
      .Leaf("portNum", portNum)
      .Leaf("macAging", macAging)
      .Leaf("manageVlan", manageVlan)
      .Adopt(portInfoList.CreateXmlNodePtr())
      .Release();
}

}  // namespace Orvane
