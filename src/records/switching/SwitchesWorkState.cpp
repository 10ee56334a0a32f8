#include "Orvane/records/switching/SwitchesWorkState.h"

#include <cmath>

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

void ReadRounded(xmlNode* element, int& ratio) {
  ratio = ClampToInt(std::round(StringTo<double>(GetNodeString(element))));
}

}  // namespace

void PortSum::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("sendBytes", sendBytes)
      .Read("sendBytesSpeed", sendBytesSpeed)
      .Read("sendPackets", sendPackets)
      .Read("sendPacketsSpeed", sendPacketsSpeed)
      .Read("recvBytes", recvBytes)
      .Read("recvBytesSpeed", recvBytesSpeed)
      .Read("recvPackets", recvPackets)
      .Read("recvPacketsSpeed", recvPacketsSpeed)
      .Read("sendSpeedUseRatio", sendSpeedUseRatio, ReadRounded)
      .Read("recvSpeedUseRatio", recvSpeedUseRatio, ReadRounded)
      .Read("sendSpeedCrest", sendSpeedCrest)
      .Read("recvSpeedCrest", recvSpeedCrest);
}

void PortState::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("id", id)
      .Read("enabled", enabled)
      .Read("linkState", linkState)
      .Read("speed", speed)
      .Read("flowCtrlEnabled", flowCtrlEnabled)
      .Read("portMode", portMode)
      .Read("portRunType", portRunType)
      .Read("PortSum", portSum)
      .Read("poePower", poePower)
      .Read("networkStatus", networkStatus);
}

void SwitchesWorkState::Parse(xmlNode* element) {
  xml::Children(element)
      .EachIn("PortStateList", "PortState", portStateList)
      .Read("panelPortType", panelPortType);
}

void SwitchesWorkState::Parse(const std::string& text) {
  xml::ReadDocument(text, "SwitchesWorkState", [&](xmlNode* root) { Parse(root); });
}

xmlNode* SwitchesWorkStateSearchCond::CreateXmlNodePtr() const {
  return xml::Tree("SwitchesWorkStateSearchCond")
      .Leaf("searchID", searchID)
      .Leaf("maxMatchResults", maxMatchResults)
      .Leaf("searchResultsPosition", searchResultsPosition)
      .Release();
}

std::string SwitchesWorkStateSearchCond::createXml() const { return MakeXmlString(*this, "v2.0"); }

void SwitchesWorkStateSearchRes::Parse(const std::string& text) {
  xml::ReadDocument(text, "SwitchesWorkStateSearchRes", [&](xmlNode* root) {
    xml::Children(root)
        .Read("searchID", searchID)
        .Read("responseStatus", responseStatus)
        .Read("responseStatusStrg", responseStatusStrg)
        .Read("totalMatches", totalMatches)
        .Read("numOfMatches", numOfMatches)
        .Read("SwitchesWorkState", switchesWorkState);
  });
}

}  // namespace Orvane
